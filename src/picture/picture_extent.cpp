// What part of the model a picture shows.
#include "picture/picture_extent.h"

#include <cmath>
#include <limits>

#include "geometry/geometry.h"
#include "picture/model_picture.h"
#include "picture/picture_search.h"
#include "stability/globals.h"

namespace {

bool IsDrawn(double value) {
  // Rejects NaN, infinities and any magnitude of 1e7 or more.
  return std::isfinite(value) && std::abs(value) < LargestDrawnCoordinate;
}

void IncludeGeometry(const TDGeometry& geometry, TModelExtent& extent) {
  for (int i = 1; i <= geometry.PointCount(); ++i) {
    const TDGeometryPoint* p = geometry.PointAtIndex(i);
    IncludePoint(extent, p->X(), p->Y());
  }
}

}  // namespace

TModelExtent EmptyExtent() {
  // Left and Bottom start at the largest double and Right and Top at its negation, so the first
  // included point sets all four through min and max.
  const double huge = std::numeric_limits<double>::max();
  return {huge, -huge, huge, -huge};
}

bool IsEmpty(const TModelExtent& extent) {
  return extent.Left > extent.Right || extent.Bottom > extent.Top;
}

void IncludePoint(TModelExtent& extent, double x, double y) {
  // A point with either coordinate not drawn is skipped whole, so an open limit on one axis does
  // not stretch the other.
  if (!IsDrawn(x) || !IsDrawn(y)) return;
  extent.Left = std::min(extent.Left, x);
  extent.Right = std::max(extent.Right, x);
  extent.Bottom = std::min(extent.Bottom, y);
  extent.Top = std::max(extent.Top, y);
}

void IncludeLevel(TModelExtent& extent, double y) {
  // While no point has set Left and Right, a lone level is ignored; otherwise the extent would
  // pass IsEmpty with the huge sentinel values left and right.
  if (!IsDrawn(y) || extent.Left > extent.Right) return;
  extent.Bottom = std::min(extent.Bottom, y);
  extent.Top = std::max(extent.Top, y);
}

TModelExtent ModelExtent(const TSTGlobals& model, const std::vector<TPictureMark>& marks) {
  TModelExtent extent = EmptyExtent();
  if (model.FGeometry != nullptr) IncludeGeometry(*model.FGeometry, extent);
  IncludeSearchDefinition(model, extent);
  for (int i = 1; i <= model.ForbiddenLineCount(); ++i) {
    const TSTForbiddenLine* line = model.ForbiddenLine(i);
    IncludePoint(extent, line->XStart, line->YStart);
    IncludePoint(extent, line->XEnd, line->YEnd);
  }
  for (const TPictureMark& mark : marks) IncludePoint(extent, mark.X, mark.Y);
  // The fallback is Left 0, Right 1, Bottom 0, Top 1.
  if (IsEmpty(extent)) return {0, 1, 0, 1};
  return extent;
}
