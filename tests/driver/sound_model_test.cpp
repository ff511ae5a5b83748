// Whole conversions at the fringe of what a document may ask: each either
// gives the model it describes or is refused with the reason, never a wrong
// model with success.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "driver/calculation_container.h"
#include "geometry/geometry.h"
#include "geometry/geometry_fixtures.h"
#include "platform/temp_folder.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "soil/soil_list.h"
#include "stability/reading_model.h"
#include "support/example_soils.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

const char* const FixedStart = "Could not deserialize XML Input file: ";

// A reviewed conversion document and the example soils (with a peat that has
// no oven-dry unit weight), named by absolute paths.
class SoundModelTest : public testing::Test {
 protected:
  void SetUp() override {
    TSoilDatabaseWriter db;
    FillExampleSoils(db);
    const int peat = db.AddMaterial("Bare peat", "Peat without an oven-dry unit weight");
    db.SetValue(peat, "SoilGamDry", 10.5);
    db.SetValue(peat, "SoilGamWet", 10.5);
    db.SetValue(peat, "SoilMatStrengthType", 2);
    db.Write(Database());
  }

  std::string Database() const { return folder_.File("soils.mdb"); }
  std::string Output() const { return folder_.File("out.sti"); }

  std::string Document(const std::string& caseName) const {
    std::string text = ReadBytes(fs::path(TestDataDir()) / "conversions" / (caseName + ".xml"));
    text = Replaced(text, "SoilDBName=\"soils.mdb\"", "SoilDBName=\"" + Database() + "\"");
    return Replaced(text, "RolvaFileName=\"" + caseName + ".sti\"",
                    "RolvaFileName=\"" + Output() + "\"");
  }

  static std::string Replaced(const std::string& text, const std::string& from,
                              const std::string& to) {
    EXPECT_NE(text.find(from), std::string::npos) << from;
    return ReplaceText(text, from, to);
  }

  // "" when the document converts, else the message.
  static std::string Convert(const std::string& document) {
    try {
      TSTDCalculationContainer().Run(document);
      return "";
    } catch (const ESTDCalculationContainerError& e) {
      return e.Message();
    }
  }

  std::unique_ptr<TSTGlobals> ReadOutput() const {
    TSTReadModel read = ReadModelFile(Output());
    EXPECT_TRUE(read.Report.SectionErrors.empty());
    return std::move(read.Model);
  }

  TTempFolder folder_;
};

// The levels of PL line n at its first and last point.
std::pair<double, double> EndLevels(const TDGeometry& g, int n) {
  return {g.PLLineAt(n)->FirstPoint()->Y(), g.PLLineAt(n)->LastPoint()->Y()};
}

}  // namespace

// Without a bottom level the profile ends at its sand's top. The layer built
// below it is the sand: it gets PL line 3, which keeps its levels, and the
// Uplift-Van grid finds it for its tangent lines.
TEST_F(SoundModelTest, AProfileWithoutBottomLevelKeepsItsBottomSand) {
  std::string document = Document("dike_above_profile");
  document = Replaced(document, "BottomLevel=\"-20\"", "BottomSandLayerId=\"L2\"");
  document = Replaced(document, "SearchMethod=\"GeneticAlgorithm\"", "SearchMethod=\"Grid\"");
  document = Replaced(document, "<tns2:ExternalPLLines>",
                      "<tns2:CharacteristicPoints><tns2:CharacteristicPoint "
                      "CharacteristicPointType=\"DikeToeAtPolder\" XCoord=\"31\" YCoord=\"0\"/>"
                      "</tns2:CharacteristicPoints><tns2:ExternalPLLines>");
  ASSERT_EQ(Convert(document), "");
  std::unique_ptr<TSTGlobals> model = ReadOutput();
  const TDGeometry& g = *model->FGeometry;
  ASSERT_GE(g.LayerCount(), 3);
  EXPECT_EQ(g.LayerMaterialName(1), "Sand");
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, 3);
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtBottom, 3);
  EXPECT_EQ(EndLevels(g, 3), (std::pair<double, double>{2, 1}));
  EXPECT_NE(model->FSlipLift, nullptr);
}

// A dry situation takes the oven-dry unit weight as dry unit weight: with the
// example soils the document converts; a soil without one is named.
TEST_F(SoundModelTest, ADrySituationNeedsOvenDryWeights) {
  std::string document = Document("dike_above_profile");
  ASSERT_EQ(Convert(document), "");
  const std::unique_ptr<TSTGlobals> model = ReadOutput();
  const TDSoil* peat = model->FSoilList->SoilByName("Peat");
  ASSERT_NE(peat, nullptr);
  EXPECT_DOUBLE_EQ(peat->SoilGamDry, 2.5);
  document = Replaced(document, "SoilID=\"Peat\"", "SoilID=\"Bare peat\"");
  EXPECT_EQ(Convert(document),
            std::string(FixedStart) +
                "Soil \"Bare peat\" has no oven-dry unit weight (SoilGamOvenDry), which a dry "
                "situation (IsDrySituation) takes as its dry unit weight: it has 0.00, below the "
                "least dry unit weight 0.01");
}

// DikeFlow needs a PL line per built layer: here the profile's three, the
// layer below it and the dike body above it.
TEST_F(SoundModelTest, DikeFlowCountsTheBuiltLayers) {
  std::string document = Document("dike_above_profile");
  document =
      Replaced(document, "PLLineAssignment=\"ExpertKnowledge\"", "PLLineAssignment=\"DikeFlow\"");
  EXPECT_EQ(Convert(document),
            std::string(FixedStart) +
                "PL-Line 1 not defined: PL line assignment DikeFlow needs one PL line with points "
                "per layer of the built model, from the bottom layer up: the model has 5 layers, "
                "the document gives 3 PL lines, 2 with points");
  std::string lines;
  for (int n = 1; n <= 5; ++n)
    lines +=
        "<tns2:PLLines IsPhreatic=\"false\" BoundaryLayer=\"0\"><tns2:PLPoint XCoord=\"-10\" "
        "YCoord=\"" +
        std::to_string(n - 6) + "\"/><tns2:PLPoint XCoord=\"50\" YCoord=\"" +
        std::to_string(n - 6) + "\"/></tns2:PLLines>";
  const std::size_t from = document.find("<tns2:ExternalPLLines>");
  const std::size_t to = document.find("</tns2:ExternalPLLines>");
  ASSERT_NE(to, std::string::npos);
  document.replace(from, to - from, "<tns2:ExternalPLLines>" + lines);
  ASSERT_EQ(Convert(document), "");
  const std::unique_ptr<TSTGlobals> model = ReadOutput();
  const TDGeometry& g = *model->FGeometry;
  ASSERT_EQ(g.LayerCount(), 5);
  EXPECT_EQ(g.PLLineCount(), 5);
  for (int layer = 1; layer < 5; ++layer) {
    EXPECT_EQ(g.BoundaryAt(layer)->PLLineAtTop, layer + 1) << layer;
    EXPECT_EQ(g.BoundaryAt(layer)->PLLineAtBottom, layer) << layer;
  }
}

// A design whose base was cut short inside its geometry is refused, not
// built on the layers read before the cut.
TEST_F(SoundModelTest, ADesignOnABaseCutShortIsRefused) {
  const std::vector<std::string> base =
      SplitLines(ReadBytes(fs::path(TestDataDir()) / "conversions" / "design_base.sti"));
  std::size_t cut = 0;
  while (cut < base.size() && base[cut] != "[END OF BOUNDARIES]") ++cut;
  const std::string baseFile = folder_.File("design_base.sti");
  WriteBytes(baseFile, JoinLines({base.begin(), base.begin() + static_cast<long>(cut) - 6}));
  std::string document = Document("design");
  document = Replaced(document, "PreviousGeometry2DFilename=\"design_base.sti\"",
                      "PreviousGeometry2DFilename=\"" + baseFile + "\"");
  EXPECT_EQ(Convert(document).rfind(std::string(FixedStart) + "Cannot find base geometry file " +
                                        baseFile +
                                        ": its section [GEOMETRY DATA] could not be read "
                                        "completely",
                                    0),
            0u)
      << Convert(document);
  EXPECT_FALSE(fs::exists(Output()));
}

namespace {

// The names and PL line numbers of the layers at the places asked.
std::vector<std::string> LayersAt(const TDGeometry& g,
                                  const std::vector<std::pair<double, double>>& places) {
  std::vector<std::string> layers;
  for (const auto& [x, y] : places) {
    const int layer = g.LayerAt(x, y);
    layers.push_back(layer <= 0 ? "(none)"
                                : g.LayerMaterialName(layer) + " " +
                                      std::to_string(g.BoundaryAt(layer)->PLLineAtTop) + "/" +
                                      std::to_string(g.BoundaryAt(layer)->PLLineAtBottom));
  }
  return layers;
}

}  // namespace

// A geometry file that stops short of the surface line's end, its top
// climbing a step there as a model built on a surface with a wall at its end
// has it. Stretched to the end, the body on top of the step lies above the
// geometry as given: it is dike body and takes the dike material; the model
// is otherwise that of the geometry reaching the end.
TEST_F(SoundModelTest, AGeometryStretchedBeyondAStepAtItsEndHasDikeOnTheStep) {
  const std::vector<std::pair<double, double>> places = {{70, 1},  {25, 5},  {50, -1},
                                                         {10, -1}, {70, -5}, {70, -10}};
  std::vector<std::vector<std::string>> models;
  // The geometry file stops at the step, or reaches the surface line's end.
  for (double end : {60.0, 75.0}) {
    TDGeometry given;
    AddLine(given, {{0, -20}, {end, -20}});
    AddLine(given, {{0, -3}, {end, -3}});
    std::vector<std::pair<double, double>> below = {{0, -3}, {30, -3}, {40, 0}, {60, 0}};
    std::vector<std::pair<double, double>> top = {{0, 0}, {40, 0}, {60, 0}, {60, 2}};
    if (end > 60) {
      below.emplace_back(end, 0);
      top.emplace_back(end, 2);
    }
    AddLine(given, below);
    AddLine(given, top);
    given.SetLayerMaterialName(1, "Sand");
    given.SetLayerMaterialName(2, "Clay");
    given.SetLayerMaterialName(3, "Peat");
    const std::string geometryFile = folder_.File("step.geo");
    TTextFile f = TTextFile::CreateWrite(geometryFile);
    f.Write("[SOIL COLLECTION]\r\n    0 = number of items\r\n[END OF SOIL COLLECTION]\r\n");
    given.WriteGeometrySection(f);
    f.Close();
    std::string document = Document("narrow_geometry");
    document = Replaced(document, "SoilGeometry2DFilename=\"narrow_geometry.geo\"",
                        "SoilGeometry2DFilename=\"" + geometryFile + "\"");
    document = Replaced(document, "<tns2:SurfacePoint XCoord=\"75\" YCoord=\"0\"/>",
                        "<tns2:SurfacePoint XCoord=\"60\" YCoord=\"0\"/>"
                        "<tns2:SurfacePoint XCoord=\"60\" YCoord=\"2\"/>"
                        "<tns2:SurfacePoint XCoord=\"75\" YCoord=\"2\"/>");
    ASSERT_EQ(Convert(document), "") << end;
    models.push_back(LayersAt(*ReadOutput()->FGeometry, places));
  }
  // Reaching the end, the step's body is part of the peat as given.
  ASSERT_EQ(models[1][0].rfind("Peat ", 0), 0u) << models[1][0];
  std::vector<std::string> expected = models[1];
  expected[0] = ReplaceText(expected[0], "Peat", "Dike clay");
  EXPECT_EQ(models[0], expected);
}

// A surface line whose cut needs more than a geometry holds (here more
// layers, between the surface's teeth and the profile's top) is refused with
// the reason the unfinished geometry fails and the cut's own message.
TEST_F(SoundModelTest, ACutThatStopsIsRefusedWithItsCause) {
  std::string teeth;
  for (int i = 0; i <= 1200; ++i)
    teeth += "<tns2:SurfacePoint XCoord=\"" + std::to_string(-10 + i * 0.05) + "\" YCoord=\"" +
             (i % 2 == 0 ? "0" : "0.01") + "\"/>";
  std::string document = Document("dike_above_profile");
  const std::size_t start = document.find("<tns2:SurfacePoint ");
  const std::size_t end = document.find("</tns2:SurfaceLine>");
  ASSERT_LT(start, end);
  document.replace(start, end - start, teeth);
  EXPECT_EQ(Convert(document),
            std::string(FixedStart) +
                "The geometry built from the soil profile and the surface line has a top "
                "boundary that does not follow the surface line (geometry message: Maximum "
                "toegestane aantal laagscheidingen bereikt.)");
  EXPECT_FALSE(fs::exists(Output()));
}
