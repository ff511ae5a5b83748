#include "builder/layer_analysis.h"

#include <gtest/gtest.h>

#include "builder/pl_line_fixtures.h"
#include "builder/pl_line_rules.h"
#include "builder/pl_lines.h"

namespace {

using TIntrusion = TIntrusionVerticalWaterPressure;
using TCodes = std::vector<std::pair<int, int>>;
constexpr int None = NoPLLine;

class LayerAnalysisTest : public testing::Test {
 protected:
  void SetUp() override {
    AddTestSoils(soils_);
    geometry_.SoilList = &soils_;
  }

  // Sand below -5, clay up to 0, and a dike from 20 to 35 on top.
  void UseOneAquifer() {
    AddLevelLayers(geometry_, {-10, -5, 0}, {"Sand", "Clay"});
    AddLine(geometry_, {{0, 0}, {20, 0}, {25, 4}, {30, 4}, {35, 0}, {50, 0}});
    geometry_.SetLayerMaterialName(3, "Dike");
  }

  // Bottom sand to -6, clay to -4, in-between sand to -3 that thins out to
  // nothing from 30 on, clay to the surface at 0.
  void UseTwoAquifers() {
    AddLine(geometry_, {{0, -10}, {50, -10}});
    AddLine(geometry_, {{0, -6}, {50, -6}});
    AddLine(geometry_, {{0, -4}, {50, -4}});
    AddLine(geometry_, {{0, -3}, {20, -3}, {30, -4}, {50, -4}});
    AddLine(geometry_, {{0, 0}, {50, 0}});
    int layer = 1;
    for (const char* soil : {"Sand", "Clay", "Sand2", "Clay"})
      geometry_.SetLayerMaterialName(layer++, soil);
  }

  // Sand below -5 and four clay layers with tops -4, -3, -1 and 0.
  void UseClayOnSand() {
    AddLevelLayers(geometry_, {-10, -5, -4, -3, -1, 0}, {"Sand", "Clay", "Clay", "Peat", "Clay"});
  }

  TLayerWorkTables Analyse(TIntrusion intrusion = TIntrusion::Standard, double length = 0) {
    return AnalyseLayers(geometry_, intrusion, length);
  }

  TDSoilList soils_;
  TDGeometry geometry_;
};

TEST_F(LayerAnalysisTest, OneAquiferGroupIsTheBottomAquifer) {
  UseOneAquifer();
  const TLayerWorkTables tables = Analyse();
  EXPECT_EQ(tables.TopCodes, (std::vector<int>{0, 3, 0, 0}));
  EXPECT_EQ(tables.BottomCodes, (std::vector<int>{99, 99, 99, 99}));
  EXPECT_EQ(tables.HighestLayerWithTopCode(3), 1);
  EXPECT_EQ(tables.HighestLayerWithTopCode(4), -1);
  // The cross-sections leave the geometry as it was.
  EXPECT_TRUE(geometry_.Is2D);
  EXPECT_EQ(geometry_.Profile1D, nullptr);
}

TEST_F(LayerAnalysisTest, TwoAquiferGroupsAndTheLayersBetweenThem) {
  UseTwoAquifers();
  const TLayerWorkTables tables = Analyse();
  // Where the in-between sand has thinned out there is one group only; the
  // sections on the left still find it.
  EXPECT_EQ(tables.TopCodes, (std::vector<int>{0, 3, 0, 4, 0}));
  EXPECT_EQ(tables.BottomCodes, (std::vector<int>{99, 99, 1, 99, 99}));
  EXPECT_EQ(tables.HighestLayerWithTopCode(3), 1);
  EXPECT_EQ(tables.HighestLayerWithTopCode(4), 3);
}

TEST_F(LayerAnalysisTest, PenetrationZoneAboveTheBottomAquifer) {
  struct TCase {
    TIntrusion Intrusion;
    double Length;
    std::vector<int> TopCodes;
    std::vector<bool> First;
    std::vector<bool> Last;
  };
  const std::vector<bool> none(6, false);
  const TCase cases[] = {
      // The clay with its top 1 m above the sand.
      {TIntrusion::SemiTimeDependent,
       1.5,
       {0, 3, 2, 0, 0, 0},
       {0, 0, 1, 0, 0, 0},
       {0, 0, 1, 0, 0, 0}},
      // Two clay layers; the zone never reaches the top layer.
      {TIntrusion::SemiTimeDependent,
       2.5,
       {0, 3, 2, 2, 0, 0},
       {0, 0, 1, 0, 0, 0},
       {0, 0, 0, 1, 0, 0}},
      {TIntrusion::SemiTimeDependent,
       20,
       {0, 3, 2, 2, 2, 0},
       {0, 0, 1, 0, 0, 0},
       {0, 0, 0, 0, 1, 0}},
      // Only semi time dependent intrusion with a length has a zone.
      {TIntrusion::Standard, 2.5, {0, 3, 0, 0, 0, 0}, none, none},
      {TIntrusion::SemiTimeDependent, 0, {0, 3, 0, 0, 0, 0}, none, none},
  };
  UseClayOnSand();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Length);
    const TLayerWorkTables tables = Analyse(c.Intrusion, c.Length);
    EXPECT_EQ(tables.TopCodes, c.TopCodes);
    EXPECT_EQ(tables.FirstPenetration, c.First);
    EXPECT_EQ(tables.LastPenetration, c.Last);
  }
}

TEST_F(LayerAnalysisTest, FailsWithoutAquiferOrWithTheInBetweenAquiferInThePenetrationZone) {
  UseTwoAquifers();
  EXPECT_EQ(BuilderMessage([&] { Analyse(TIntrusion::SemiTimeDependent, 3.5); }),
            "Geometry layer 3 is  an inbetween aquifer, but it is also in penetration zone");
  EXPECT_EQ(BuilderMessage([&] { Analyse(TIntrusion::SemiTimeDependent, 2.5); }), "(no error)");
  EXPECT_TRUE(geometry_.Is2D);

  // Layers whose soil the list lacks are no aquifers, like the clay.
  TDGeometry dry;
  dry.SoilList = &soils_;
  AddLevelLayers(dry, {-10, -5, 0}, {"Unknown", "Clay"});
  EXPECT_EQ(BuilderMessage([&] { AnalyseLayers(dry, TIntrusion::Standard, 0); }),
            "Cannot find aquifer layers");
  dry.SoilList = nullptr;
  EXPECT_EQ(BuilderMessage([&] { AnalyseLayers(dry, TIntrusion::Standard, 0); }),
            "Cannot find aquifer layers");
}

// The whole assignment on a 2D geometry: the codes of the analysis become
// PL lines.
class ExpertKnowledge2DTest : public LayerAnalysisTest {
 protected:
  void SetUp() override {
    LayerAnalysisTest::SetUp();
    settings_.SurfaceLine = {{0, 0}, {50, 0}};
  }

  void Create(int lineCount) {
    settings_.ExternalPLLines.PLLines.clear();
    for (int i = 0; i < lineCount; ++i) {
      TExternalPLLine line;
      line.Points = {{0, -0.5 - i}, {50, -0.5 - i}};
      settings_.ExternalPLLines.PLLines.push_back(line);
    }
    layers_ = CreateAndAssignPLLines(settings_, geometry_);
  }

  // A 2D geometry: no profile.
  TPLLineSettings settings_;
  TPLLineLayers layers_;
};

TEST_F(ExpertKnowledge2DTest, AquifersGetTheirLinesAndTheLayersBetweenNone) {
  UseTwoAquifers();
  Create(4);
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, None}, {4, 4}, {1, 1}}));
  EXPECT_EQ(layers_.PL3Layer, 1);
  EXPECT_EQ(layers_.PL4Layer, 3);
  EXPECT_EQ(layers_.PL2Layer, -1);
  EXPECT_EQ(layers_.WorkTables.BottomCodes, (std::vector<int>{99, 99, 1, 99, 99}));
}

TEST_F(ExpertKnowledge2DTest, HydroStaticStopsAtTheLayersBetweenTheAquifers) {
  UseTwoAquifers();
  settings_.Intrusion = TIntrusion::HydroStatic;
  Create(4);
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, None}, {4, 4}, {1, 1}}));
  settings_.Intrusion = TIntrusion::FullHydroStatic;
  TDGeometry& g = geometry_;
  g.Clear();
  UseTwoAquifers();
  Create(4);
  EXPECT_EQ(LayerCodes(g), (TCodes{{1, 1}, {1, 1}, {1, 1}, {1, 1}}));
}

TEST_F(ExpertKnowledge2DTest, PenetrationZoneGetsTheInfiltrationLine) {
  UseClayOnSand();
  settings_.Intrusion = TIntrusion::SemiTimeDependent;
  settings_.PenetrationLength = 2.5;
  Create(3);
  // Clay above the sand: PL line 3 at its bottom; the clay above it: the
  // infiltration line at its top.
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, 3}, {2, None}, {None, None}, {1, None}}));
}

// With only three PL lines an in-between aquifer would name a fourth that
// does not exist; the file would be unreadable.
TEST_F(ExpertKnowledge2DTest, AnInBetweenAquiferNeedsAFourthPLLine) {
  UseTwoAquifers();
  EXPECT_EQ(BuilderMessage([&] { Create(3); }),
            "Layer 3 refers to PL line 4, but the geometry has 3 PL lines");
}

}  // namespace
