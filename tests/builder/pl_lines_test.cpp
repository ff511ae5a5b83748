#include "builder/pl_lines.h"

#include <gtest/gtest.h>

#include <set>

#include "builder/layer_correspondence.h"
#include "builder/pl_line_fixtures.h"
#include "builder/pl_line_rules.h"
#include "geometry/geometry_1d.h"
#include "soil/soil_list.h"

namespace {

using TCodes = std::vector<std::pair<int, int>>;
using TIntrusion = TIntrusionVerticalWaterPressure;
constexpr int None = NoPLLine;

TExternalPLLine Line(TSurfacePoints points) {
  TExternalPLLine line;
  line.Points = std::move(points);
  return line;
}
TExternalPLLine Level(double y) {
  return Line({{0, y}, {50, y}});
}

class PLLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    AddTestSoils(soils_);
    geometry_.SoilList = &soils_;
    settings_.Profile = &profile_;
    settings_.SurfaceLine = {{0, 0}, {50, 0}};
  }

  // A 1D profile with the given tops (top layer first) and soils, bottom -10,
  // and the stability geometry of the same layers.
  void UseProfile(const std::vector<double>& tops, const std::vector<std::string>& soils) {
    SetProfile(tops, soils);
    std::vector<double> levels{-10};
    std::vector<std::string> names;
    for (std::size_t i = tops.size(); i-- > 0;) {
      levels.push_back(tops[i]);
      names.push_back(soils[i]);
    }
    AddLevelLayers(geometry_, levels, names);
  }

  void SetProfile(const std::vector<double>& tops, const std::vector<std::string>& soils) {
    TDGeometry1DBase& profile = profile_;
    profile.SetLayerCount(static_cast<int>(tops.size()));
    for (std::size_t i = 0; i < tops.size(); ++i) {
      profile.SetTopLevel(static_cast<int>(i), tops[i]);
      profile.SetMaterialName(static_cast<int>(i), soils[i]);
    }
    profile.SetBottomLevel(-10);
    profile.SetInfiltrationLayer(-1);
    profile.SetBottomSandLayer(-1);
    profile.SetInBetweenSandLayer(-1);
  }

  // Clay (0 to -2), peat (-2 to -5) and the bottom sand (-5 to -10).
  void UseThreeLayerProfile() {
    UseProfile({0, -2, -5}, {"Clay", "Peat", "Sand"});
    profile_.SetBottomSandLayer(2);
  }

  void SetLines(std::vector<TExternalPLLine> lines) { settings_.ExternalPLLines.PLLines = lines; }

  void Create() { layers_ = CreateAndAssignPLLines(settings_, geometry_); }

  std::vector<double> LevelsOf(int n) const {
    std::vector<double> levels;
    const TDGeometryBoundary* line = geometry_.PLLineAt(n);
    levels.push_back(line->FirstPoint()->Y());
    for (const TDGeometryCurve* c : line->Curves()) levels.push_back(c->LastPoint()->Y());
    return levels;
  }

  TDSoilList soils_;
  TDGeometry1DBase profile_;
  TPLLineSettings settings_;
  TPLLineLayers layers_;
  TDGeometry geometry_;
};

TEST_F(PLLinesTest, ThreeLayerProfileWithStandardIntrusion) {
  UseThreeLayerProfile();
  SetLines({Level(-1), Line({{0, 2}}), Level(-3)});
  Create();
  ASSERT_EQ(geometry_.PLLineCount(), 3);
  EXPECT_EQ(geometry_.PhreaticLine, 1);
  EXPECT_EQ(layers_.HasPoints, (std::vector<bool>{true, false, true}));
  // Sand, peat, clay: the phreatic line runs through the clay only.
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, None}, {1, 1}}));
  // The one-point line became a level line across the surface line at the
  // bottom; PL line 3 is in use and keeps its level.
  EXPECT_EQ(LevelsOf(2), (std::vector<double>{-10, -10}));
  EXPECT_DOUBLE_EQ(geometry_.PLLineAt(2)->FirstPoint()->X(), 0);
  EXPECT_DOUBLE_EQ(geometry_.PLLineAt(2)->LastPoint()->X(), 50);
  EXPECT_EQ(LevelsOf(3), (std::vector<double>{-3, -3}));
  EXPECT_EQ(layers_.PL3Layer, 2);
  EXPECT_EQ(layers_.PL2Layer, -1);
}

// A profile without a bottom level ends at its lowest layer's top, which
// leaves that layer (the bottom sand) no thickness; the layer built below the
// profile carries its soil and takes its place in the PL line rules.
TEST_F(PLLinesTest, TheLayerBelowAProfileWithoutBottomIsItsBottomLayer) {
  SetProfile({0, -2, -5}, {"Clay", "Peat", "Sand"});
  profile_.SetBottomLevel(-5);
  profile_.SetBottomSandLayer(2);
  AddLevelLayers(geometry_, {-5.1, -5, -2, 0}, {"Sand", "Peat", "Clay"});
  SetLines({Level(-1), Line({}), Level(-3)});
  Create();
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, None}, {1, 1}}));
  EXPECT_EQ(LevelsOf(3), (std::vector<double>{-3, -3}));  // in use, not laid at the bottom
  // A bottom layer of its own keeps the layer below out of it: the sand's
  // code reaches it only because it is an aquifer under the sand.
  geometry_.Clear();
  SetProfile({0, -2, -5}, {"Clay", "Peat", "Sand"});
  profile_.SetBottomLevel(-8);
  profile_.SetBottomSandLayer(2);
  AddLevelLayers(geometry_, {-8.1, -8, -5, -2, 0}, {"Sand", "Sand", "Peat", "Clay"});
  const TLayerCorrespondence correspondence{geometry_, &profile_};
  EXPECT_EQ(correspondence.LowestLayerFor(2), 2);
}

TEST_F(PLLinesTest, EachIntrusionModelOnAProfile) {
  struct TCase {
    TIntrusion Intrusion;
    TCodes Codes;
  };
  const TCase cases[] = {
      {TIntrusion::Standard, {{3, 3}, {None, None}, {1, 1}}},
      {TIntrusion::Linear, {{3, 3}, {None, None}, {1, None}}},
      // Hydrostatic everywhere: PL lines 3 and 4 play no part.
      {TIntrusion::FullHydroStatic, {{1, 1}, {1, 1}, {1, 1}}},
      // No in-between sand: every layer lies above it.
      {TIntrusion::HydroStatic, {{3, 3}, {1, 1}, {1, 1}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Intrusion));
    settings_.Intrusion = c.Intrusion;
    geometry_.Clear();
    UseThreeLayerProfile();
    SetLines({Level(-1), Line({}), Level(-3)});
    Create();
    EXPECT_EQ(LayerCodes(geometry_), c.Codes);
  }
}

// The profile counts its layers from the top and the geometry from the
// bottom; the hydrostatic model must compare them through the layers that
// stand for the in-between sand, not as plain numbers.
TEST_F(PLLinesTest, HydroStaticComparesWithTheInBetweenSandThroughTheLayers) {
  UseProfile({0, -2, -4, -6}, {"Clay", "Sand2", "Peat", "Sand"});
  profile_.SetInBetweenSandLayer(1);
  profile_.SetBottomSandLayer(3);
  settings_.Intrusion = TIntrusion::HydroStatic;
  SetLines({Level(-1), Line({}), Level(-5), Level(-3)});
  Create();
  // Sand, peat, in-between sand, clay: only the clay lies above the sand;
  // the peat below it keeps no PL line.
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, None}, {4, 4}, {1, 1}}));
  EXPECT_EQ(layers_.PL4Layer, 1);
}

TEST_F(PLLinesTest, InfiltrationLineOverTheLayersDownToTheBottomSand) {
  UseThreeLayerProfile();
  profile_.SetInfiltrationLayer(0);
  SetLines({Level(-1), Level(-0.5), Level(-3)});
  Create();
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{3, 3}, {None, 3}, {2, None}}));
  EXPECT_EQ(layers_.PL2Layer, 0);
}

TEST_F(PLLinesTest, AquiferLineGoesDownThroughAquifersAndStopsAtALayerWithoutSoil) {
  // Below the bottom sand: more sand, then a layer whose soil is unknown,
  // then sand again, which the rule must not reach.
  SetProfile({0, -5}, {"Clay", "Sand"});
  profile_.SetBottomSandLayer(1);
  AddLevelLayers(geometry_, {-20, -15, -12, -10, -5, 0},
                 {"Sand", "Unknown", "Sand", "Sand", "Clay"});
  SetLines({Level(-1), Line({}), Level(-3)});
  Create();
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{None, None}, {None, None}, {3, 3}, {3, 3}, {1, 1}}));
}

TEST_F(PLLinesTest, RulesForLayersThatNoGeometryLayerStandsForDoNothing) {
  UseThreeLayerProfile();
  profile_.SetBottomSandLayer(7);
  profile_.SetInfiltrationLayer(-1);
  SetLines({Level(-1), Level(-0.5), Level(-3)});
  Create();
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{None, None}, {None, None}, {1, 1}}));
  // Nothing names PL lines 2 and 3 any more: both lie at the bottom.
  EXPECT_EQ(LevelsOf(2), (std::vector<double>{-10, -10}));
  EXPECT_EQ(LevelsOf(3), (std::vector<double>{-10, -10}));
}

TEST_F(PLLinesTest, BottomLayerMustBeAnAquiferWithASoil) {
  struct TCase {
    const char* BottomSoil;
    const char* Message;
  };
  const TCase cases[] = {
      {"Unknown", "Lowest layer is not present or has no soil assigned"},
      {"Peat", "Bottom layer \"Peat\" is not an aquifer"},
  };
  for (const TCase& c : cases) {
    geometry_.Clear();
    AddLevelLayers(geometry_, {-10, -5, 0}, {c.BottomSoil, "Clay"});
    SetLines({Level(-1), Line({}), Level(-3)});
    EXPECT_EQ(BuilderMessage([&] { Create(); }), c.Message);
  }
}

TEST_F(PLLinesTest, AFifthPLLineWithPointsIsOutOfRange) {
  UseThreeLayerProfile();
  SetLines({Level(-1), Line({}), Level(-3), Line({}), Level(-4)});
  EXPECT_EQ(BuilderMessage([&] { Create(); }), "PLLine number (5) is out of range");
}

TEST_F(PLLinesTest, LayersOfAProfileAreKnownWhateverTheAssignment) {
  EXPECT_EQ(layers_.PL2Layer, -1);
  EXPECT_EQ(layers_.PL3Layer, -1);
  EXPECT_EQ(layers_.PL4Layer, -1);
  UseThreeLayerProfile();
  profile_.SetInfiltrationLayer(0);
  profile_.SetInBetweenSandLayer(1);
  settings_.Assignment = TPLLineAssignment::NoPLLines;
  Create();
  EXPECT_EQ(layers_.PL2Layer, 0);
  EXPECT_EQ(layers_.PL3Layer, 2);
  EXPECT_EQ(layers_.PL4Layer, 1);
  EXPECT_EQ(geometry_.PLLineCount(), 0);
}

// The layers of a 2D geometry arrive with the PL lines of their own file;
// without PL lines in the output they must name none, or the file written
// refers to lines it does not hold.
TEST_F(PLLinesTest, WithoutPLLinesTheLayersOfA2DGeometryNameNone) {
  settings_.Profile = nullptr;  // a 2D geometry
  settings_.Assignment = TPLLineAssignment::NoPLLines;
  AddLevelLayers(geometry_, {-10, -5, 0}, {"Sand", "Clay"});
  geometry_.BoundaryAt(0)->PLLineAtBottom = 3;
  geometry_.BoundaryAt(1)->PLLineAtTop = 3;
  geometry_.BoundaryAt(2)->PLLineAtTop = 1;
  geometry_.BoundaryAt(2)->PLLineAtBottom = 99;
  Create();
  EXPECT_EQ(geometry_.PLLineCount(), 0);
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{0, 0}, {0, 0}}));
  EXPECT_EQ(geometry_.BoundaryAt(0)->PLLineAtBottom, 0);
}

// Laying an unused line flat must not move a line in use that starts at the
// same spot and runs along the same first segment.
TEST_F(PLLinesTest, FlatteningAnUnusedLineLeavesTheLinesItCoincidesWith) {
  UseThreeLayerProfile();
  SetLines({Line({{0, -1}, {20, -1}, {50, -1.5}}), Line({}), Level(-3),
            Line({{0, -1}, {20, -1}, {50, -4}})});
  Create();
  EXPECT_EQ(LevelsOf(1), (std::vector<double>{-1, -1, -1.5}));
  EXPECT_EQ(LevelsOf(4), (std::vector<double>{-10, -10, -10}));
  // No curve is left over on no line at all.
  for (int i = 1; i <= geometry_.CurveCount(); ++i) {
    const TDGeometryCurve* c = geometry_.CurveAtIndex(i);
    EXPECT_TRUE(geometry_.CurveOnBoundary(c) || geometry_.CurveOnPLLine(c)) << i;
  }
}

TEST_F(PLLinesTest, DikeFlowGivesEveryLayerItsOwnLineAndNeedsOnePerLayer) {
  settings_.Profile = nullptr;  // a 2D geometry
  settings_.Assignment = TPLLineAssignment::DikeFlow;
  AddLevelLayers(geometry_, {-10, -5, -2, 0}, {"Sand", "Peat", "Clay"});
  SetLines({Level(-6), Level(-3), Level(-1)});
  Create();
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{2, 1}, {3, 2}, {3, 3}}));
  EXPECT_EQ(geometry_.PhreaticLine, 3);

  TDGeometry other;
  other.SoilList = geometry_.SoilList;
  AddLevelLayers(other, {-10, -5, -2, 0}, {"Sand", "Peat", "Clay"});
  SetLines({Level(-6), Level(-3)});
  EXPECT_EQ(BuilderMessage([&] { CreateAndAssignPLLines(settings_, other); }),
            "PL-Line 2 not defined: PL line assignment DikeFlow needs one PL line with points "
            "per layer of the built model, from the bottom layer up: the model has 3 layers, the "
            "document gives 2 PL lines, 2 with points");
  EXPECT_EQ(other.PLLineCount(), 0);  // refused before any line is made
}

class OriginalPLLinesTest : public PLLinesTest {
 protected:
  // The input geometry reaches from -10 to 60, beyond the stability
  // geometry's 0 to 50; its second PL line is the phreatic line.
  void UseInputGeometry(int bottomSandCode) {
    settings_.Profile = nullptr;  // a 2D geometry
    TDGeometry input;
    AddLevelLayers(input, {-10, -5, 0}, {"Sand", "Clay"}, 70);
    AddLine(input, {{0, -4}, {70, -4}}, true);
    AddLine(input, {{0, 0}, {20, -1}, {70, -1}}, true);
    input.ShiftX(-10);
    input.SetPhreaticLine(2);
    input.BoundaryAt(1)->PLLineAtTop = bottomSandCode;
    input.BoundaryAt(1)->PLLineAtBottom = 1;
    input.BoundaryAt(2)->PLLineAtTop = 2;
    input.BoundaryAt(2)->PLLineAtBottom = None;
    settings_.InputPLLines = SaveInputPLLines(input);
    AddLevelLayers(geometry_, {-10, -5, 0}, {"Sand", "Clay"});
  }
};

TEST_F(OriginalPLLinesTest, TheInputGeometrysLinesComeAlongFittedToTheWidth) {
  UseInputGeometry(1);
  settings_.Assignment = TPLLineAssignment::OriginalPLLines;
  Create();
  ASSERT_EQ(geometry_.PLLineCount(), 2);
  EXPECT_EQ(geometry_.PhreaticLine, 2);
  EXPECT_EQ(LayerCodes(geometry_), (TCodes{{1, 1}, {2, None}}));
  const TDGeometryBoundary* phreatic = geometry_.PLLineAt(2);
  EXPECT_DOUBLE_EQ(phreatic->FirstPoint()->X(), 0);
  EXPECT_DOUBLE_EQ(phreatic->FirstPoint()->Y(), -0.5);  // halfway down the first segment
  EXPECT_DOUBLE_EQ(phreatic->LastPoint()->X(), 50);
  EXPECT_DOUBLE_EQ(phreatic->LastPoint()->Y(), -1);
  EXPECT_EQ(LevelsOf(2), (std::vector<double>{-0.5, -1, -1}));
}

TEST_F(OriginalPLLinesTest, ALayerNamingALineTheGeometryLacksIsRefused) {
  UseInputGeometry(3);
  settings_.Assignment = TPLLineAssignment::OriginalPLLines;
  EXPECT_EQ(BuilderMessage([&] { Create(); }),
            "Layer 1 refers to PL line 3, but the geometry has 2 PL lines");
}

}  // namespace
