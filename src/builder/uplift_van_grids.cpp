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
  const int xCount = definition.UpliftVanLeftGridHorizontalPointCount;
  const int yCount = definition.UpliftVanLeftGridVerticalPointCount;
  lift.SetLeftGrid(
      {x0, x0 + SpanOf(xCount, definition.UpliftVanLeftGridHorizontalPointDistance), z0,
       z0 + SpanOf(yCount, definition.UpliftVanLeftGridVerticalPointDistance), xCount, yCount});
}

TSTGrid AtLeastMinimalSize(TSTGrid grid) {
  grid.XRight = std::max(grid.XRight, grid.XLeft + kMinimalGridSize);
  grid.YTop = std::max(grid.YTop, grid.YBottom + kMinimalGridSize);
  grid.XCount = std::max(grid.XCount, kMinimalGridCount);
  grid.YCount = std::max(grid.YCount, kMinimalGridCount);
  return grid;
}

void EnforceMinimumSizes(TSTSlipLift& lift) {
  lift.SetLeftGrid(AtLeastMinimalSize(lift.LeftGrid()));
  lift.SetRightGrid(AtLeastMinimalSize(lift.RightGrid()));
}

// Moves both grids so that the left grid's crest-side edge lies on x0.
void ShiftGrids(TSTSlipLift& lift, double x0, TGridPosition position) {
  const TSTGrid& left = lift.LeftGrid();
  const double d = (position == TGridPosition::Left ? left.XRight : left.XLeft) - x0;
  lift.SetLeftGrid(lift.LeftGrid().ShiftedX(-d));
  lift.SetRightGrid(lift.RightGrid().ShiftedX(-d));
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
  const int yCount = definition.UpliftVanRightGridVerticalPointCount;
  const double left = std::max(toe.X, definition.XCoordinateLastUpliftPoint - width);
  const double bottom = toe.Y + kRightGridAboveToe;
  lift.SetRightGrid({left, std::min(left + width, geometry.RightLimit()), bottom,
                     bottom + SpanOf(yCount, definition.UpliftVanRightGridVerticalPointDistance),
                     definition.UpliftVanRightGridHorizontalPointCount, yCount});
}

// Circle centres must lie above every tangent line.
void RaiseAboveTangentLevels(TSTSlipLift& lift) {
  const double highest = lift.HighestTangentLevel();
  const auto raised = [highest](const TSTGrid& grid) {
    return highest > grid.YBottom ? grid.ShiftedY(highest - grid.YBottom) : grid;
  };
  lift.SetLeftGrid(raised(lift.LeftGrid()));
  lift.SetRightGrid(raised(lift.RightGrid()));
}

// The grid's right edge no further than limit.
TSTGrid EndingBefore(TSTGrid grid, double limit) {
  grid.XRight = std::min(grid.XRight, limit);
  return grid;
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
  lift.SetLeftGrid(EndingBefore(lift.LeftGrid(), geometry.RightLimit()));
  lift.SetRightGrid(EndingBefore(lift.RightGrid(), geometry.RightLimit()));
}
