// Tangent lines of the Bishop and Uplift-Van slip plane searches.
#include "builder/tangent_lines.h"

#include <algorithm>

#include "builder/automatic_grid.h"
#include "builder/builder_error.h"
#include "builder/layer_correspondence.h"
#include "builder/search_counts.h"
#include "builder/top_surface.h"
#include "geometry/geometry.h"

namespace {

// The layer whose top the lowest Uplift-Van tangent line lies under: the
// bottom sand layer, or the first layer below it whose top boundary stays
// under the surface everywhere.
int BottomSandLayer(const TSlipPlaneSettings& settings, const TDGeometry& geometry) {
  int layer = GeometryLayerOfPL3Layer(settings, geometry);
  if (layer < 1)
    throw ECreateRolvaProject(
        "Error while creating Uplift Van tangent lines, cannot find corresponding bottom "
        "sandlayer in 1d-geometry for created 2d-geometry");
  while (layer > 1 && geometry.BoundaryTouchesTop(geometry.BoundaryAt(layer))) --layer;
  return layer;
}

// Levels every f from below both the sand layer's top and the minimal circle
// depth, up to the first level at or above the surface.
void SetSpecifiedTangentLines(TSTSlipLift& lift, const TSlipPlaneSettings& settings,
                              const TDGeometry& geometry, int sandLayer, double xm) {
  const double f = settings.SlipCircleDefinition.UpliftVanTangentLinesDistance;
  if (!(f > 0))
    throw ECreateRolvaProject(
        "The distance between specified Uplift Van tangent lines "
        "(UpliftVanTangentLinesDistance) must be greater than 0");
  const double ze = LineLevelAt(*geometry.BoundaryAt(sandLayer), xm);
  const double zs = SurfaceLevelAt(geometry, xm);
  const double bottom = std::min(ze - f, zs - settings.MinimalCircleDepth);
  const int steps = StepsUpTo(bottom, zs, f);
  lift.IsAutomaticTangents = false;
  lift.TangentLineTop = bottom + steps * f;
  lift.TangentLineBottom = bottom;
  lift.SetTangentLineCount(steps + 1);
}

}  // namespace

void DeepenBishopTangentLines(TSTSlipCircle& circle, const TDGeometry& geometry,
                              double minimalCircleDepth) {
  const double xm = circle.Grid().XMiddle();
  const double zc = SurfaceLevelAt(geometry, xm) - minimalCircleDepth;
  const int count = circle.TangentLineCount();
  const double w = count > 0 ? (circle.TangentLineTop - circle.TangentLineBottom) / count : 0.0;
  if (w > 0) {
    const int added = StepsDownTo(circle.TangentLineBottom, zc, w);
    if (added == 0) return;
    circle.SetTangentLineCount(count + added);
    circle.TangentLineBottom -= added * w;
  } else if (circle.TangentLineBottom > zc) {
    circle.SetTangentLineCount(count + 1);
    circle.TangentLineBottom = zc;
    // A single tangent line has its top and bottom on the same level.
    if (count == 0) circle.TangentLineTop = zc;
  }
}

int GeometryLayerOfPL3Layer(const TSlipPlaneSettings& settings, const TDGeometry& geometry) {
  const TLayerCorrespondence correspondence{geometry, settings.Profile};
  return std::max(correspondence.LowestLayerFor(settings.PL3Layer), 0);
}

void CreateUpliftVanTangentLines(const TSlipPlaneSettings& settings, TSTDGlobals& model) {
  if (settings.GridPosition == TGridPosition::Left)
    throw ECreateRolvaProject(
        "UpliftVan slip grid creation not yet implemented for outward stability");
  const TDGeometry& geometry = ModelGeometry(model);
  if (model.FSlipLift == nullptr) model.SetSlipLift(TSTSlipLift());
  TSTSlipLift& lift = *model.FSlipLift;
  const double xm = lift.LeftGrid().XMiddle();
  const int sandLayer = BottomSandLayer(settings, geometry);
  if (settings.SlipCircleDefinition.UpliftVanTangentLinesDefinition ==
      TTangentLinesDefinition::Specified)
    SetSpecifiedTangentLines(lift, settings, geometry, sandLayer, xm);
  else
    lift.IsAutomaticTangents = true;
  lift.ComputeTangentLevels(geometry);
}
