// Slip plane definitions: the search grids with their counts kept in range, tangent levels and counts.
#include "stability/slip_definitions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tolerances.h"

namespace {

int Clamp(int value, int low, int high) {
  return std::clamp(value, low, high);
}

// The grid with its counts kept within 1..maxCount.
TSTGrid WithCountsWithin(TSTGrid grid, int maxCount) {
  // A count of 0 becomes 1 and a count of 80 becomes 50.
  grid.XCount = Clamp(grid.XCount, 1, maxCount);
  grid.YCount = Clamp(grid.YCount, 1, maxCount);
  return grid;
}

}  // namespace

void TSTSlipCircle::SetTangentLineCount(int value) {
  tangentLineCount_ = Clamp(value, 0, MaxCount);
}

void TSTSlipCircle::SetGrid(const TSTGrid& grid) {
  grid_ = WithCountsWithin(grid, MaxCount);
}

std::int64_t TSTSlipCircle::GridPointCount() const {
  return Grid().PointCount();
}

std::int64_t TSTSlipCircle::CircleCount() const {
  // Without a fixed point, each tangent line gives one circle per grid point: 100 points with 5
  // lines give 500, and 0 lines give 0, which the count check reports.
  if (!IsFixedPointUsed) return GridPointCount() * tangentLineCount_;
  // With a fixed point there is one extra circle per grid point: 100 points with 5 lines give 600,
  // and 0 lines still give 100.
  return tangentLineCount_ > 0 ? GridPointCount() * (tangentLineCount_ + 1) : GridPointCount();
}

bool TSTSlipCircle::IsGridPointCountValid() const {
  return GridPointCount() >= 1 && GridPointCount() <= MaxGridPoints;
}

bool TSTSlipCircle::IsCircleCountValid() const {
  return CircleCount() >= 1 && CircleCount() <= MaxCircles;
}

void TSTSlipLift::SetTangentLineCount(int value) {
  tangentLineCount_ = Clamp(value, 0, MaxCount);
}

void TSTSlipLift::SetLeftGrid(const TSTGrid& grid) {
  leftGrid_ = WithCountsWithin(grid, MaxCount);
}

void TSTSlipLift::SetRightGrid(const TSTGrid& grid) {
  rightGrid_ = WithCountsWithin(grid, MaxCount);
}

std::int64_t TSTSlipLift::LeftGridPointCount() const {
  return LeftGrid().PointCount();
}

std::int64_t TSTSlipLift::RightGridPointCount() const {
  return RightGrid().PointCount();
}

std::int64_t TSTSlipLift::LiftPlaneCount() const {
  // An empty level list counts as one level: 4 left points, 6 right points and 3 levels give 72
  // planes.
  std::int64_t levels = TangentLevels.empty() ? 1 : static_cast<std::int64_t>(TangentLevels.size());
  return LeftGridPointCount() * RightGridPointCount() * levels;
}

bool TSTSlipLift::IsLeftGridValid() const {
  return LeftGridPointCount() >= 1 && LeftGridPointCount() <= MaxGridPoints;
}

bool TSTSlipLift::IsRightGridValid() const {
  return RightGridPointCount() >= 1 && RightGridPointCount() <= MaxGridPoints;
}

bool TSTSlipLift::IsLiftPlaneCountValid() const {
  return LiftPlaneCount() >= 1 && LiftPlaneCount() <= MaxLiftPlanes;
}

void TSTSlipLift::AddTangentLevel(double level) {
  for (double held : TangentLevels)
    if (std::fabs(held - level) < TangentLevelTolerance) return;
  TangentLevels.push_back(level);
}

double TSTSlipLift::HighestTangentLevel() const {
  // Returned unchanged when no level is held.
  double highest = -1.7e308;
  for (double level : TangentLevels) highest = std::max(highest, level);
  return highest;
}

void TSTSlipLift::SwapGrids() {
  std::swap(leftGrid_, rightGrid_);
}

bool TSTSlipSpencer::AddPoint(const TSTCoordinates& point) {
  if (Count() >= MaxPoints) return false;
  points_.push_back(point);
  return true;
}

const TSTCoordinates* TSTSlipSpencer::Point(int index) const {
  // Indices are 1-based; anything outside 1..Count gives nullptr.
  if (index < 1 || index > Count()) return nullptr;
  return &points_[static_cast<std::size_t>(index - 1)];
}
