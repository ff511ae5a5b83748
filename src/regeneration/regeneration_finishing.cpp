// Finishing a regeneration: the bottom extension layer and the layer names.
#include "regeneration/regeneration_finishing.h"

#include "geometry/geometry_base.h"
#include "regeneration/regeneration_error.h"
#include "regeneration/regeneration_messages.h"

namespace {

// Share of the geometry's height that the extension layer below a level
// bottom takes.
constexpr double BottomExtensionShare = 0.02;

bool IsOneLevelCurve(const TDGeometryBoundary& boundary) {
  const TDGeometryCurve* curve = boundary.FirstCurve();
  return boundary.CurveCount() == 1 && curve->PointCount() == 2 &&
         curve->FirstPoint()->Y() == curve->LastPoint()->Y();
}

void ExtendBottom(TDGeometry& geometry) {
  const TDGeometryBoundary* bottom = geometry.BoundaryAt(0);
  if (!IsOneLevelCurve(*bottom)) return;
  const double low = geometry.MinPointY();
  const double high = geometry.MaxPointY();
  const double level = low - (high - low) * BottomExtensionShare;
  // A geometry without height would get a second line on top of its bottom,
  // which is no layer at all.
  if (level > bottom->FirstPoint()->Y() - GeometryTolerance) return;
  const std::string nameAbove = geometry.LayerMaterialName(1);
  TDGeometryPoint left(geometry.LeftLimit(), level, 0);
  TDGeometryPoint right(geometry.RightLimit(), level, 0);
  if (!geometry.AddPoint(&left) || !geometry.AddPoint(&right))
    throw ERegeneration(RegenerationMessage::NoMorePoints);
  TDGeometryCurve curve;
  curve.AddPoint(geometry.PointAtIndex(geometry.PointCount() - 1));
  curve.AddPoint(geometry.PointAtIndex(geometry.PointCount()));
  if (!geometry.AddCurve(&curve)) throw ERegeneration(RegenerationMessage::NoMoreCurves);
  TDGeometryBoundary line;
  line.AddCurve(geometry.CurveAtIndex(geometry.CurveCount()));
  if (!geometry.InsertBoundary(0, &line))
    throw ERegeneration(RegenerationMessage::NoMoreBoundaries);
  // Adding a boundary below moves every layer up by one; so do the names.
  geometry.InsertLayerName(1, nameAbove);
}

}  // namespace

void FinishRegeneration(TDGeometry& geometry, const std::string& layerName, bool extendBottom) {
  if (geometry.BoundaryCount() <= 0) {
    if (geometry.PointCount() == 0) return;
    throw ERegeneration(std::string(RegenerationMessage::NoBoundaryFirstLine) + '\r' +
                        RegenerationMessage::NoBoundarySecondLine);
  }
  if (extendBottom) ExtendBottom(geometry);
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer)
    if (geometry.LayerMaterialName(layer).empty()) geometry.SetLayerMaterialName(layer, layerName);
}

void TidyBoundaries(TDGeometry& geometry) {
  for (int i = 0; i < geometry.BoundaryCount(); ++i) geometry.BoundaryAt(i)->Repair();
}
