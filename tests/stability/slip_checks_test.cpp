// The slip plane definitions checked against a geometry, and the tangent
// levels taken from it.
#include <gtest/gtest.h>

#include "stability/slip_definitions.h"
#include "stability/stability_test_support.h"

namespace {

// A circle definition that fits a geometry from x 0 to 100 with its surface at -12.
TSTSlipCircle ValidCircle() {
  TSTSlipCircle circle;
  circle.GridXLeft = 10;
  circle.GridXRight = 20;
  circle.GridYBottom = 0;
  circle.GridYTop = 5;
  circle.SetGridXCount(5);
  circle.SetGridYCount(5);
  circle.SetTangentLineCount(3);
  circle.TangentLineTop = -13;
  circle.TangentLineBottom = -19;
  return circle;
}

TSTSlipLift ValidLift() {
  TSTSlipLift lift;
  lift.LeftGridXLeft = 10;
  lift.LeftGridXRight = 20;
  lift.LeftGridYBottom = 0;
  lift.LeftGridYTop = 5;
  lift.RightGridXLeft = 40;
  lift.RightGridXRight = 50;
  lift.RightGridYBottom = 0;
  lift.RightGridYTop = 5;
  lift.TangentLevels = {-19, -15};
  return lift;
}

}  // namespace

TEST(SlipCircleCheckTest, ValidDefinitionGivesNoReport) {
  auto geometry = LayeredGeometry(4);
  EXPECT_EQ(ValidCircle().CheckDefinition(*geometry), "");
}

TEST(SlipCircleCheckTest, SingleTangentLineToleratesTinyDifferences) {
  auto geometry = LayeredGeometry(4);
  TSTSlipCircle circle = ValidCircle();
  circle.SetTangentLineCount(1);
  circle.TangentLineBottom = -15;
  circle.TangentLineTop = -15.00005;
  EXPECT_EQ(circle.CheckDefinition(*geometry), "");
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
  circle.GridXLeft = -5;          // left of the geometry and right of GridXRight
  circle.GridXRight = -6;
  EXPECT_EQ(circle.CheckDefinition(*geometry),
            "ERRORS IN SLIP CIRCLE DEFINITION\r"
            "Number of slip circles (0) is outside its limits (1 - 10000000)\r"
            "X and/or Y co-ordinates of the grid are incorrect (Xleft>Xright; Ybottom>Ytop)\r"
            "(At least one of) the X co-ordinates of the grid are defined outside the geometry "
            "limits\r");

  circle = ValidCircle();
  circle.GridYBottom = -14;  // the top tangent line lies within the grid
  circle.GridYTop = -10;
  circle.IsFixedPointUsed = true;
  circle.FixedPointX = 50;
  circle.FixedPointY = -11.9;  // above the surface
  EXPECT_EQ(circle.CheckDefinition(*geometry),
            "ERRORS IN SLIP CIRCLE DEFINITION\r"
            "(At least one of) the tangent lines are above or within the defined grid\r"
            "The fixed point is defined outside the geometry\r");
  circle.FixedPointY = -12;
  EXPECT_EQ(circle.CheckDefinition(*geometry).find("fixed point"), std::string::npos);
}

TEST(SlipLiftCheckTest, ValidAndFaultyDefinitions) {
  auto geometry = LayeredGeometry(4);
  TSTSlipLift lift = ValidLift();
  EXPECT_EQ(lift.CheckDefinition(*geometry), "");

  lift.TangentLevels = {-15, -19, 1};
  lift.RightGridXRight = 101;
  EXPECT_EQ(lift.CheckDefinition(*geometry),
            "ERRORS IN SLIP PLANE DEFINITION\r"
            "(At least one of) the X co-ordinates of the grid are defined outside the geometry "
            "limits\r"
            "(At least one of) the tangent lines are above or within the defined grid\r");
  lift.TangentLevels = {-11, -15};
  lift.RightGridXRight = 50;
  for (auto setCount : {&TSTSlipLift::SetLeftGridXCount, &TSTSlipLift::SetLeftGridYCount,
                        &TSTSlipLift::SetRightGridXCount, &TSTSlipLift::SetRightGridYCount})
    (lift.*setCount)(50);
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
  EXPECT_EQ(lift.CheckDefinition(*geometry), "");
  EXPECT_EQ(lift.LeftGridXLeft, 10);
  EXPECT_EQ(lift.RightGridXRight, 50);
}

TEST(SlipLiftTangentsTest, EvenlySpacedLevels) {
  auto geometry = LayeredGeometry(2);
  TSTSlipLift lift;
  lift.SetTangentLineCount(3);
  lift.TangentLineBottom = -10;
  lift.TangentLineTop = -4;
  lift.ComputeTangentLevels(*geometry);
  EXPECT_EQ(lift.TangentLevels, (std::vector<double>{-10, -7, -4}));
  EXPECT_TRUE(lift.IsMultipleTangents);
  lift.AddTangentLevel(-7.0005);
  EXPECT_EQ(lift.TangentLevels.size(), 3u);

  lift.SetTangentLineCount(1);
  lift.ComputeTangentLevels(*geometry);
  EXPECT_EQ(lift.TangentLevels, std::vector<double>{-4});
  EXPECT_TRUE(lift.IsMultipleTangents);  // never cleared here
}

TEST(SlipLiftTangentsTest, AutomaticLevelsFromTheInnerBoundaries) {
  struct Case {
    std::vector<double> boundaries;
    std::vector<double> levels;
  };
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
