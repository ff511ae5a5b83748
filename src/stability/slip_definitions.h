#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TDGeometry;

// A point of a Spencer slip plane or of the reference level.
struct TSTCoordinates {
  double X = 0.0;
  double Y = 0.0;
};

// A rectangular search grid: X from left to right, the level from bottom to
// top, and the number of points along each (1..50 where a slip plane
// definition holds it).
struct TSTGrid {
  double XLeft = 0.0;
  double XRight = 0.0;
  double YBottom = 0.0;
  double YTop = 0.0;
  int XCount = 1;
  int YCount = 1;

  std::int64_t PointCount() const { return std::int64_t{XCount} * YCount; }
  double XMiddle() const { return (XLeft + XRight) / 2; }
  // Whether either side is turned over beyond the tolerance.
  bool IsInverted(double tolerance) const {
    return XRight + tolerance < XLeft || YTop + tolerance < YBottom;
  }
  // The same grid moved by dx along X.
  TSTGrid ShiftedX(double dx) const {
    TSTGrid shifted = *this;
    shifted.XLeft += dx;
    shifted.XRight += dx;
    return shifted;
  }
  // The same grid moved by dy along the level.
  TSTGrid ShiftedY(double dy) const {
    TSTGrid shifted = *this;
    shifted.YBottom += dy;
    shifted.YTop += dy;
    return shifted;
  }

  bool operator==(const TSTGrid&) const = default;
};

// The search grid of circle centres with its tangent lines.
class TSTSlipCircle {
 public:
  static constexpr int MaxCount = 50;
  static constexpr std::int64_t MaxGridPoints = 4000;
  static constexpr std::int64_t MaxCircles = 10000000;

  int TangentLineCount() const { return tangentLineCount_; }
  // Kept within 0..50.
  void SetTangentLineCount(int value);
  // The grid of circle centres; setting it keeps its counts within 1..50.
  const TSTGrid& Grid() const { return grid_; }
  void SetGrid(const TSTGrid& grid);

  double TangentLineBottom = 0.0;
  double TangentLineTop = 0.0;
  double FixedPointX = 0.0;
  double FixedPointY = 0.0;
  bool IsFixedPointUsed = false;

  std::int64_t GridPointCount() const;
  std::int64_t CircleCount() const;
  bool IsGridPointCountValid() const;
  bool IsCircleCountValid() const;

  // Nothing when the definition fits the geometry, otherwise the report of
  // every fault found.
  std::optional<std::string> CheckDefinition(const TDGeometry& geometry) const;

 private:
  TSTGrid grid_;
  int tangentLineCount_ = 0;
};

// The left and right grids and the tangent levels of Uplift-Van slip planes.
class TSTSlipLift {
 public:
  static constexpr int MaxCount = 50;
  static constexpr std::int64_t MaxGridPoints = 4000;
  static constexpr std::int64_t MaxLiftPlanes = 10000000;

  int TangentLineCount() const { return tangentLineCount_; }
  // Kept within 0..50.
  void SetTangentLineCount(int value);
  // Either grid; setting one keeps its counts within 1..50.
  const TSTGrid& LeftGrid() const { return leftGrid_; }
  const TSTGrid& RightGrid() const { return rightGrid_; }
  void SetLeftGrid(const TSTGrid& grid);
  void SetRightGrid(const TSTGrid& grid);

  // The levels written to the file.
  std::vector<double> TangentLevels{0.0};
  double TangentLineTop = 0.0;
  double TangentLineBottom = 0.0;
  bool IsMultipleTangents = false;
  bool IsAutomaticTangents = false;

  std::int64_t LeftGridPointCount() const;
  std::int64_t RightGridPointCount() const;
  std::int64_t LiftPlaneCount() const;
  bool IsLeftGridValid() const;
  bool IsRightGridValid() const;
  bool IsLiftPlaneCountValid() const;

  // Appends the level unless one within 0.001 of it is held already.
  void AddTangentLevel(double level);
  // Rebuilds TangentLevels from the layer boundaries (automatic tangents) or
  // as evenly spaced levels.
  void ComputeTangentLevels(const TDGeometry& geometry);
  // The greatest level held; -1.7e308 when there is none.
  double HighestTangentLevel() const;
  void SwapGrids();
  // Nothing when the definition fits the geometry, otherwise the report of
  // every fault found. Swaps the grids when the right one lies left of the left one.
  std::optional<std::string> CheckDefinition(const TDGeometry& geometry);

 private:
  TSTGrid leftGrid_;
  TSTGrid rightGrid_;
  int tangentLineCount_ = 1;
};

// A fixed Spencer slip plane: a polyline of at most 100 points.
class TSTSlipSpencer {
 public:
  static constexpr int MaxPoints = 100;

  int Count() const { return static_cast<int>(points_.size()); }
  // Appends a copy; false (nothing changed) when 100 points are held.
  bool AddPoint(const TSTCoordinates& point);
  // The point at 1..Count, none outside.
  const TSTCoordinates* Point(int index) const;

 private:
  std::vector<TSTCoordinates> points_;
};
