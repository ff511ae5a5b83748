#pragma once

#include <vector>

#include "geometry/geometry_boundary.h"

// The levels of a boundary looked up by bisection: the same answers as its
// TopAt and BottomAt, in logarithmic instead of linear time, for lines whose
// X never decreases along them (every valid boundary). Other lines are asked
// directly.
class TLineLevels {
 public:
  explicit TLineLevels(const TDGeometryBoundary& line);
  // The levels of another line, in the room taken for this one.
  void Load(const TDGeometryBoundary& line);

  double TopAt(double x) const { return LevelAt(x, true); }
  double BottomAt(double x) const { return LevelAt(x, false); }

 private:
  double LevelAt(double x, bool top) const;

  const TDGeometryBoundary* line_ = nullptr;
  std::vector<double> xs_;
  std::vector<double> ys_;
  bool ascending_ = true;
};
