/*
 * Tests the slip circle and lift definitions on their own, without a geometry. They check how grid
 * and tangent-line counts are clamped and how point, circle and plane counts follow from them.
 * They also check that near-duplicate tangent levels are dropped, and how grids shift, swap and
 * report inversion.
 */
#include "stability/slip_definitions.h"

#include <gtest/gtest.h>

TEST(SlipCircleTest, CountSettersClampAndDeriveCounts) {
  struct Case {
    int value, gridExpected, tangentExpected;
  };
  // Grid counts are kept within 1 to 50, while the circle's tangent-line count may drop to 0, so
  // -5 and 0 give grid counts of 1 but tangent counts of 0.
  for (const Case& c :
       {Case{-5, 1, 0}, Case{0, 1, 0}, Case{1, 1, 1}, Case{50, 50, 50}, Case{51, 50, 50}}) {
    TSTSlipCircle circle;
    circle.SetGrid({0, 0, 0, 0, c.value, c.value});
    circle.SetTangentLineCount(c.value);
    EXPECT_EQ(circle.Grid().XCount, c.gridExpected) << c.value;
    EXPECT_EQ(circle.Grid().YCount, c.gridExpected) << c.value;
    EXPECT_EQ(circle.TangentLineCount(), c.tangentExpected) << c.value;
  }

  TSTSlipCircle circle;
  // Circles are grid points times tangent lines, plus one circle per grid point for a fixed point.
  // The default single point with no lines gives 0, and adding the fixed point gives 1.
  EXPECT_EQ(circle.CircleCount(), 0);  // no tangent lines, no fixed point
  EXPECT_FALSE(circle.IsCircleCountValid());
  circle.IsFixedPointUsed = true;
  EXPECT_EQ(circle.CircleCount(), 1);
  circle.SetGrid({0, 3, 0, 4, 4, 5});
  circle.SetTangentLineCount(3);
  // A 4 by 5 grid has 20 points; 3 tangent lines plus the fixed point give 20 * 4 = 80 circles,
  // and without the fixed point 20 * 3 = 60.
  EXPECT_EQ(circle.GridPointCount(), 20);
  EXPECT_EQ(circle.CircleCount(), 80);
  circle.IsFixedPointUsed = false;
  EXPECT_EQ(circle.CircleCount(), 60);
  EXPECT_TRUE(circle.IsGridPointCountValid());
  EXPECT_TRUE(circle.IsCircleCountValid());
}

TEST(SlipLiftTest, DefaultsClampingAndCounts) {
  TSTSlipLift lift;
  EXPECT_EQ(lift.TangentLevels, std::vector<double>{0.0});
  EXPECT_EQ(lift.TangentLineCount(), 1);
  // An x count of 60 clamps to 50, and a count of 0 for the right grid rises to 1.
  lift.SetLeftGrid({0, 1, 0, 1, 60, 50});
  lift.SetRightGrid({0, 1, 0, 1, 0, 1});
  lift.SetTangentLineCount(-1);
  EXPECT_EQ(lift.LeftGrid().XCount, 50);
  EXPECT_EQ(lift.RightGrid().XCount, 1);
  EXPECT_EQ(lift.TangentLineCount(), 0);
  EXPECT_EQ(lift.LeftGridPointCount(), 2500);
  EXPECT_TRUE(lift.IsLeftGridValid());
  lift.SetRightGrid({0, 1, 0, 1, 50, 50});
  lift.TangentLevels = {1, 2};
  // Large products must not overflow: 2500 * 2500 * 2 planes.
  EXPECT_EQ(lift.LiftPlaneCount(), 12500000);
  EXPECT_FALSE(lift.IsLiftPlaneCountValid());
  lift.TangentLevels.clear();
  // An empty level list counts as one level: 2500 * 2500 * 1 = 6250000, just under the 10000000
  // limit.
  EXPECT_EQ(lift.LiftPlaneCount(), 6250000);
  EXPECT_TRUE(lift.IsLiftPlaneCountValid());
}

TEST(SlipLiftTest, TangentLevelsIgnoreNearDuplicates) {
  TSTSlipLift lift;
  lift.TangentLevels.clear();
  // With no levels the highest level is the lowest value a double can nearly take.
  EXPECT_EQ(lift.HighestTangentLevel(), -1.7e308);
  lift.AddTangentLevel(-7.0);
  // -7.0005 is dropped as a near duplicate of -7, while -6.998 lies 0.002 away and is kept. Levels
  // stay in the order they were added.
  lift.AddTangentLevel(-7.0005);
  lift.AddTangentLevel(-6.998);
  lift.AddTangentLevel(-10.0);
  EXPECT_EQ(lift.TangentLevels, (std::vector<double>{-7.0, -6.998, -10.0}));
  EXPECT_EQ(lift.HighestTangentLevel(), -6.998);
}

TEST(SlipLiftTest, SwapGridsExchangesTheGrids) {
  const TSTGrid left{1, 2, 3, 4, 2, 3};
  const TSTGrid right{10, 20, 30, 40, 5, 6};
  TSTSlipLift lift;
  lift.SetLeftGrid(left);
  lift.SetRightGrid(right);
  lift.SwapGrids();
  EXPECT_EQ(lift.LeftGrid(), right);
  EXPECT_EQ(lift.RightGrid(), left);
}

// A grid reads back as it was set, except for counts outside 1..50, which are
// kept within them; both grids of a lift clamp on their own.
TEST(SlipGridTest, GridsReadBackWithCountsClamped) {
  TSTSlipCircle circle;
  // X count 60 clamps to 50 and y count 0 rises to 1, so the grid has 50 * 1 = 50 points.
  circle.SetGrid({1, 2, -3, 4, 60, 0});
  EXPECT_EQ(circle.Grid(), (TSTGrid{1, 2, -3, 4, 50, 1}));
  EXPECT_EQ(circle.GridPointCount(), 50);

  TSTSlipLift lift;
  lift.SetLeftGrid({1, 2, 3, 4, 5, 6});
  // Only the right grid's y count of 51 is clamped, to 50, which gives 7 * 50 = 350 points.
  lift.SetRightGrid({10, 20, 30, 40, 7, 51});
  EXPECT_EQ(lift.LeftGrid(), (TSTGrid{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(lift.RightGrid(), (TSTGrid{10, 20, 30, 40, 7, 50}));
  EXPECT_EQ(lift.LeftGridPointCount(), 30);
  EXPECT_EQ(lift.RightGridPointCount(), 350);
}

TEST(SlipGridTest, ShiftsAndInversion) {
  const TSTGrid grid{1, 3, -2, 2, 4, 5};
  // A shift moves both edges of one axis and leaves the counts alone; the x middle of 1 to 3 is 2.
  EXPECT_EQ(grid.ShiftedX(-1.5), (TSTGrid{-0.5, 1.5, -2, 2, 4, 5}));
  EXPECT_EQ(grid.ShiftedY(2), (TSTGrid{1, 3, 0, 4, 4, 5}));
  EXPECT_EQ(grid.XMiddle(), 2);
  EXPECT_FALSE(grid.IsInverted(0.0));
  // A grid counts as inverted when either axis runs backwards by more than the tolerance: x 1 to
  // 0.9 is 0.1 backwards and is inverted, while 1 to 0.99 is only 0.01 and is not.
  EXPECT_TRUE((TSTGrid{1, 0.9, 0, 1, 1, 1}).IsInverted(0.05));
  EXPECT_FALSE((TSTGrid{1, 0.99, 0, 1, 1, 1}).IsInverted(0.05));
  EXPECT_TRUE((TSTGrid{0, 1, 1, 0.9, 1, 1}).IsInverted(0.05));
}
