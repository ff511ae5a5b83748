#include "builder/profile_layers.h"

#include <gtest/gtest.h>

#include "geometry/geometry_fixtures.h"

namespace {

// Tops 0, -2, -5 and bottom -10.
void FillThreeLayers(TDGeometry1DBase& profile) {
  profile.SetLayerCount(3);
  const double tops[] = {0, -2, -5};
  const char* soils[] = {"Clay", "Peat", "Sand"};
  for (int i = 0; i < 3; ++i) {
    profile.SetTopLevel(i, tops[i]);
    profile.SetMaterialName(i, soils[i]);
  }
  profile.SetBottomLevel(-10);
}

// A geometry with horizontal boundaries at the given levels (bottom first).
void AddLevels(TDGeometry& g, const std::vector<double>& levels) {
  for (double level : levels) AddLine(g, {{0, level}, {50, level}});
}

std::vector<std::string> LayerNames(const TDGeometry& g) {
  std::vector<std::string> names;
  for (int p = 1; p < g.BoundaryCount(); ++p) names.push_back(g.LayerMaterialName(p));
  return names;
}

}  // namespace

TEST(ProfileLayersTest, OneLineAtTheBottomAndAtEveryTopAcrossTheWidth) {
  TDGeometry g;
  g.ExtendLeft(-20);  // limits -20 to 100 (no lines yet)
  TDGeometry1DBase profile;
  FillThreeLayers(profile);
  EXPECT_EQ(AddProfileInterfaces(g, profile).Cause, "");
  ASSERT_EQ(g.CurveCount(), 4);
  const double levels[] = {-10, 0, -2, -5};
  for (int i = 1; i <= 4; ++i) {
    const TDGeometryCurve* c = g.CurveAtIndex(i);
    EXPECT_DOUBLE_EQ(c->FirstPoint()->X(), -20) << i;
    EXPECT_DOUBLE_EQ(c->LastPoint()->X(), 100) << i;
    EXPECT_DOUBLE_EQ(c->FirstPoint()->Y(), levels[i - 1]) << i;
    EXPECT_DOUBLE_EQ(c->LastPoint()->Y(), levels[i - 1]) << i;
  }
  EXPECT_EQ(g.BoundaryCount(), -1);  // regeneration makes the boundaries
}

TEST(ProfileLayersTest, AFullGeometryReportsAndKeepsGoing) {
  TDGeometry g;
  for (int i = 0; i < TDGeometry::MaxPoints - 3; ++i) g.AddPoint(i * 0.01, 50, 0);
  TDGeometry1DBase profile;
  FillThreeLayers(profile);
  EXPECT_EQ(AddProfileInterfaces(g, profile).Cause, "Maximum toegestane aantal punten bereikt.");
  EXPECT_EQ(g.PointCount(), TDGeometry::MaxPoints);
  EXPECT_EQ(g.CurveCount(), 1);
}

TEST(ProfileLayersTest, EveryLayerGetsTheSoilOfTheProfileLayerHoldingIt) {
  TDGeometry1DBase profile;
  FillThreeLayers(profile);
  TDGeometry g;
  // The extension layer below the profile, the three profile layers split
  // once more inside the peat, and a dike body above the top.
  AddLevels(g, {-10.2, -10, -5, -3, -2, 0, 2});
  AssignProfileSoils(g, profile);
  EXPECT_EQ(LayerNames(g), (std::vector<std::string>{"", "Sand", "Peat", "Peat", "Clay", ""}));
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 1), -1);
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 6), -1);
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 0), -1);
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 7), -1);

  AssignSoilBelowProfile(g, profile);
  EXPECT_EQ(LayerNames(g), (std::vector<std::string>{"Sand", "Sand", "Peat", "Peat", "Clay", ""}));
}

TEST(ProfileLayersTest, MatchesWithinTheToleranceOnlyAndTheDeepestLayerWins) {
  TDGeometry1DBase profile;
  FillThreeLayers(profile);
  TDGeometry g;
  // 1: -10 to -4.9985 straddles sand and peat by more than 0.001;
  // 2: -4.9985 to -2.0009 lies in the peat within the tolerance.
  AddLevels(g, {-10, -4.9985, -2.0009});
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 1), -1);
  EXPECT_EQ(ProfileLayerOfGeometryLayer(g, profile, 2), 1);

  // A profile layer one grid step thick keeps its own soil: the layer below
  // it reaches no higher than its bottom, not within a step of its top.
  TDGeometry1DBase stepThick;
  FillThreeLayers(stepThick);
  stepThick.SetTopLevel(1, -4.999);
  TDGeometry oneStep;
  AddLevels(oneStep, {-5, -4.999});
  EXPECT_EQ(ProfileLayerOfGeometryLayer(oneStep, stepThick, 1), 1);

  // A layer of no thickness at a profile top fits both neighbours; the deeper wins.
  TDGeometry thin;
  AddLevels(thin, {-2, -2});
  EXPECT_EQ(ProfileLayerOfGeometryLayer(thin, profile, 1), 1);
}

TEST(ProfileLayersTest, AnEmptyProfileNamesNothing) {
  TDGeometry1DBase profile;
  profile.SetLayerCount(0);
  TDGeometry g;
  AddLevels(g, {-12, -10, 0});
  AssignProfileSoils(g, profile);
  AssignSoilBelowProfile(g, profile);
  EXPECT_EQ(LayerNames(g), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(AddProfileInterfaces(g, profile).Cause, "");
  EXPECT_EQ(g.CurveCount(), 4);  // the bottom line only was added
}
