// The slip plane definitions checked against a geometry, and the tangent
// levels taken from it.
#include <gtest/gtest.h>

#include <optional>

#include "stability/slip_definitions.h"
#include "stability/stability_test_support.h"

namespace {

// A circle definition that fits a geometry from x 0 to 100 with its surface at -12.
TSTSlipCircle ValidCircle() {
  // The grid's x range 10 to 20 lies inside the geometry's 0 to 100, and its y range 0 to 5 lies
  // above both tangent lines; with three lines the bottom -19 must lie below the top -13, which
  // also keeps them under the surface at -12.
  TSTSlipCircle circle;
  circle.SetGrid({10, 20, 0, 5, 5, 5});
  circle.SetTangentLineCount(3);
  circle.TangentLineTop = -13;
  circle.TangentLineBottom = -19;
  return circle;
}

// One point per grid and two tangent levels give 1 * 1 * 2 = 2 lift planes, well inside 1 to
// 10000000; both levels lie below the grids' bottom at 0.
TSTSlipLift ValidLift() {
  TSTSlipLift lift;
  lift.SetLeftGrid({10, 20, 0, 5, 1, 1});
  lift.SetRightGrid({40, 50, 0, 5, 1, 1});
  lift.TangentLevels = {-19, -15};
  return lift;
}

}  // namespace

TEST(SlipCircleCheckTest, ValidDefinitionGivesNoReport) {
  // Four layers give boundaries at -20, -18, -16, -14 and -12, so the surface is at -12.
  auto geometry = LayeredGeometry(4);
  EXPECT_EQ(ValidCircle().CheckDefinition(*geometry), std::nullopt);
}

TEST(SlipCircleCheckTest, SingleTangentLineToleratesTinyDifferences) {
  auto geometry = LayeredGeometry(4);
  TSTSlipCircle circle = ValidCircle();
  circle.SetTangentLineCount(1);
  circle.TangentLineBottom = -15;
  // With one tangent line the two levels must match only within a small tolerance: a gap of
  // 0.00005 passes here, while the 0.0002 below is reported.
  circle.TangentLineTop = -15.00005;
  EXPECT_EQ(circle.CheckDefinition(*geometry), std::nullopt);
  circle.TangentLineTop = -15.0002;
  EXPECT_EQ(circle.CheckDefinition(*geometry),
            "ERRORS IN SLIP CIRCLE DEFINITION\r"
            "Y co-ordinates of tangent lines are incorrect (Ybottom > Ytop \r"
            "or if only one tangent line is chosen, Ybottom must be equal to Ytop)\r");
}

TEST(SlipCircleCheckTest, EveryFaultIsReportedInOrder) {
  auto geometry = LayeredGeometry(4);
  TSTSlipCircle circle = ValidCircle();
  circle.SetTangentLineCount(0);  // no circles without a fixed point
  // Left of the geometry, and its left edge right of its right one.
  circle.SetGrid({-5, -6, 0, 5, 5, 5});
  // Faults come in a fixed order: circle count, grid order, then grid against geometry. Here x -5
  // to -6 is reversed, which gives the second fault, and lies below 0, which gives the third.
  EXPECT_EQ(circle.CheckDefinition(*geometry),
            "ERRORS IN SLIP CIRCLE DEFINITION\r"
            "Number of slip circles (0) is outside its limits (1 - 10000000)\r"
            "X and/or Y co-ordinates of the grid are incorrect (Xleft>Xright; Ybottom>Ytop)\r"
            "(At least one of) the X co-ordinates of the grid are defined outside the geometry "
            "limits\r");

  circle = ValidCircle();
  // The grid now reaches down to -14, so the top tangent line at -13 falls inside it.
  circle.SetGrid({10, 20, -14, -10, 5, 5});  // the top tangent line lies within the grid
  circle.IsFixedPointUsed = true;
  circle.FixedPointX = 50;
  circle.FixedPointY = -11.9;  // above the surface
  EXPECT_EQ(circle.CheckDefinition(*geometry),
            "ERRORS IN SLIP CIRCLE DEFINITION\r"
            "(At least one of) the tangent lines are above or within the defined grid\r"
            "The fixed point is defined outside the geometry\r");
  // A fixed point exactly on the surface counts as inside, so no fixed-point message remains.
  circle.FixedPointY = -12;
  EXPECT_EQ(circle.CheckDefinition(*geometry).value_or("").find("fixed point"), std::string::npos);
}

TEST(SlipLiftCheckTest, ValidAndFaultyDefinitions) {
  auto geometry = LayeredGeometry(4);
  TSTSlipLift lift = ValidLift();
  EXPECT_EQ(lift.CheckDefinition(*geometry), std::nullopt);

  // Level 1 lies above the grids' bottom at 0, and the right grid's x edge at 101 passes the
  // geometry's 100. The geometry message comes before the tangent one, and the unsorted levels
  // -15, -19 raise no fault of their own.
  lift.TangentLevels = {-15, -19, 1};
  lift.SetRightGrid({40, 101, 0, 5, 1, 1});
  EXPECT_EQ(lift.CheckDefinition(*geometry),
            "ERRORS IN SLIP PLANE DEFINITION\r"
            "(At least one of) the X co-ordinates of the grid are defined outside the geometry "
            "limits\r"
            "(At least one of) the tangent lines are above or within the defined grid\r");
  // 50 by 50 points per grid give 2500 * 2500 * 2 = 12500000 planes, over the limit. With the
  // level -11 above the surface at -12, the tangent-line Y message is also reported.
  lift.TangentLevels = {-11, -15};
  lift.SetLeftGrid({10, 20, 0, 5, 50, 50});
  lift.SetRightGrid({40, 50, 0, 5, 50, 50});
  EXPECT_EQ(lift.CheckDefinition(*geometry),
            "ERRORS IN SLIP PLANE DEFINITION\r"
            "Number of lift planes (12500000) is outside its limits (1 - 10000000)\r"
            "Y co-ordinates of tangent lines are incorrect (Ybottom > Ytop \r"
            "or if only one tangent line is chosen, Ybottom must be equal to Ytop)\r");
}

TEST(SlipLiftCheckTest, GridsAreSwappedBeforeTheGeometryTest) {
  auto geometry = LayeredGeometry(4);
  TSTSlipLift lift = ValidLift();
  lift.SwapGrids();  // the right grid now lies left of the left one
  // The check passes only because it swaps grids that lie right to left, and the grids read back
  // in their original places afterwards.
  EXPECT_EQ(lift.CheckDefinition(*geometry), std::nullopt);
  EXPECT_EQ(lift.LeftGrid(), ValidLift().LeftGrid());
  EXPECT_EQ(lift.RightGrid(), ValidLift().RightGrid());
}

TEST(SlipLiftTangentsTest, EvenlySpacedLevels) {
  auto geometry = LayeredGeometry(2);
  TSTSlipLift lift;
  lift.SetTangentLineCount(3);
  lift.TangentLineBottom = -10;
  lift.TangentLineTop = -4;
  // Three lines from -10 to -4 are spaced (-4 - -10) / 2 = 3 apart, which gives -10, -7, -4.
  lift.ComputeTangentLevels(*geometry);
  EXPECT_EQ(lift.TangentLevels, (std::vector<double>{-10, -7, -4}));
  EXPECT_TRUE(lift.IsMultipleTangents);
  // -7.0005 lies within the duplicate tolerance of -7, so the list keeps three levels.
  lift.AddTangentLevel(-7.0005);
  EXPECT_EQ(lift.TangentLevels.size(), 3u);

  lift.SetTangentLineCount(1);
  // With one tangent line only the top level -4 is kept.
  lift.ComputeTangentLevels(*geometry);
  EXPECT_EQ(lift.TangentLevels, std::vector<double>{-4});
  EXPECT_TRUE(lift.IsMultipleTangents);  // never cleared here
}

TEST(SlipLiftTangentsTest, AutomaticLevelsFromTheInnerBoundaries) {
  struct Case {
    std::vector<double> boundaries;
    std::vector<double> levels;
  };
  // Automatic levels come from the inner boundaries only, without the bottom and the top.
  // Near-equal levels collapse into one, and an inner boundary on the bottom level gives no level.
  // With no level left the list falls back to the single level 0.
  for (const Case& c : {Case{{-20, -18, -16, -14, -12}, {-18, -16, -14}},
                        Case{{-20, -15, -15.0004, -15.0008, -10}, {-15}},
                        Case{{-20, -20, -10}, {0.0}}, Case{{-20, -10}, {0.0}}}) {
    auto geometry = LayeredGeometryAt(c.boundaries);
    TSTSlipLift lift = ValidLift();
    lift.IsAutomaticTangents = true;
    lift.ComputeTangentLevels(*geometry);
    EXPECT_EQ(lift.TangentLevels, c.levels) << c.boundaries.size();
    EXPECT_EQ(lift.IsMultipleTangents, c.levels.size() > 1);
  }
}
