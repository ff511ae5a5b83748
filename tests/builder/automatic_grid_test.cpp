#include "builder/automatic_grid.h"

#include <gtest/gtest.h>

#include "builder/top_surface.h"
#include "slip_plane_fixture.h"
#include "soil/soil_list.h"

TEST(AutomaticGridTest, BishopGridFitsTheSlopeOneInThree) {
  // The crest end as reference X, and no reference (the first highest point):
  // both anchor the grid at the top of the slope.
  for (double referenceX : {20.0, TSTDGlobals::NoReferenceX}) {
    TSlipPlaneFixture f(SlopeOneInThree());
    ASSERT_TRUE(f.model.CreateAutomaticGrid(true, false, 0, referenceX, 20));
    const TSTSlipCircle& c = *f.model.FSlipCircle;
    EXPECT_PRED_FORMAT2(GridsEqual, c.Grid(), (TSTGrid{20, 35, 5.5, 15.5, 16, 11}));
    EXPECT_DOUBLE_EQ(c.TangentLineBottom, -5);
    EXPECT_DOUBLE_EQ(c.TangentLineTop, 0);
    EXPECT_EQ(c.TangentLineCount(), 11);
    EXPECT_FALSE(c.IsFixedPointUsed);
    EXPECT_EQ(f.model.FIsLastUpliftPointUsed, referenceX != TSTDGlobals::NoReferenceX);
  }
}

TEST(AutomaticGridTest, WithoutTangentLinesAndWithFixedPoint) {
  TSlipPlaneFixture f(SlopeOneInThree());
  ASSERT_TRUE(f.model.CreateAutomaticGrid(false, true, 0, 27.5, 20));
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  // The reference X is put into the surface: the crest of the search lies at (27.5, 2.5).
  EXPECT_DOUBLE_EQ(c.Grid().XLeft, 27.5);
  EXPECT_DOUBLE_EQ(c.Grid().YBottom, 3.0);
  EXPECT_EQ(c.TangentLineCount(), 0);
  EXPECT_DOUBLE_EQ(c.TangentLineBottom, -2.5);  // 2 x toe - crest
  EXPECT_DOUBLE_EQ(c.TangentLineTop, -2.5);
  EXPECT_TRUE(c.IsFixedPointUsed);
  EXPECT_DOUBLE_EQ(c.FixedPointX, 27.5);
  EXPECT_DOUBLE_EQ(c.FixedPointY, 2.5);
  EXPECT_DOUBLE_EQ(f.model.FLastUpliftPointX, 27.5);
}

TEST(AutomaticGridTest, SlopeWiderThanTheMaximumIsCutFromItsCrestSide) {
  struct Case {
    TGridPosition position;
    TLinePoints surface;
    double left, right;
  };
  for (const Case& c :
       {Case{TGridPosition::Right, {{0, 10}, {10, 10}, {70, 0}, {100, 0}}, 10, 30},
        Case{TGridPosition::Left, {{0, 0}, {30, 0}, {90, 10}, {100, 10}}, 70, 90}}) {
    TSlipPlaneFixture f({{{0, -10}, {100, -10}}, c.surface});
    f.UseGridPosition(c.position);
    ASSERT_TRUE(f.model.CreateAutomaticGrid(true, false, 0, TSTDGlobals::NoReferenceX, 20));
    EXPECT_DOUBLE_EQ(f.model.FSlipCircle->Grid().XLeft, c.left);
    EXPECT_DOUBLE_EQ(f.model.FSlipCircle->Grid().XRight, c.right);
    EXPECT_EQ(f.model.FSlipCircle->Grid().XCount, 21);
  }
}

TEST(AutomaticGridTest, UpliftVanGridsFitTheSlope) {
  TSlipPlaneFixture f(DikeOnSand());
  f.model.FModel->CalculationModel = TSTModelType::mtUpliftVan;
  ASSERT_TRUE(f.model.CreateAutomaticGrid(true, false, 1, TSTDGlobals::NoReferenceX, 20));
  EXPECT_EQ(f.model.FSlipCircle, nullptr);
  const TSTSlipLift& l = *f.model.FSlipLift;
  EXPECT_PRED_FORMAT2(GridsEqual, l.LeftGrid(), (TSTGrid{20, 40, 5.5, 17.5, 11, 7}));
  // Half as high, from half-way; its Y count round(7 / 2), ties to even.
  EXPECT_PRED_FORMAT2(GridsEqual, l.RightGrid(), (TSTGrid{30, 40, 5.5, 11.5, 6, 4}));
  EXPECT_TRUE(l.IsAutomaticTangents);
  EXPECT_EQ(l.TangentLevels, std::vector<double>{-5.0});  // the sand layer's top
}

TEST(AutomaticGridTest, SecondUpliftVanGridStaysInsideTheSurface) {
  // A 6 m slope at the end of the surface: the right grid (6 m wide, from the
  // slope's middle) is moved left to end 0.01 inside the surface.
  TSlipPlaneFixture f({{{0, -20}, {26, -20}}, {{0, -5}, {26, -5}}, {{0, 5}, {20, 5}, {26, -1}}});
  f.model.FModel->CalculationModel = TSTModelType::mtUpliftSpencer;
  ASSERT_TRUE(f.model.CreateAutomaticGrid(true, false, 0, TSTDGlobals::NoReferenceX, 20));
  EXPECT_NEAR(f.model.FSlipLift->RightGrid().XRight, 25.99, 1e-9);
  EXPECT_NEAR(f.model.FSlipLift->RightGrid().XLeft, 19.99, 1e-9);
  EXPECT_FALSE(f.model.FSlipLift->IsMultipleTangents);  // option 0, one tangent level
}

TEST(AutomaticGridTest, GridFailingItsCheckIsNotInstalled) {
  // Level ground searched right of its end: the grid has no room.
  TSlipPlaneFixture f({{{0, -10}, {100, -10}}, {{0, 0}, {100, 0}}});
  EXPECT_FALSE(f.model.CreateAutomaticGrid(true, false, 0, 100, 20));
  EXPECT_EQ(f.model.FSlipCircle, nullptr);
}

TEST(AutomaticGridTest, ModelWithOwnObjects) {
  auto model = TSTDGlobals::CreateWithOwnObjects();
  ASSERT_NE(model->FGeometry, nullptr);
  EXPECT_EQ(model->FGeometry->BoundaryCount(), -1);
  ASSERT_NE(model->FSoilList, nullptr);
  EXPECT_NE(model->FSoilList->Definition, nullptr);
  EXPECT_NE(model->FProjectSettings, nullptr);
  EXPECT_FALSE(model->FIsLastUpliftPointUsed);
}

TEST(TopSurfaceTest, VerticalStepsCollapseToTheirHigherLevel) {
  TSlipPlaneFixture f(
      {{{0, -10}, {30, -10}}, {{0, 2}, {10, 2}, {10, 6}, {20, 6}, {20, 1}, {30, 1}}});
  const TTopSurface profile = CollapsedTopSurface(f.geometry);
  ASSERT_EQ(profile.size(), 4u);
  EXPECT_DOUBLE_EQ(profile[1].X, 10);
  EXPECT_DOUBLE_EQ(profile[1].Z, 6);
  EXPECT_DOUBLE_EQ(profile[2].X, 20);
  EXPECT_DOUBLE_EQ(profile[2].Z, 6);
  EXPECT_DOUBLE_EQ(profile[3].Z, 1);
  // Levels outside the surface are those of its ends, never the open limit.
  EXPECT_DOUBLE_EQ(SurfaceLevelAt(f.geometry, -5), 2);
  EXPECT_DOUBLE_EQ(SurfaceLevelAt(f.geometry, 1e9), 1);
  // Highest and lowest points: ties go to the larger X.
  EXPECT_DOUBLE_EQ(HighestSurfacePoint(f.geometry).X, 20);
  EXPECT_DOUBLE_EQ(LowestSurfacePoint(f.geometry).X, 30);
}
