// Levels of a boundary by bisection agree with the boundary's own.
#include "regeneration/line_levels.h"

#include <gtest/gtest.h>

#include "geometry/geometry_fixtures.h"

namespace {

TEST(LineLevels, AgreeWithTheBoundaryEverywhere) {
  TDGeometry g;
  // Steps up and down, a run of points at one X, curves shorter than the
  // tolerance and a level stretch.
  AddLine(g, {{0, 0},
              {10, 0},
              {10, 2},
              {10, 5},
              {10.0005, 5},
              {20, 1},
              {20, -3},
              {20.002, -3.5},
              {35, -3.5},
              {50, 4}});
  const TDGeometryBoundary& line = *g.BoundaryAt(0);
  const TLineLevels levels(line);
  for (int i = -2000; i <= 52000; ++i) {
    double x = i * 0.001;
    ASSERT_EQ(levels.TopAt(x), line.TopAt(x)) << x;
    ASSERT_EQ(levels.BottomAt(x), line.BottomAt(x)) << x;
  }
}

}  // namespace
