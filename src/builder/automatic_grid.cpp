// The automatic search grid: a slip circle or Uplift-Van definition fitted to
// the slope of the model's own surface.
#include "builder/automatic_grid.h"

#include <algorithm>
#include <cmath>

#include "builder/search_counts.h"
#include "builder/top_surface.h"
#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

namespace {

// Grids keep this far inside the ends of the surface.
constexpr double kEdgeMargin = 0.01;
// The lowest circle centres lie this far above the crest.
constexpr double kGridAboveCrest = 0.5;
// Tangent lines reach at least this far below the toe level.
constexpr double kMinimalTangentDepth = 3.0;
// The second grid of an Uplift-Van definition: at most this wide, with this many columns.
constexpr double kSecondGridMaximumWidth = 10.0;
constexpr int kSecondGridXCount = 6;

struct TSlopeLevels {
  double Crest;  // level at the top index
  double Toe;    // level at the low index
};

TSlopeLevels LevelsOf(const TSlopePart& slope) {
  return {slope.Profile[static_cast<std::size_t>(slope.TopIndex)].Z,
          slope.Profile[static_cast<std::size_t>(slope.LowIndex)].Z};
}

// Limits the range [from, to] to the width, keeping the crest side.
void LimitWidth(double& from, double& to, double width, bool searchRight) {
  if (to - from <= width) return;
  if (searchRight)
    to = from + width;
  else
    from = to - width;
}

// Circle centres with a 1 m spacing over the slope, from just above the crest
// up to twice the slope's height; tangent lines every 0.5 m below the toe.
TSTSlipCircle CircleDefinitionFor(const TSlopePart& slope, bool searchRight, bool isTangentLines,
                                  bool isFixedPoint, double maximumWidth) {
  const TSlopeLevels z = LevelsOf(slope);
  TSTGrid grid;
  grid.XLeft = std::max(slope.XA, slope.Profile.front().X + kEdgeMargin);
  grid.XRight = std::min(slope.XB, slope.Profile.back().X - kEdgeMargin);
  LimitWidth(grid.XLeft, grid.XRight, maximumWidth, searchRight);
  grid.XCount = RoundedCount(grid.XRight - grid.XLeft) + 1;
  grid.YBottom = z.Crest + kGridAboveCrest;
  grid.YTop = grid.YBottom + 2 * (z.Crest - z.Toe);
  grid.YCount = RoundedCount(grid.YTop - grid.YBottom) + 1;
  TSTSlipCircle circle;
  circle.SetGrid(grid);
  if (isTangentLines) {
    const double depth = std::max(z.Crest - z.Toe, kMinimalTangentDepth);
    circle.TangentLineTop = z.Toe;
    circle.TangentLineBottom = z.Toe - depth;
    circle.SetTangentLineCount(2 * RoundedCount(depth) + 1);
  } else {
    circle.TangentLineBottom = circle.TangentLineTop = 2 * z.Toe - z.Crest;
    circle.SetTangentLineCount(0);
  }
  if (isFixedPoint) {
    circle.IsFixedPointUsed = true;
    circle.FixedPointX = slope.Profile[static_cast<std::size_t>(slope.TopIndex)].X;
    circle.FixedPointY = z.Crest;
  }
  return circle;
}

// The active side's grid covers the slope; the other, smaller grid starts
// half-way and stays inside the surface.
TSTSlipLift LiftDefinitionFor(const TSlopePart& slope, bool searchRight,
                              std::uint8_t upliftVanOption, double maximumWidth) {
  const TSlopeLevels z = LevelsOf(slope);
  TSTSlipLift lift;
  lift.IsMultipleTangents = upliftVanOption != 0;
  lift.IsAutomaticTangents = true;
  double xa = slope.XA;
  double xb = slope.XB;
  LimitWidth(xa, xb, maximumWidth, searchRight);
  const double zt = z.Crest + kGridAboveCrest;
  const double zu = zt + 2 * (z.Crest - z.Toe);
  const double h = (zu - zt) / 2;
  const double xc = (xa + xb) / 2;
  const double r = std::min(xb - xa, kSecondGridMaximumWidth);
  const int n = RoundedCount(h) + 1;
  const int mainXCount = RoundedCount((xb - xa) / 2) + 1;
  const int smallYCount = RoundedCount(n / 2.0);
  const TSTGrid mainGrid{xa, xb, zt, zu, mainXCount, n};
  TSTGrid smallGrid{0.0, 0.0, zt, zt + h, kSecondGridXCount, smallYCount};
  if (searchRight) {
    smallGrid.XLeft = xc;
    smallGrid.XRight = xc + r;
    const double end = slope.Profile.back().X - kEdgeMargin;
    if (smallGrid.XRight > end) {
      smallGrid.XLeft = end - r;
      smallGrid.XRight = end;
    }
    lift.SetLeftGrid(mainGrid);
    lift.SetRightGrid(smallGrid);
  } else {
    smallGrid.XLeft = xc - r;
    smallGrid.XRight = xc;
    const double start = slope.Profile.front().X + kEdgeMargin;
    if (smallGrid.XLeft < start) {
      smallGrid.XLeft = start;
      smallGrid.XRight = start + r;
    }
    lift.SetLeftGrid(smallGrid);
    lift.SetRightGrid(mainGrid);
  }
  return lift;
}

}  // namespace

std::unique_ptr<TSTDGlobals> TSTDGlobals::CreateWithOwnObjects() {
  auto model = std::make_unique<TSTDGlobals>();
  auto soils = std::make_unique<TDSoilList>();
  soils->SetDefinition(&SoilDefinition());
  model->SetSoilList(std::move(soils));
  model->SetGeometry(std::make_unique<TDGeometry>());
  model->SetProjectSettings(std::make_unique<TDProjectSettings>());
  return model;
}

bool TSTDGlobals::CreateAutomaticGrid(bool isTangentLines, bool isFixedPoint,
                                      std::uint8_t upliftVanOption, double referenceX,
                                      double maximumWidth) {
  if (std::fabs(referenceX - NoReferenceX) >= GridReferenceTolerance) {
    FLastUpliftPointX = referenceX;
    FIsLastUpliftPointUsed = true;
  }
  const TDGeometry& geometry = ModelGeometry(*this);
  std::optional<double> reference;
  if (FIsLastUpliftPointUsed) reference = FLastUpliftPointX;
  const std::optional<TSlopePart> slope =
      FindSlopePart(CollapsedTopSurface(geometry), reference, FIsGridPositionRight);
  if (!slope) return false;
  const TSTModelType type = FModel->CalculationModel;
  if (type == TSTModelType::mtUpliftVan || type == TSTModelType::mtUpliftSpencer) {
    TSTSlipLift lift =
        LiftDefinitionFor(*slope, FIsGridPositionRight, upliftVanOption, maximumWidth);
    lift.ComputeTangentLevels(geometry);
    if (lift.CheckDefinition(geometry)) return false;
    SetSlipLift(lift);
    return true;
  }
  const TSTSlipCircle circle =
      CircleDefinitionFor(*slope, FIsGridPositionRight, isTangentLines, isFixedPoint, maximumWidth);
  if (circle.CheckDefinition(geometry)) return false;
  SetSlipCircle(circle);
  return true;
}
