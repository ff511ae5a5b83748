#pragma once

#include <cstdint>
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
};

// The search grid of circle centres with its tangent lines.
class TSTSlipCircle {
 public:
  static constexpr int MaxCount = 50;
  static constexpr std::int64_t MaxGridPoints = 4000;
  static constexpr std::int64_t MaxCircles = 10000000;

  int GridXCount() const { return gridXCount_; }
  int GridYCount() const { return gridYCount_; }
  int TangentLineCount() const { return tangentLineCount_; }
  // The counts are kept within 1..50 (grid) and 0..50 (tangent lines).
  void SetGridXCount(int value);
  void SetGridYCount(int value);
  void SetTangentLineCount(int value);
  // The grid of circle centres as one value; setting it keeps the counts
  // within their limits.
  TSTGrid Grid() const;
  void SetGrid(const TSTGrid& grid);

  double GridXLeft = 0.0;
  double GridXRight = 0.0;
  double GridYBottom = 0.0;
  double GridYTop = 0.0;
  double TangentLineBottom = 0.0;
  double TangentLineTop = 0.0;
  double FixedPointX = 0.0;
  double FixedPointY = 0.0;
  bool IsFixedPointUsed = false;

  std::int64_t GridPointCount() const;
  std::int64_t CircleCount() const;
  bool IsGridPointCountValid() const;
  bool IsCircleCountValid() const;

  // Empty when the definition fits the geometry, otherwise the report of
  // every fault found.
  std::string CheckDefinition(const TDGeometry& geometry) const;

 private:
  int gridXCount_ = 1;
  int gridYCount_ = 1;
  int tangentLineCount_ = 0;
};

// The left and right grids and the tangent levels of Uplift-Van slip planes.
class TSTSlipLift {
 public:
  static constexpr int MaxCount = 50;
  static constexpr std::int64_t MaxGridPoints = 4000;
  static constexpr std::int64_t MaxLiftPlanes = 10000000;

  int LeftGridXCount() const { return leftGridXCount_; }
  int LeftGridYCount() const { return leftGridYCount_; }
  int RightGridXCount() const { return rightGridXCount_; }
  int RightGridYCount() const { return rightGridYCount_; }
  int TangentLineCount() const { return tangentLineCount_; }
  // Grid counts are kept within 1..50, the tangent line count within 0..50.
  void SetLeftGridXCount(int value);
  void SetLeftGridYCount(int value);
  void SetRightGridXCount(int value);
  void SetRightGridYCount(int value);
  void SetTangentLineCount(int value);
  // Either grid as one value; setting it keeps the counts within their limits.
  TSTGrid LeftGrid() const;
  TSTGrid RightGrid() const;
  void SetLeftGrid(const TSTGrid& grid);
  void SetRightGrid(const TSTGrid& grid);

  double LeftGridXLeft = 0.0;
  double LeftGridXRight = 0.0;
  double LeftGridYBottom = 0.0;
  double LeftGridYTop = 0.0;
  double RightGridXLeft = 0.0;
  double RightGridXRight = 0.0;
  double RightGridYBottom = 0.0;
  double RightGridYTop = 0.0;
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
  // Empty when the definition fits the geometry, otherwise the report of
  // every fault found. Swaps the grids when the right one lies left of the left one.
  std::string CheckDefinition(const TDGeometry& geometry);

 private:
  int leftGridXCount_ = 1;
  int leftGridYCount_ = 1;
  int rightGridXCount_ = 1;
  int rightGridYCount_ = 1;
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
