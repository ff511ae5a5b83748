// The search areas of the genetic algorithm.
#include "builder/genetic_search_areas.h"

#include <algorithm>

#include "builder/automatic_grid.h"
#include "builder/top_surface.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"

namespace {

constexpr double kBishopAreaWidth = 20.0;
constexpr double kUpliftVanAreaWidth = 30.0;
constexpr double kAreaHeight = 30.0;
constexpr int kAreaCount = 10;
constexpr int kTangentLineCount = 2;

struct TGeneticArea {
  double XLeft = 0.0;
  double XRight = 0.0;
  double YBottom = 0.0;
  double YTop = 0.0;
  double TangentTop = 0.0;
  double TangentBottom = 0.0;
};

// The level of the boundary's first point; the open limit for a boundary
// that is absent or has no points.
double FirstPointLevel(const TDGeometry& geometry, int boundary) {
  const TDGeometryBoundary* line = geometry.BoundaryAt(boundary);
  const TDGeometryPoint* first = line != nullptr ? line->FirstPoint() : nullptr;
  return first != nullptr ? first->Y() : -GeometryLimit;
}

// From the highest surface point inland, from a metre above the polder level
// upwards; tangent lines from just under the area down to near the bottom.
TGeneticArea GeneticAreaOf(const TDGeometry& geometry, double width) {
  TGeneticArea area;
  area.XLeft = HighestSurfacePoint(geometry).X;
  area.XRight = std::min(geometry.RightLimit(), area.XLeft + width);
  area.YBottom = std::max(SurfacePoints(geometry).back().Z, LowestSurfacePoint(geometry).Z) + 1;
  area.YTop = area.YBottom + kAreaHeight;
  area.TangentTop = area.YBottom - 0.1;
  area.TangentBottom = std::max(FirstPointLevel(geometry, 1) - 1, FirstPointLevel(geometry, 0));
  return area;
}

// The search area as a grid of kAreaCount points each way.
TSTGrid AreaGrid(const TGeneticArea& area) {
  return {area.XLeft, area.XRight, area.YBottom, area.YTop, kAreaCount, kAreaCount};
}

}  // namespace

void CreateBishopGeneticArea(TSTDGlobals& model) {
  const TGeneticArea area = GeneticAreaOf(ModelGeometry(model), kBishopAreaWidth);
  TSTSlipCircle circle;
  circle.SetGrid(AreaGrid(area));
  circle.TangentLineTop = area.TangentTop;
  circle.TangentLineBottom = area.TangentBottom;
  circle.SetTangentLineCount(kTangentLineCount);
  model.SetSlipCircle(circle);
}

void CreateUpliftVanGeneticArea(TSTDGlobals& model) {
  const TGeneticArea area = GeneticAreaOf(ModelGeometry(model), kUpliftVanAreaWidth);
  TSTSlipLift lift;
  lift.SetLeftGrid(AreaGrid(area));
  lift.SetRightGrid(AreaGrid(area));
  lift.TangentLineTop = area.TangentTop;
  lift.TangentLineBottom = area.TangentBottom;
  lift.SetTangentLineCount(kTangentLineCount);
  model.SetSlipLift(lift);
}
