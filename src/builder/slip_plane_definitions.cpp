// The slip plane search definitions: which one a model gets, where it is
// anchored, and the Bishop grid.
#include "builder/slip_plane_definitions.h"

#include <algorithm>
#include <cmath>

#include "builder/automatic_grid.h"
#include "builder/builder_error.h"
#include "builder/genetic_search_areas.h"
#include "builder/search_counts.h"
#include "builder/tangent_lines.h"
#include "builder/top_surface.h"
#include "builder/uplift_van_grids.h"
#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "stability/calculation_options.h"

namespace {

// Looks up a point by using the enum's value as its index. It does not check whether the point was
// set, so callers test IsCharacteristicPointSet first, as DikeTopReference does.
const TCharacteristicPoint& PointOf(const TSlipPlaneSettings& settings,
                                    TCharacteristicPointType type) {
  return settings.CharacteristicPoints[static_cast<std::size_t>(type)];
}

// Creates a default slip circle when the model has none, so that callers always get a circle whose
// grid they can set.
TSTSlipCircle& EnsureSlipCircle(TSTDGlobals& model) {
  if (model.FSlipCircle == nullptr) model.SetSlipCircle(TSTSlipCircle());
  return *model.FSlipCircle;
}

// The grid's left edge on x0, as wide and high as the document's counts times
// distances.
void SetSpecifiedBishopGrid(TSTSlipCircle& circle, const TDGeometry& geometry, double x0,
                            const TSlipCircleDefinition& definition) {
  // The grid starts at the surface level under x0 and grows upwards and to the right. For example,
  // 5 points at distance 2 span x0 to x0 + 10.
  const double z0 = SurfaceLevelAt(geometry, x0);
  const int xCount = definition.BishopGridHorizontalPointCount;
  const int yCount = definition.BishopGridVerticalPointCount;
  circle.SetGrid({x0, x0 + xCount * definition.BishopGridHorizontalPointDistance, z0,
                  z0 + yCount * definition.BishopGridVerticalPointDistance, xCount, yCount});
}

// One centre at x0 on the level of the crest: a search area for a surface
// that gave no automatic grid.
TSTSlipCircle SinglePointGrid(const TDGeometry& geometry, double x0) {
  const double z = HighestSurfacePoint(geometry).Z;
  TSTSlipCircle circle;
  circle.SetGrid({x0, x0, z, z, 1, 1});
  return circle;
}

// The count that keeps the old spacing over the grown range.
int EnlargedCount(double from, double oldTo, double newTo, int oldCount) {
  // The old spacing is kept over the new range. For example, from 0 to 10 with 5 points gives
  // spacing 2; growing to 12.5 gives 6.25, which rounds to 6. A range of zero width gives a count
  // of 1.
  const double spacing = (oldTo - from) / oldCount;
  return spacing > 0 ? RoundedCount((newTo - from) / spacing) : 1;
}

// A quarter more to the right and upwards, and upwards also the width of the
// dike top.
void EnlargeBishopGrid(TSTSlipCircle& circle, const TZoneAreas& zones) {
  TSTGrid grid = circle.Grid();
  // For example, XLeft 0 and XRight 8 give a new right edge of 10. The new top adds a quarter of
  // the height plus the horizontal distance between the two dike top points.
  const double right = grid.XRight + (grid.XRight - grid.XLeft) / 4;
  grid.XCount = EnlargedCount(grid.XLeft, grid.XRight, right, grid.XCount);
  grid.XRight = right;
  const double top = grid.YTop + (grid.YTop - grid.YBottom) / 4 +
                     std::fabs(zones.XCoordinateDikeTopAtPolder - zones.XCoordinateDikeTopAtRiver);
  grid.YCount = EnlargedCount(grid.YBottom, grid.YTop, top, grid.YCount);
  grid.YTop = top;
  circle.SetGrid(grid);
}

// Moves the grid so that its crest-side edge lies on x0.
void ShiftBishopGrid(TSTSlipCircle& circle, double x0, TGridPosition position) {
  const TSTGrid& grid = circle.Grid();
  // With the grid on the left the right edge faces the crest, otherwise the left edge does; the
  // grid is moved by x0 - edge.
  const double edge = position == TGridPosition::Left ? grid.XRight : grid.XLeft;
  circle.SetGrid(grid.ShiftedX(-(edge - x0)));
}

}  // namespace

// Checks three sources in order: both characteristic dike top points, then the zone values, then
// the highest surface point. Only the first source sets IsShifted.
TDikeTopReference DikeTopReference(const TSlipPlaneSettings& settings, const TDGeometry& geometry) {
  const TCharacteristicPoints& points = settings.CharacteristicPoints;
  if (IsCharacteristicPointSet(points, TCharacteristicPointType::DikeTopAtRiver) &&
      IsCharacteristicPointSet(points, TCharacteristicPointType::DikeTopAtPolder)) {
    const double river = PointOf(settings, TCharacteristicPointType::DikeTopAtRiver).X;
    const double polder = PointOf(settings, TCharacteristicPointType::DikeTopAtPolder).X;
    return {(river + polder) / 2, true};
  }
  const TZoneAreas& zones = settings.ZoneAreas;
  // Zone values count as given when the zones type is ZoneAreas or either dike top X is at least
  // the tolerance away from zero. A left grid takes the river side and a right grid the polder
  // side.
  if (settings.ZonesType == TZonesType::ZoneAreas ||
      std::fabs(zones.XCoordinateDikeTopAtRiver) >= DikeTopTolerance ||
      std::fabs(zones.XCoordinateDikeTopAtPolder) >= DikeTopTolerance)
    return {settings.GridPosition == TGridPosition::Left ? zones.XCoordinateDikeTopAtRiver
                                                         : zones.XCoordinateDikeTopAtPolder,
            false};
  return {HighestSurfacePoint(geometry).X, false};
}

void CreateBishopGrid(const TSlipPlaneSettings& settings, TSTDGlobals& model,
                      const TDikeTopReference& reference) {
  const TDGeometry& geometry = ModelGeometry(model);
  const TSlipCircleDefinition& definition = settings.SlipCircleDefinition;
  const double x0 = reference.X;
  // The automatic grid is made in every case. A specified grid then overwrites its dimensions,
  // creating the circle if the automatic step left none.
  model.CreateAutomaticGrid(true, false, 0, x0, TSTDGlobals::DefaultMaximumWidth);
  // The automatic grid may have failed its own check and left no definition.
  if (definition.GridSizeDetermination == TGridSizeDetermination::Specified)
    SetSpecifiedBishopGrid(EnsureSlipCircle(model), geometry, x0, definition);
  // Tangent lines are deepened only for a circle that exists here. Without one, a single centre on
  // the crest level stands in, and its tangent lines are not deepened.
  if (model.FSlipCircle != nullptr)
    DeepenBishopTangentLines(*model.FSlipCircle, geometry, settings.MinimalCircleDepth);
  else
    model.SetSlipCircle(SinglePointGrid(geometry, x0));
  TSTSlipCircle& circle = *model.FSlipCircle;
  // Only an automatic grid is enlarged; specified dimensions stay as the document gave them.
  if (definition.GridSizeDetermination == TGridSizeDetermination::Automatic)
    EnlargeBishopGrid(circle, settings.ZoneAreas);
  // The shift comes after the enlargement, so the crest-side edge ends exactly on x0.
  if (reference.IsShifted) ShiftBishopGrid(circle, x0, settings.GridPosition);
  TSTGrid grid = circle.Grid();
  // Clipping to the geometry's limits comes last, after every move. It changes the edges but not
  // the point counts.
  grid.XLeft = std::max(grid.XLeft, geometry.LeftLimit());
  grid.XRight = std::min(grid.XRight, geometry.RightLimit());
  circle.SetGrid(grid);
}

void CreateSlipPlaneDefinitions(const TSlipPlaneSettings& settings, TSTDGlobals& model) {
  const TCalculationModel calculationModel = settings.CalculationModel;
  const bool isBishop = calculationModel == TCalculationModel::Bishop ||
                        calculationModel == TCalculationModel::BishopRandomField;
  const bool isUpliftVan = calculationModel == TCalculationModel::UpliftVan;
  // Models other than Bishop, Bishop random field and Uplift-Van get no search definition.
  if (!isBishop && !isUpliftVan) return;
  const std::uint8_t searchMethod = model.FCalculationOptions->SearchMethod;
  // The genetic algorithm supports only a right-side grid; a left grid raises ECreateRolvaProject
  // before any area is made.
  if (searchMethod == kGeneticSearchMethod) {
    if (settings.GridPosition == TGridPosition::Left)
      throw ECreateRolvaProject(
          "Grid creation for left side stability not yet implemented for genetic algorithm");
    if (isBishop)
      CreateBishopGeneticArea(model);
    else
      CreateUpliftVanGeneticArea(model);
    return;
  }
  // Search methods other than grid and genetic get no definition.
  if (searchMethod != kGridSearchMethod) return;
  const TDikeTopReference reference = DikeTopReference(settings, ModelGeometry(model));
  if (isBishop)
    CreateBishopGrid(settings, model, reference);
  else
    CreateUpliftVanGrids(settings, model, reference);
}
