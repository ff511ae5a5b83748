#include "stability/slip_definitions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/tolerances.h"

namespace {

int Clamp(int value, int low, int high) {
  return std::clamp(value, low, high);
}

}  // namespace

void TSTSlipCircle::SetGridXCount(int value) {
  gridXCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipCircle::SetGridYCount(int value) {
  gridYCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipCircle::SetTangentLineCount(int value) {
  tangentLineCount_ = Clamp(value, 0, MaxCount);
}

TSTGrid TSTSlipCircle::Grid() const {
  return {GridXLeft, GridXRight, GridYBottom, GridYTop, gridXCount_, gridYCount_};
}

void TSTSlipCircle::SetGrid(const TSTGrid& grid) {
  GridXLeft = grid.XLeft;
  GridXRight = grid.XRight;
  GridYBottom = grid.YBottom;
  GridYTop = grid.YTop;
  SetGridXCount(grid.XCount);
  SetGridYCount(grid.YCount);
}

std::int64_t TSTSlipCircle::GridPointCount() const {
  return Grid().PointCount();
}

std::int64_t TSTSlipCircle::CircleCount() const {
  if (!IsFixedPointUsed) return GridPointCount() * tangentLineCount_;
  return tangentLineCount_ > 0 ? GridPointCount() * (tangentLineCount_ + 1) : GridPointCount();
}

bool TSTSlipCircle::IsGridPointCountValid() const {
  return GridPointCount() >= 1 && GridPointCount() <= MaxGridPoints;
}

bool TSTSlipCircle::IsCircleCountValid() const {
  return CircleCount() >= 1 && CircleCount() <= MaxCircles;
}

void TSTSlipLift::SetLeftGridXCount(int value) {
  leftGridXCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipLift::SetLeftGridYCount(int value) {
  leftGridYCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipLift::SetRightGridXCount(int value) {
  rightGridXCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipLift::SetRightGridYCount(int value) {
  rightGridYCount_ = Clamp(value, 1, MaxCount);
}
void TSTSlipLift::SetTangentLineCount(int value) {
  tangentLineCount_ = Clamp(value, 0, MaxCount);
}

TSTGrid TSTSlipLift::LeftGrid() const {
  return {LeftGridXLeft, LeftGridXRight,  LeftGridYBottom,
          LeftGridYTop,  leftGridXCount_, leftGridYCount_};
}

TSTGrid TSTSlipLift::RightGrid() const {
  return {RightGridXLeft, RightGridXRight,  RightGridYBottom,
          RightGridYTop,  rightGridXCount_, rightGridYCount_};
}

void TSTSlipLift::SetLeftGrid(const TSTGrid& grid) {
  LeftGridXLeft = grid.XLeft;
  LeftGridXRight = grid.XRight;
  LeftGridYBottom = grid.YBottom;
  LeftGridYTop = grid.YTop;
  SetLeftGridXCount(grid.XCount);
  SetLeftGridYCount(grid.YCount);
}

void TSTSlipLift::SetRightGrid(const TSTGrid& grid) {
  RightGridXLeft = grid.XLeft;
  RightGridXRight = grid.XRight;
  RightGridYBottom = grid.YBottom;
  RightGridYTop = grid.YTop;
  SetRightGridXCount(grid.XCount);
  SetRightGridYCount(grid.YCount);
}

std::int64_t TSTSlipLift::LeftGridPointCount() const {
  return LeftGrid().PointCount();
}

std::int64_t TSTSlipLift::RightGridPointCount() const {
  return RightGrid().PointCount();
}

std::int64_t TSTSlipLift::LiftPlaneCount() const {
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
  double highest = -1.7e308;
  for (double level : TangentLevels) highest = std::max(highest, level);
  return highest;
}

void TSTSlipLift::SwapGrids() {
  std::swap(leftGridXCount_, rightGridXCount_);
  std::swap(leftGridYCount_, rightGridYCount_);
  std::swap(LeftGridXLeft, RightGridXLeft);
  std::swap(LeftGridXRight, RightGridXRight);
  std::swap(LeftGridYBottom, RightGridYBottom);
  std::swap(LeftGridYTop, RightGridYTop);
}

bool TSTSlipSpencer::AddPoint(const TSTCoordinates& point) {
  if (Count() >= MaxPoints) return false;
  points_.push_back(point);
  return true;
}

const TSTCoordinates* TSTSlipSpencer::Point(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return &points_[static_cast<std::size_t>(index - 1)];
}
