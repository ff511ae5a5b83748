// The grids of the Uplift-Van slip plane search.
#include "builder/uplift_van_grids.h"

#include <algorithm>

#include "builder/automatic_grid.h"
#include "builder/builder_error.h"
#include "builder/slip_plane_definitions.h"
#include "builder/tangent_lines.h"
#include "builder/top_surface.h"
#include "geometry/geometry.h"

namespace {

// An automatic grid is at least this wide and high, with this many points each way.
constexpr double kMinimalGridSize = 2.0;
constexpr int kMinimalGridCount = 3;
// The right grid starts this far above the polder toe.
constexpr double kRightGridAboveToe = 0.2;

TSTSlipLift& EnsureSlipLift(TSTDGlobals& model) {
  if (model.FSlipLift == nullptr) model.SetSlipLift(TSTSlipLift());
  return *model.FSlipLift;
}

// (count - 1) spacings of the given distance.
double SpanOf(int count, double distance) {
  return (static_cast<double>(count) - 1) * distance;
}

void SetSpecifiedLeftGrid(TSTSlipLift& lift, const TDGeometry& geometry, double x0,
                          const TSlipCircleDefinition& definition) {
  const double z0 = SurfaceLevelAt(geometry, x0);
  lift.LeftGridXLeft = x0;
  lift.LeftGridXRight = x0 + SpanOf(definition.UpliftVanLeftGridHorizontalPointCount,
                                    definition.UpliftVanLeftGridHorizontalPointDistance);
  lift.SetLeftGridXCount(definition.UpliftVanLeftGridHorizontalPointCount);
  lift.LeftGridYBottom = z0;
  lift.LeftGridYTop = z0 + SpanOf(definition.UpliftVanLeftGridVerticalPointCount,
                                  definition.UpliftVanLeftGridVerticalPointDistance);
  lift.SetLeftGridYCount(definition.UpliftVanLeftGridVerticalPointCount);
}

void EnforceMinimumSizes(TSTSlipLift& lift) {
  lift.LeftGridXRight = std::max(lift.LeftGridXRight, lift.LeftGridXLeft + kMinimalGridSize);
  lift.LeftGridYTop = std::max(lift.LeftGridYTop, lift.LeftGridYBottom + kMinimalGridSize);
  lift.RightGridXRight = std::max(lift.RightGridXRight, lift.RightGridXLeft + kMinimalGridSize);
  lift.RightGridYTop = std::max(lift.RightGridYTop, lift.RightGridYBottom + kMinimalGridSize);
  lift.SetLeftGridXCount(std::max(lift.LeftGridXCount(), kMinimalGridCount));
  lift.SetLeftGridYCount(std::max(lift.LeftGridYCount(), kMinimalGridCount));
  lift.SetRightGridXCount(std::max(lift.RightGridXCount(), kMinimalGridCount));
  lift.SetRightGridYCount(std::max(lift.RightGridYCount(), kMinimalGridCount));
}

// Moves both grids so that the left grid's crest-side edge lies on x0.
void ShiftGrids(TSTSlipLift& lift, double x0, TGridPosition position) {
  const double d =
      (position == TGridPosition::Left ? lift.LeftGridXRight : lift.LeftGridXLeft) - x0;
  lift.LeftGridXLeft -= d;
  lift.LeftGridXRight -= d;
  lift.RightGridXLeft -= d;
  lift.RightGridXRight -= d;
}

void UseStandardRightGrid(TSlipCircleDefinition& definition) {
  definition.UpliftVanRightGridVerticalPointCount = 3;
  definition.UpliftVanRightGridVerticalPointDistance = 2.0;
  definition.UpliftVanRightGridHorizontalPointCount = 6;
  definition.UpliftVanRightGridHorizontalPointDistance = 2.0;
}

// The right grid starts at the polder toe, or further inland so that it ends
// at the last uplift point, and just above the toe's level.
void SetRightGridFromPolderToe(TSTSlipLift& lift, const TSlipCircleDefinition& definition,
                               const TCharacteristicPoints& points, const TDGeometry& geometry) {
  if (!IsCharacteristicPointSet(points, TCharacteristicPointType::DikeToeAtPolder))
    throw ECreateRolvaProject("Characteristic points not defined");
  const TCharacteristicPoint& toe =
      points[static_cast<std::size_t>(TCharacteristicPointType::DikeToeAtPolder)];
  const double width = SpanOf(definition.UpliftVanRightGridHorizontalPointCount,
                              definition.UpliftVanRightGridHorizontalPointDistance);
  lift.RightGridXLeft = std::max(toe.X, definition.XCoordinateLastUpliftPoint - width);
  lift.RightGridXRight = std::min(lift.RightGridXLeft + width, geometry.RightLimit());
  lift.SetRightGridXCount(definition.UpliftVanRightGridHorizontalPointCount);
  lift.RightGridYBottom = toe.Y + kRightGridAboveToe;
  lift.RightGridYTop =
      lift.RightGridYBottom + SpanOf(definition.UpliftVanRightGridVerticalPointCount,
                                     definition.UpliftVanRightGridVerticalPointDistance);
  lift.SetRightGridYCount(definition.UpliftVanRightGridVerticalPointCount);
}

// Circle centres must lie above every tangent line.
void RaiseAboveTangentLevels(TSTSlipLift& lift) {
  const double highest = lift.HighestTangentLevel();
  if (highest > lift.LeftGridYBottom) {
    const double d = highest - lift.LeftGridYBottom;
    lift.LeftGridYBottom += d;
    lift.LeftGridYTop += d;
  }
  if (highest > lift.RightGridYBottom) {
    const double d = highest - lift.RightGridYBottom;
    lift.RightGridYBottom += d;
    lift.RightGridYTop += d;
  }
}

}  // namespace

void CreateUpliftVanGrids(const TSlipPlaneSettings& settings, TSTDGlobals& model,
                          const TDikeTopReference& reference) {
  const TDGeometry& geometry = ModelGeometry(model);
  TSlipCircleDefinition definition = settings.SlipCircleDefinition;
  const bool isAutomatic = definition.GridSizeDetermination == TGridSizeDetermination::Automatic;
  if (isAutomatic) {
    model.CreateAutomaticGrid(true, false, 1, reference.X, TSTDGlobals::DefaultMaximumWidth);
    // The automatic grid may have failed its own check and left no definition.
    EnforceMinimumSizes(EnsureSlipLift(model));
  } else {
    SetSpecifiedLeftGrid(EnsureSlipLift(model), geometry, reference.X, definition);
  }
  TSTSlipLift& lift = *model.FSlipLift;
  if (reference.IsShifted) ShiftGrids(lift, reference.X, settings.GridPosition);
  if (isAutomatic) UseStandardRightGrid(definition);
  SetRightGridFromPolderToe(lift, definition, settings.CharacteristicPoints, geometry);
  CreateUpliftVanTangentLines(settings, model);
  RaiseAboveTangentLevels(lift);
  lift.LeftGridXRight = std::min(lift.LeftGridXRight, geometry.RightLimit());
  lift.RightGridXRight = std::min(lift.RightGridXRight, geometry.RightLimit());
}
