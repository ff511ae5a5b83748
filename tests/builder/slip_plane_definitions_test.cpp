/*
 * Tests how slip-plane definitions are built from the settings and a geometry. Each test builds a
 * fresh TSlipPlaneFixture from a geometry (SlopeOneInThree, DikeOnSand or lines given inline),
 * changes its settings (grid size determination, characteristic points, zones, grid position,
 * search method, PL3 layer) and calls CreateSlipPlaneDefinitions on the settings and the model.
 * The result is read from the model's FSlipCircle for Bishop cases and from its FSlipLift for
 * Uplift-Van cases, comparing grids, tangent line ranges and counts. DikeTopReference and
 * GeometryLayerOfPL3Layer are also called directly, and expected failures are compared by the text
 * that ErrorMessage returns.
 */
#include "builder/slip_plane_definitions.h"

#include <gtest/gtest.h>

#include <optional>

#include "builder/tangent_lines.h"
#include "geometry/geometry_1d.h"
#include "slip_plane_fixture.h"

namespace {

// Changes only the grid size determination; every other field of the slip circle definition keeps
// the fixture's value.
void UseGridSize(TSlipPlaneFixture& f, TGridSizeDetermination size) {
  f.settings.SlipCircleDefinition.GridSizeDetermination = size;
}

// The Uplift-Van case of the dike on sand: automatic grids, the polder toe at
// (40, -1), the sand layer (2D layer 1) as bottom sand layer.
void PrepareUpliftVan(TSlipPlaneFixture& f) {
  // The model type is set in both the settings and the model, so both report Uplift-Van.
  f.UseCalculationModel(TCalculationModel::UpliftVan, TSTModelType::mtUpliftVan);
  UseGridSize(f, TGridSizeDetermination::Automatic);
  f.SetCharacteristicPoint(TCharacteristicPointType::DikeToeAtPolder, 40, -1);
  // The right grid ends at this X: the automatic right grid spans 50 to 60, and a specified 3 m
  // grid starts at 57.
  f.settings.SlipCircleDefinition.XCoordinateLastUpliftPoint = 60;
  f.settings.Profile = nullptr;  // a 2D geometry
  // A 2D layer index counted from the bottom, which is the sand layer of DikeOnSand.
  f.settings.PL3Layer = 1;
}

}  // namespace

// Grid fields in brace order are XLeft, XRight, YBottom, YTop, XCount, YCount. The expected width
// 18.75 and height 12.5 are 15 and 10 times 1.25.
TEST(BishopGridTest, AutomaticGridIsEnlargedByAQuarter) {
  TSlipPlaneFixture f(SlopeOneInThree());
  UseGridSize(f, TGridSizeDetermination::Automatic);
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  EXPECT_PRED_FORMAT2(GridsEqual, c.Grid(), (TSTGrid{20, 38.75, 5.5, 18, 20, 14}));
  EXPECT_DOUBLE_EQ(c.TangentLineBottom, -5);
  EXPECT_EQ(c.TangentLineCount(), 11);
}

TEST(BishopGridTest, TangentLinesReachTheMinimalCircleDepth) {
  // Under the grid's middle (X 27.5) the surface lies at 2.5; 10 m deeper is
  // -7.5: six more lines at the spacing 5/11 reach below it.
  TSlipPlaneFixture f(SlopeOneInThree());
  UseGridSize(f, TGridSizeDetermination::Automatic);
  f.settings.MinimalCircleDepth = 10;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  // 11 lines reach only -5. Five more at 5/11 reach about -7.27, still above -7.5, and the sixth
  // reaches about -7.73, so the count is 11 + 6.
  EXPECT_EQ(f.model.FSlipCircle->TangentLineCount(), 17);
  EXPECT_NEAR(f.model.FSlipCircle->TangentLineBottom, -5 - 6 * 5.0 / 11, 1e-9);
  // Only the bottom moves down; the top stays where the 11-line set put it.
  EXPECT_DOUBLE_EQ(f.model.FSlipCircle->TangentLineTop, 0);
}

// With counts of 5 and distances of 1 the grid runs from 20 to 25 in X and from 5 to 10 in Y.
TEST(BishopGridTest, SpecifiedGridIsCountTimesDistance) {
  TSlipPlaneFixture f(SlopeOneInThree());
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.GridSizeDetermination = TGridSizeDetermination::Specified;
  d.BishopGridHorizontalPointCount = 5;
  d.BishopGridHorizontalPointDistance = 1;
  d.BishopGridVerticalPointCount = 5;
  d.BishopGridVerticalPointDistance = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  EXPECT_PRED_FORMAT2(GridsEqual, c.Grid(), (TSTGrid{20, 25, 5, 10, 5, 5}));
  EXPECT_EQ(c.TangentLineCount(), 11);  // those of the automatic grid
}

// The Right position moves the left edge and the Left position moves the right edge, each to (15 +
// 20) / 2 = 17.5.
TEST(BishopGridTest, BothDikeTopsPutTheCrestSideEdgeOnTheirMean) {
  struct Case {
    TGridPosition position;
    bool leftEdge;
  };
  for (const Case& c : {Case{TGridPosition::Right, true}, Case{TGridPosition::Left, false}}) {
    TSlipPlaneFixture f(SlopeOneInThree());
    UseGridSize(f, TGridSizeDetermination::Automatic);
    f.UseGridPosition(c.position);
    f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtRiver, 15, 5);
    f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtPolder, 20, 5);
    CreateSlipPlaneDefinitions(f.settings, f.model);
    const TSTSlipCircle& circle = *f.model.FSlipCircle;
    EXPECT_DOUBLE_EQ(c.leftEdge ? circle.Grid().XLeft : circle.Grid().XRight, 17.5);
    // The moved edge must not pass the opposite edge, which would turn the grid inside out.
    EXPECT_LT(circle.Grid().XLeft, circle.Grid().XRight);
  }
}

TEST(BishopGridTest, GridIsClampedToTheGeometry) {
  // The dike top X of the zones lies beyond the geometry: the grid starts
  // there and ends at the geometry's right limit; its level is the surface's
  // at that limit, not the open limit of a level read outside.
  TSlipPlaneFixture f(SlopeOneInThree());
  f.settings.ZonesType = TZonesType::ZoneAreas;
  f.settings.ZoneAreas.XCoordinateDikeTopAtPolder = 120;
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.GridSizeDetermination = TGridSizeDetermination::Specified;
  d.BishopGridHorizontalPointCount = 5;
  d.BishopGridHorizontalPointDistance = 1;
  d.BishopGridVerticalPointCount = 5;
  d.BishopGridVerticalPointDistance = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  EXPECT_DOUBLE_EQ(c.Grid().XRight, 50);
  // YBottom is the surface level at X 50, and YTop adds the specified 5 points times 1 m.
  EXPECT_DOUBLE_EQ(c.Grid().YBottom, 0);
  EXPECT_DOUBLE_EQ(c.Grid().YTop, 5);
}

TEST(BishopGridTest, SpecifiedGridAfterAFailedAutomaticGridCreatesItsDefinition) {
  // Level ground gives no automatic grid; the specified grid is still made,
  // with one tangent line at the minimal circle depth.
  TSlipPlaneFixture f({{{0, -10}, {100, -10}}, {{0, 0}, {100, 0}}});
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.GridSizeDetermination = TGridSizeDetermination::Specified;
  d.BishopGridHorizontalPointCount = 5;
  d.BishopGridVerticalPointCount = 4;
  f.settings.MinimalCircleDepth = 1.5;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  // Stops the test here rather than dereferencing a missing circle below.
  ASSERT_NE(f.model.FSlipCircle, nullptr);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  EXPECT_EQ(c.Grid().XCount, 5);
  EXPECT_EQ(c.Grid().YCount, 4);
  EXPECT_EQ(c.TangentLineCount(), 1);
  // A single line at the surface level 0 minus the minimal circle depth of 1.5.
  EXPECT_DOUBLE_EQ(c.TangentLineBottom, -1.5);
  EXPECT_DOUBLE_EQ(c.TangentLineTop, -1.5);
  // An empty optional means the definition passes its own check against the fixture's geometry.
  EXPECT_EQ(c.CheckDefinition(f.geometry), std::nullopt);
}

TEST(BishopGridTest, AutomaticGridThatFailedLeavesOneCentreOnTheCrest) {
  // Level ground at 3 has no slope to place an automatic grid on, so creation falls back to a
  // single centre.
  TSlipPlaneFixture f({{{0, -10}, {100, -10}}, {{0, 3}, {100, 3}}});
  UseGridSize(f, TGridSizeDetermination::Automatic);
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  EXPECT_EQ(c.Grid().XCount, 1);
  EXPECT_EQ(c.Grid().YCount, 1);
  EXPECT_DOUBLE_EQ(c.Grid().XLeft, 100);  // the highest point furthest right
  EXPECT_DOUBLE_EQ(c.Grid().YBottom, 3);
}

// Each case prepares the fixture and gives the expected reference X and whether it counts as
// shifted.
TEST(DikeTopReferenceTest, FromDikeTopsZonesOrTheHighestPoint) {
  struct Case {
    const char* name;
    std::function<void(TSlipPlaneFixture&)> prepare;
    double x;
    bool shifted;
  };
  const std::vector<Case> cases{
      {"both dike top points",
       [](TSlipPlaneFixture& f) {
         // With both points present the reference is their mean, (12 + 19) / 2 = 15.5, marked as
         // shifted.
         f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtRiver, 12, 5);
         f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtPolder, 19, 5);
       },
       15.5, true},
      {"one dike top point only",
       [](TSlipPlaneFixture& f) {
         f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtPolder, 19, 5);
       },
       20, false},
      {"zone areas, right",
       [](TSlipPlaneFixture& f) {
         f.settings.ZonesType = TZonesType::ZoneAreas;
         f.settings.ZoneAreas.XCoordinateDikeTopAtRiver = 11;
       },
       0, false},
      {"a polder dike top X, left",
       [](TSlipPlaneFixture& f) {
         f.UseGridPosition(TGridPosition::Left);
         f.settings.ZoneAreas.XCoordinateDikeTopAtPolder = 0.0002;
         f.settings.ZoneAreas.XCoordinateDikeTopAtRiver = 11;
       },
       11, false},
      {"dike top X values below 0.0001",
       [](TSlipPlaneFixture& f) { f.settings.ZoneAreas.XCoordinateDikeTopAtPolder = 0.00005; }, 20,
       false},
  };
  // Each case uses a fresh fixture, so settings from one case never carry into the next.
  for (const Case& c : cases) {
    TSlipPlaneFixture f(SlopeOneInThree());
    c.prepare(f);
    const TDikeTopReference reference = DikeTopReference(f.settings, f.geometry);
    EXPECT_DOUBLE_EQ(reference.X, c.x) << c.name;
    EXPECT_EQ(reference.IsShifted, c.shifted) << c.name;
  }
}

// Each row pairs a calculation model and search method with whether a slip circle, a slip lift or
// neither is expected.
TEST(SlipPlaneDefinitionsTest, OnlyBishopAndUpliftVanModelsGetOne) {
  struct Case {
    TCalculationModel model;
    std::uint8_t searchMethod;
    bool circle, lift;
  };
  // The two Bishop rows differ only in search method: method 1 gives a circle and method 2 gives
  // none.
  for (const Case& c : {Case{TCalculationModel::Fellenius, 0, false, false},
                        Case{TCalculationModel::Spencer, 1, false, false},
                        Case{TCalculationModel::Bishop, 2, false, false},
                        Case{TCalculationModel::BishopRandomField, 0, true, false},
                        Case{TCalculationModel::Bishop, 1, true, false},
                        Case{TCalculationModel::UpliftVan, 1, false, true}}) {
    TSlipPlaneFixture f(DikeOnSand());
    f.settings.CalculationModel = c.model;
    f.model.FCalculationOptions->SearchMethod = c.searchMethod;
    CreateSlipPlaneDefinitions(f.settings, f.model);
    // The streamed model number identifies the failing row in the test output.
    EXPECT_EQ(f.model.FSlipCircle != nullptr, c.circle) << static_cast<int>(c.model);
    EXPECT_EQ(f.model.FSlipLift != nullptr, c.lift) << static_cast<int>(c.model);
  }
}

TEST(GeneticAreaTest, AreasInlandOfTheHighestPoint) {
  TSlipPlaneFixture f(DikeOnSand());
  // Search method 1 is the one this test exercises; the expected grid is the genetic search area.
  f.model.FCalculationOptions->SearchMethod = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipCircle& c = *f.model.FSlipCircle;
  // From one metre above the polder level.
  EXPECT_PRED_FORMAT2(GridsEqual, c.Grid(), (TSTGrid{20, 40, 0, 30, 10, 10}));
  EXPECT_DOUBLE_EQ(c.TangentLineTop, -0.1);
  EXPECT_DOUBLE_EQ(c.TangentLineBottom, -6);  // a metre below the first boundary
  // Two lines, from -0.1 down to -6.
  EXPECT_EQ(c.TangentLineCount(), 2);

  // A second fixture with the same search method but the Uplift-Van model; only the settings'
  // model is changed here.
  TSlipPlaneFixture u(DikeOnSand());
  u.settings.CalculationModel = TCalculationModel::UpliftVan;
  u.model.FCalculationOptions->SearchMethod = 1;
  CreateSlipPlaneDefinitions(u.settings, u.model);
  const TSTSlipLift& l = *u.model.FSlipLift;
  EXPECT_DOUBLE_EQ(l.LeftGrid().XRight, 50);
  // For this search method the right grid is a copy of the left one.
  EXPECT_EQ(l.RightGrid(), l.LeftGrid());
  EXPECT_EQ(l.RightGrid().XCount, 10);
  EXPECT_EQ(l.RightGrid().YCount, 10);
  EXPECT_DOUBLE_EQ(l.TangentLineBottom, -6);
  EXPECT_EQ(l.TangentLineCount(), 2);
}

TEST(UpliftVanGridTest, RightGridStartsFromThePolderToe) {
  TSlipPlaneFixture f(DikeOnSand());
  PrepareUpliftVan(f);
  // With automatic sizing this count is not kept: the expected right grid has 6 columns.
  f.settings.SlipCircleDefinition.UpliftVanRightGridHorizontalPointCount = 4;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipLift& l = *f.model.FSlipLift;
  EXPECT_PRED_FORMAT2(GridsEqual, l.RightGrid(), (TSTGrid{50, 60, -0.8, 3.2, 6, 3}));
  EXPECT_TRUE(l.IsAutomaticTangents);
  // Automatic tangents give a single level, -5.
  EXPECT_EQ(l.TangentLevels, std::vector<double>{-5.0});
  EXPECT_DOUBLE_EQ(l.LeftGrid().YBottom, 5.5);  // above the tangent level already
}

TEST(UpliftVanGridTest, SpecifiedTangentLinesRaiseTheGridsAboveThem) {
  // At the left grid's middle (X 30) the surface lies at 2: levels every metre
  // from a metre under the sand's top (-6) up to 2; the right grid is raised
  // from -0.8 to 2.
  TSlipPlaneFixture f(DikeOnSand());
  PrepareUpliftVan(f);
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.UpliftVanTangentLinesDefinition = TTangentLinesDefinition::Specified;
  d.UpliftVanTangentLinesDistance = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipLift& l = *f.model.FSlipLift;
  EXPECT_FALSE(l.IsAutomaticTangents);
  EXPECT_DOUBLE_EQ(l.TangentLineBottom, -6);
  EXPECT_DOUBLE_EQ(l.TangentLineTop, 2);
  // Levels from -6 to 2 one metre apart: -6, -5, ..., 2 makes 9.
  EXPECT_EQ(l.TangentLineCount(), 9);
  EXPECT_EQ(l.TangentLevels.size(), 9u);
  // The right grid's bottom is raised to the highest tangent level, 2, and its 4 m height moves up
  // with it to 6.
  EXPECT_DOUBLE_EQ(l.RightGrid().YBottom, 2);
  EXPECT_DOUBLE_EQ(l.RightGrid().YTop, 6);
  EXPECT_DOUBLE_EQ(l.LeftGrid().YBottom, 5.5);
}

TEST(UpliftVanGridTest, SpecifiedLeftGridIsCountMinusOneTimesDistance) {
  // No automatic grid runs: the definition is created for the specified one.
  TSlipPlaneFixture f(DikeOnSand());
  PrepareUpliftVan(f);
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.GridSizeDetermination = TGridSizeDetermination::Specified;
  d.UpliftVanLeftGridHorizontalPointCount = 5;
  d.UpliftVanLeftGridHorizontalPointDistance = 2;
  d.UpliftVanLeftGridVerticalPointCount = 3;
  d.UpliftVanLeftGridVerticalPointDistance = 1;
  d.UpliftVanRightGridHorizontalPointCount = 4;
  d.UpliftVanRightGridHorizontalPointDistance = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipLift& l = *f.model.FSlipLift;
  // XRight 28 is 20 + (5 - 1) * 2, and YTop 7 is 5 + (3 - 1) * 1: one interval fewer than the
  // point count.
  EXPECT_PRED_FORMAT2(GridsEqual, l.LeftGrid(), (TSTGrid{20, 28, 5, 7, 5, 3}));
  // Specified sizes keep the document's right grid: 3 m ending at the last uplift point.
  EXPECT_DOUBLE_EQ(l.RightGrid().XLeft, 57);
  EXPECT_EQ(l.RightGrid().XCount, 4);
}

TEST(UpliftVanGridTest, BothDikeTopsShiftBothGrids) {
  TSlipPlaneFixture f(DikeOnSand());
  PrepareUpliftVan(f);
  f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtRiver, 14, 5);
  f.SetCharacteristicPoint(TCharacteristicPointType::DikeTopAtPolder, 20, 5);
  CreateSlipPlaneDefinitions(f.settings, f.model);
  // The left grid starts at the mean of the two dike tops, (14 + 20) / 2 = 17.
  EXPECT_DOUBLE_EQ(f.model.FSlipLift->LeftGrid().XLeft, 17);
}

TEST(UpliftVanGridTest, BottomSandLayerTouchingTheSurfaceStopsAtLayerOne) {
  // The only layer is the sand layer and its top is the surface: the search
  // for a layer below stops at layer 1, whose top is then the surface.
  TSlipPlaneFixture f(SlopeOneInThree());
  PrepareUpliftVan(f);
  f.SetCharacteristicPoint(TCharacteristicPointType::DikeToeAtPolder, 35, 0);
  TSlipCircleDefinition& d = f.settings.SlipCircleDefinition;
  d.UpliftVanTangentLinesDefinition = TTangentLinesDefinition::Specified;
  d.UpliftVanTangentLinesDistance = 1;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  const TSTSlipLift& l = *f.model.FSlipLift;  // left grid 20..35: middle 27.5 at level 2.5
  // One metre below the surface level 2.5 at the grid's middle, so a 1 m spacing gives two lines.
  EXPECT_DOUBLE_EQ(l.TangentLineBottom, 1.5);
  EXPECT_DOUBLE_EQ(l.TangentLineTop, 2.5);
  EXPECT_EQ(l.TangentLineCount(), 2);
}

TEST(UpliftVanGridTest, AutomaticGridThatFailedGetsTheMinimumSizes) {
  // The reference X (zones) lies at the foot of a rising slope whose layer
  // boundary rises above the grid: the automatic definition fails its check.
  const std::vector<TLinePoints> risingSlope{{{0, -20}, {100, -20}},
                                             {{0, -1}, {20, -1}, {40, 9}, {100, 9}},
                                             {{0, 0}, {20, 0}, {40, 10}, {100, 10}}};
  // A separate probe confirms that the automatic grid fails on this geometry, so the rest of the
  // test exercises the fallback and not a lucky success.
  TSlipPlaneFixture probe(risingSlope);
  probe.model.FModel->CalculationModel = TSTModelType::mtUpliftVan;
  ASSERT_FALSE(probe.model.CreateAutomaticGrid(true, false, 1, 10, 20));

  TSlipPlaneFixture f(risingSlope);
  PrepareUpliftVan(f);
  f.settings.ZonesType = TZonesType::ZoneAreas;
  f.settings.ZoneAreas.XCoordinateDikeTopAtPolder = 10;
  CreateSlipPlaneDefinitions(f.settings, f.model);
  // Stops before dereferencing if no lift was made at all.
  ASSERT_NE(f.model.FSlipLift, nullptr);
  const TSTSlipLift& l = *f.model.FSlipLift;
  // The fallback grid is at least 2 m wide and 2 m high with 3 by 3 points.
  EXPECT_GE(l.LeftGrid().XRight - l.LeftGrid().XLeft, 2.0);
  EXPECT_GE(l.LeftGrid().YTop - l.LeftGrid().YBottom, 2.0);
  EXPECT_EQ(l.LeftGrid().XCount, 3);
  EXPECT_EQ(l.LeftGrid().YCount, 3);
}

TEST(UpliftVanGridTest, ProfileLayerOfThePL3LayerGivesTheSandLayer) {
  // 1D: profile layer 1 (counted from the top) is the sand between -5 and -20,
  // which is 2D layer 1 (counted from the bottom).
  TSlipPlaneFixture f(DikeOnSand());
  TDGeometry1DBase& profile = f.profile;
  profile.SetLayerCount(2);
  profile.SetTopLevel(0, 5);
  profile.SetTopLevel(1, -5);
  profile.BottomLevel = -20;
  f.settings.PL3Layer = 1;
  // Profile index 1 of 2 layers maps to 2D layer 1, and index 0 maps to 2D layer 2.
  EXPECT_EQ(GeometryLayerOfPL3Layer(f.settings, f.geometry), 1);
  f.settings.PL3Layer = 0;
  EXPECT_EQ(GeometryLayerOfPL3Layer(f.settings, f.geometry), 2);
  f.settings.PL3Layer = -1;
  // A PL3 layer of -1 yields 0.
  EXPECT_EQ(GeometryLayerOfPL3Layer(f.settings, f.geometry), 0);
  // A profile without a bottom level ends at its sand's top: the layer built
  // below the profile is all there is of the sand, and the tangent lines find it.
  profile.BottomLevel = -5;
  f.settings.PL3Layer = 1;
  // Moving the bottom up to the sand's top leaves both mappings as they were.
  EXPECT_EQ(GeometryLayerOfPL3Layer(f.settings, f.geometry), 1);
  f.settings.PL3Layer = 0;
  EXPECT_EQ(GeometryLayerOfPL3Layer(f.settings, f.geometry), 2);
}

// Each case changes one setting of a prepared Uplift-Van fixture and gives the exact message
// expected.
TEST(UpliftVanGridTest, Failures) {
  struct Case {
    const char* name;
    std::function<void(TSlipPlaneFixture&)> prepare;
    std::string message;
  };
  const std::vector<Case> cases{
      {"no polder toe", [](TSlipPlaneFixture& f) { f.settings.CharacteristicPoints[5] = {}; },
       "Characteristic points not defined"},
      {"outward stability", [](TSlipPlaneFixture& f) { f.UseGridPosition(TGridPosition::Left); },
       "UpliftVan slip grid creation not yet implemented for outward stability"},
      {"no layer for the PL 3 layer", [](TSlipPlaneFixture& f) { f.settings.PL3Layer = 3; },
       "Error while creating Uplift Van tangent lines, cannot find corresponding bottom "
       "sandlayer in 1d-geometry for created 2d-geometry"},
      {"genetic algorithm, outward stability",
       [](TSlipPlaneFixture& f) {
         f.UseGridPosition(TGridPosition::Left);
         f.model.FCalculationOptions->SearchMethod = 1;
       },
       "Grid creation for left side stability not yet implemented for genetic algorithm"},
      {"specified tangent lines 0 m apart",
       [](TSlipPlaneFixture& f) {
         f.settings.SlipCircleDefinition.UpliftVanTangentLinesDefinition =
             TTangentLinesDefinition::Specified;
         f.settings.SlipCircleDefinition.UpliftVanTangentLinesDistance = 0;
       },
       "The distance between specified Uplift Van tangent lines "
       "(UpliftVanTangentLinesDistance) must be greater than 0"},
      {"specified tangent lines -1 m apart",
       [](TSlipPlaneFixture& f) {
         f.settings.SlipCircleDefinition.UpliftVanTangentLinesDefinition =
             TTangentLinesDefinition::Specified;
         f.settings.SlipCircleDefinition.UpliftVanTangentLinesDistance = -1;
       },
       "The distance between specified Uplift Van tangent lines "
       "(UpliftVanTangentLinesDistance) must be greater than 0"},
      {"tangent lines on the boundaries need no distance",
       [](TSlipPlaneFixture& f) {
         // A zero distance is refused only when the tangent lines are specified; here they are
         // not, so the call is expected to complete.
         f.settings.SlipCircleDefinition.UpliftVanTangentLinesDistance = 0;
       },
       "(no exception)"},
  };
  // A fresh, fully prepared fixture per case keeps each case's change on its own.
  for (const Case& c : cases) {
    TSlipPlaneFixture f(DikeOnSand());
    PrepareUpliftVan(f);
    c.prepare(f);
    EXPECT_EQ(ErrorMessage([&] { CreateSlipPlaneDefinitions(f.settings, f.model); }), c.message)
        << c.name;
  }
  // A fixture not prepared for Uplift-Van, with left grid position and search method 1, gives the
  // same left-side message.
  TSlipPlaneFixture bishop(DikeOnSand());
  bishop.UseGridPosition(TGridPosition::Left);
  bishop.model.FCalculationOptions->SearchMethod = 1;
  EXPECT_EQ(ErrorMessage([&] { CreateSlipPlaneDefinitions(bishop.settings, bishop.model); }),
            "Grid creation for left side stability not yet implemented for genetic algorithm");
}
