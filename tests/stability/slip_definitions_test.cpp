#include "stability/slip_definitions.h"

#include <gtest/gtest.h>

TEST(SlipCircleTest, CountSettersClampAndDeriveCounts) {
  struct Case {
    int value, gridExpected, tangentExpected;
  };
  for (const Case& c :
       {Case{-5, 1, 0}, Case{0, 1, 0}, Case{1, 1, 1}, Case{50, 50, 50}, Case{51, 50, 50}}) {
    TSTSlipCircle circle;
    circle.SetGridXCount(c.value);
    circle.SetGridYCount(c.value);
    circle.SetTangentLineCount(c.value);
    EXPECT_EQ(circle.GridXCount(), c.gridExpected) << c.value;
    EXPECT_EQ(circle.GridYCount(), c.gridExpected) << c.value;
    EXPECT_EQ(circle.TangentLineCount(), c.tangentExpected) << c.value;
  }

  TSTSlipCircle circle;
  EXPECT_EQ(circle.CircleCount(), 0);  // no tangent lines, no fixed point
  EXPECT_FALSE(circle.IsCircleCountValid());
  circle.IsFixedPointUsed = true;
  EXPECT_EQ(circle.CircleCount(), 1);
  circle.SetGridXCount(4);
  circle.SetGridYCount(5);
  circle.SetTangentLineCount(3);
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
  lift.SetLeftGridXCount(60);
  lift.SetLeftGridYCount(50);
  lift.SetRightGridXCount(0);
  lift.SetTangentLineCount(-1);
  EXPECT_EQ(lift.LeftGridXCount(), 50);
  EXPECT_EQ(lift.RightGridXCount(), 1);
  EXPECT_EQ(lift.TangentLineCount(), 0);
  EXPECT_EQ(lift.LeftGridPointCount(), 2500);
  EXPECT_TRUE(lift.IsLeftGridValid());
  lift.SetRightGridXCount(50);
  lift.SetRightGridYCount(50);
  lift.TangentLevels = {1, 2};
  // Large products must not overflow: 2500 * 2500 * 2 planes.
  EXPECT_EQ(lift.LiftPlaneCount(), 12500000);
  EXPECT_FALSE(lift.IsLiftPlaneCountValid());
  lift.TangentLevels.clear();
  EXPECT_EQ(lift.LiftPlaneCount(), 6250000);
  EXPECT_TRUE(lift.IsLiftPlaneCountValid());
}

TEST(SlipLiftTest, TangentLevelsIgnoreNearDuplicates) {
  TSTSlipLift lift;
  lift.TangentLevels.clear();
  EXPECT_EQ(lift.HighestTangentLevel(), -1.7e308);
  lift.AddTangentLevel(-7.0);
  lift.AddTangentLevel(-7.0005);
  lift.AddTangentLevel(-6.998);
  lift.AddTangentLevel(-10.0);
  EXPECT_EQ(lift.TangentLevels, (std::vector<double>{-7.0, -6.998, -10.0}));
  EXPECT_EQ(lift.HighestTangentLevel(), -6.998);
}

TEST(SlipLiftTest, SwapGridsExchangesEveryGridMember) {
  TSTSlipLift lift;
  lift.SetLeftGridXCount(2);
  lift.SetLeftGridYCount(3);
  lift.LeftGridXLeft = 1;
  lift.LeftGridXRight = 2;
  lift.LeftGridYBottom = 3;
  lift.LeftGridYTop = 4;
  lift.SetRightGridXCount(5);
  lift.SetRightGridYCount(6);
  lift.RightGridXLeft = 10;
  lift.RightGridXRight = 20;
  lift.RightGridYBottom = 30;
  lift.RightGridYTop = 40;
  lift.SwapGrids();
  EXPECT_EQ(lift.LeftGridXCount(), 5);
  EXPECT_EQ(lift.LeftGridYCount(), 6);
  EXPECT_EQ(lift.RightGridXCount(), 2);
  EXPECT_EQ(lift.RightGridYCount(), 3);
  EXPECT_EQ(lift.LeftGridXLeft, 10);
  EXPECT_EQ(lift.LeftGridXRight, 20);
  EXPECT_EQ(lift.LeftGridYBottom, 30);
  EXPECT_EQ(lift.LeftGridYTop, 40);
  EXPECT_EQ(lift.RightGridXLeft, 1);
  EXPECT_EQ(lift.RightGridXRight, 2);
  EXPECT_EQ(lift.RightGridYBottom, 3);
  EXPECT_EQ(lift.RightGridYTop, 4);
}

// A grid set as one value lands on the definition's own members, with its
// counts kept within their limits, and reads back as one value.
TEST(SlipGridTest, GridsAsOneValue) {
  TSTSlipCircle circle;
  circle.SetGrid({1, 2, -3, 4, 60, 0});
  EXPECT_EQ(circle.GridXLeft, 1);
  EXPECT_EQ(circle.GridYBottom, -3);
  EXPECT_EQ(circle.GridXCount(), 50);
  EXPECT_EQ(circle.GridYCount(), 1);
  const TSTGrid back = circle.Grid();
  EXPECT_EQ(back.XRight, 2);
  EXPECT_EQ(back.YTop, 4);
  EXPECT_EQ(back.PointCount(), 50);

  TSTSlipLift lift;
  lift.SetLeftGrid({1, 2, 3, 4, 5, 6});
  lift.SetRightGrid({10, 20, 30, 40, 7, 8});
  EXPECT_EQ(lift.LeftGridYTop, 4);
  EXPECT_EQ(lift.RightGridXLeft, 10);
  EXPECT_EQ(lift.RightGridYCount(), 8);
  EXPECT_EQ(lift.LeftGrid().XCount, 5);
  EXPECT_EQ(lift.RightGrid().YBottom, 30);
  EXPECT_EQ(lift.LeftGridPointCount(), 30);
  EXPECT_EQ(lift.RightGridPointCount(), 56);
}

TEST(SlipSpencerTest, HoldsAtMostOneHundredPoints) {
  TSTSlipSpencer plane;
  EXPECT_EQ(plane.Point(1), nullptr);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(plane.AddPoint({double(i), -double(i)}));
  EXPECT_FALSE(plane.AddPoint({1000, 1000}));
  EXPECT_EQ(plane.Count(), 100);
  EXPECT_EQ(plane.Point(100)->X, 99);
  EXPECT_EQ(plane.Point(0), nullptr);
  EXPECT_EQ(plane.Point(101), nullptr);
}
