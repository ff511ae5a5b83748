// Reading stability input files: files written by the writer read back into
// models that write the same bytes, the version rules for older files, and
// sections that are damaged, too long or in an older spelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/file_version.h"
#include "core/keywords.h"
#include "geometry/geometry.h"
#include "platform/temp_folder.h"
#include "platform/text.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "stability/globals.h"
#include "stability/input_file_writer.h"
#include "stability/reading_model.h"
#include "stability/rich_model.h"
#include "stability/stability_test_support.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

using TLines = std::vector<std::string>;

class InputFileReaderTest : public ::testing::Test {
 protected:
  TTempFolder folder;
  std::vector<std::string> errors;
  std::vector<std::string> messages;
  TSTReadReport report;  // of the file read last

  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  }

  // The model read from fileName; the messages of its section errors and its
  // notices are collected.
  std::unique_ptr<TSTGlobals> Read(const std::string& fileName) {
    TSTReadModel read = ReadModelFile(fileName);
    report = std::move(read.Report);
    for (const TSTSectionReadError& error : report.SectionErrors) errors.push_back(error.Message);
    for (const std::string& notice : report.Notices) messages.push_back(notice);
    return std::move(read.Model);
  }

  std::unique_ptr<TSTGlobals> ReadText(const std::string& text,
                                       const std::string& name = "in.sti") {
    WriteBytes(folder.File(name), text);
    return Read(folder.File(name));
  }

  // The lines the model writes; the FILENAME line, which names where it was
  // written, is left out.
  TLines Written(const TSTGlobals& model) {
    const std::string fileName = folder.File("written.sti");
    WriteInputFile(model, fileName, "Pendra", "18.2.2.1", "");
    return WithoutFileNameLine(SplitLines(ReadBytes(fileName)));
  }

  static TLines WithoutFileNameLine(TLines lines) {
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const std::string& l) { return l.rfind("FILENAME   : ", 0) == 0; }),
        lines.end());
    return lines;
  }

  // The text of a model as the writer makes it.
  std::string TextOf(const TSTGlobals& model) { return JoinLines(Written(model)); }
};

// The lines of text whose trimmed form is one of the section keywords (or
// its end keyword), changed by edit.
std::string EditKeywordLines(const std::string& text,
                             const std::function<std::string(const std::string&)>& edit) {
  const TSTSectionKeywords& k = SectionKeywords();
  const std::vector<std::string> keywords = {k.RunIdentificationTitles,
                                             k.Model,
                                             k.FluxaNet,
                                             k.UnitWeightWater,
                                             k.Circles,
                                             k.LineLoads,
                                             k.UniformLoads,
                                             k.SoilGroups,
                                             k.LiftSlipData,
                                             k.MultipleLiftTangents,
                                             k.ModelFactor,
                                             k.CalculationOptions,
                                             k.NewZonePlotData};
  TLines lines = SplitLines(text);
  for (auto& line : lines)
    for (const auto& keyword : keywords)
      if (line == keyword || line == EndKeyword(keyword)) line = edit(line);
  return JoinLines(lines);
}

}  // namespace

// Every stability input file of the project's test data (the reviewed goldens
// among them) reads into a model that writes the same bytes again.
TEST_F(InputFileReaderTest, EveryFileOfTheTestDataReadsBackToTheSameBytes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestDataDir())) {
    if (entry.path().extension() != ".sti") continue;
    ++files;
    SCOPED_TRACE(entry.path().string());
    errors.clear();
    auto model = Read(entry.path().string());
    EXPECT_TRUE(errors.empty()) << errors.front();
    const TLines original = WithoutFileNameLine(SplitLines(ReadBytes(entry.path().string())));
    const TLines again = Written(*model);
    ASSERT_EQ(again.size(), original.size());
    for (std::size_t i = 0; i < original.size(); ++i)
      ASSERT_EQ(again[i], original[i]) << "line " << i + 1;
  }
  EXPECT_GT(files, 1);
}

// The sections the builder leaves at their defaults, each with other values:
// loads, reinforcements, slip planes, nails, groups and the option sets.
TEST_F(InputFileReaderTest, EverySectionReadsBackToTheSameBytes) {
  auto source = RichModel();
  const std::string text = TextOf(*source);
  auto model = ReadText(text);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(JoinLines(Written(*model)), text);
  // What the file carries is in the model, not only in the text.
  EXPECT_EQ(model->UniformLoadCount(), 2);
  EXPECT_TRUE(model->UniformLoad(1)->IsTemporary);
  EXPECT_EQ(model->FSlipLift->TangentLevels, (std::vector<double>{-10, -7, -4}));
  EXPECT_EQ(model->FNails->Count(), 1);
  EXPECT_EQ(model->FProjectSettings->Texts[1], "[draft]");
  ASSERT_EQ(report.LayerPLLines.size(), 12u);
  EXPECT_EQ(model->FEarthquakeDegrees->Value(11), 20);
  EXPECT_EQ(model->FConsolidationDegrees->Value(1, 12), 40);
  EXPECT_EQ(report.LayerPLLines[2].PLTop, 3);
  ASSERT_EQ(model->FMeasuredYieldStress->Points().size(), 1u);
  EXPECT_EQ(model->FMeasuredYieldStress->Points()[0].YieldStress, 40);
  // A current file keeps the dilatancy of its soils.
  EXPECT_EQ(model->FSoilList->Soils(0)->SoilDilatancy, 5);
}

// Keyword lines in lower case, and the uniform loads under their older
// spelling with a blank before the bracket, read like the usual form.
TEST_F(InputFileReaderTest, KeywordsInAnyCaseAndTheOlderUniformLoadSpelling) {
  const std::string text = TextOf(*RichModel());
  auto lower = ReadText(EditKeywordLines(text, [](const std::string& l) { return LowerCase(l); }));
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(JoinLines(Written(*lower)), text);

  auto older = ReadText(EditKeywordLines(
      text, [](const std::string& l) { return l == "[UNIFORM LOADS]" ? "[UNIFORM LOADS ]" : l; }));
  EXPECT_EQ(older->UniformLoadCount(), 2);
  EXPECT_EQ(older->UniformLoad(2)->Name, "Storage");
}

// The version block decides how older files are read: former program names,
// the Uplift-Van notice, the dilatancy that followed the friction angle, and
// the zone plot data without the width of the rest profile.
TEST_F(InputFileReaderTest, OlderFilesByTheirVersionBlock) {
  const std::string text = TextOf(*RichModel());
  auto withVersion = [&](const std::string& entry) {
    std::string edited = ReplaceText(text, "Pendra=1009\r\n", entry);
    return edited;
  };

  auto rolva = ReadText(withVersion("Rolva=1004\r\n"));
  EXPECT_EQ(report.Versions.Model, 1004);
  // The former name is mapped, not kept beside the current one.
  const TLines& entries = report.Versions.Entries;
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "Pendra=1004"), 1);
  EXPECT_TRUE(std::none_of(entries.begin(), entries.end(),
                           [](const std::string& e) { return e.rfind("Rolva", 0) == 0; }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "This file was created with an older version that has a different implementation of "
            "the Uplift Van method.\rPlease note that results can be different after "
            "recalculation.");
  EXPECT_EQ(rolva->FSoilList->Soils(0)->SoilDilatancy, 30);

  // Without a version block every version is -1: the dilatancy follows the
  // friction angle unless the file asks for the alternative strength.
  std::string noBlock = text;
  const std::size_t begin = noBlock.find("[VERSION]");
  const std::size_t end = noBlock.find("[END OF VERSION]\r\n\r\n");
  noBlock.erase(begin, end + 20 - begin);
  messages.clear();
  auto unversioned = ReadText(noBlock);
  const TSTReadVersions& v = report.Versions;
  for (int version : {v.Model, v.Soil, v.Geometry, v.StressCurve, v.BondStress, v.YieldStress})
    EXPECT_EQ(version, -1);
  EXPECT_EQ(unversioned->FSoilList->Soils(0)->SoilDilatancy, 30);
  EXPECT_EQ(messages.size(), 1u);
  // An old zone plot section has no width of the rest profile: the first
  // values shift by one line.
  EXPECT_EQ(unversioned->FZoneAreas->WidthTopRestProfile, 3.0);
  EXPECT_EQ(unversioned->FZoneAreas->XStartZone, 4.25);

  auto alternative = ReadText(noBlock +
                              "[MODEL SPECIAL]\r\nIsAlternativeStrength=1.7\r\n"
                              "[END OF MODEL SPECIAL]\r\n");
  EXPECT_TRUE(alternative->FModel->IsAlternativeStrength);
  EXPECT_EQ(alternative->FSoilList->Soils(0)->SoilDilatancy, 5);
}

// A model section of seven lines (no mean or design line) is read one line
// off; switches that a model does not have stay off.
TEST_F(InputFileReaderTest, ModelSectionNumbersMapBack) {
  struct TCase {
    std::string Lines;
    TSTModelType Model;
    bool Probabilistic;
    std::uint8_t MeanOrDesign;
    bool Geotextiles;
    bool ZonePlot;
    bool Global;
  };
  const TCase cases[] = {
      {"2\r\n1\r\n1\r\n2\r\n1\r\n1\r\n1\r\n1\r\n", TSTModelType::mtFellenius, false, 2, true, true,
       true},
      {"3\r\n1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n0\r\n", TSTModelType::mtSpencer, false, 1, false, false,
       false},
      {"4\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n", TSTModelType::mtUpliftVan, true, 1, true, false,
       true},
      // seven lines: the geotextile line is taken for mean or design, and so on
      {"1\r\n1\r\n0\r\n1\r\n0\r\n1\r\n1\r\n", TSTModelType::mtBishop, false, 1, false, true, false},
      // an unknown model number leaves the model as it was
      {"9\r\n1\r\n0\r\n1\r\n1\r\n1\r\n0\r\n0\r\n", TSTModelType::mtBishop, false, 1, true, false,
       false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Lines);
    auto model = ReadText("[MODEL]\r\n" + c.Lines + "[END OF MODEL]\r\n");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(model->FModel->CalculationModel, c.Model);
    EXPECT_EQ(model->FModel->IsProbabilistic, c.Probabilistic);
    EXPECT_EQ(model->FModel->MeanOrDesign, c.MeanOrDesign);
    EXPECT_EQ(model->FModel->IsGeotextiles, c.Geotextiles);
    EXPECT_EQ(model->FModel->IsZonePlot, c.ZonePlot);
    EXPECT_EQ(model->FModel->IsGlobalMeasurements, c.Global);
  }
}

// A potential file that is not where the file says is looked for beside the
// file being read, then in the current folder; it is only looked for.
TEST_F(InputFileReaderTest, PotentialFileIsLookedForBesideTheFile) {
  auto fluxaNet = [](const std::string& name, int used) {
    return "[FLUXANET]\r\n Use potential file " + name + "\r\n  " + std::to_string(used) +
           " : Use water net of Fluxa file\r\n  0 : Do not make negative pressures 0\r\n"
           "[END OF FLUXANET]\r\n";
  };
  const std::string elsewhere = "C:\\Projects\\old\\net.fnt";
  EXPECT_EQ(ReadText(fluxaNet(elsewhere, 1))->FFluxaNetFileName, elsewhere);
  WriteBytes(folder.File("net.fnt"), "never read");
  for (const std::string& named : {elsewhere, std::string("/gone/net.fnt")})
    EXPECT_TRUE(std::filesystem::equivalent(ReadText(fluxaNet(named, 1))->FFluxaNetFileName,
                                            folder.File("net.fnt")));
  // Not used: the name stays as written.
  auto unused = ReadText(fluxaNet(elsewhere, 0));
  EXPECT_EQ(unused->FFluxaNetFileName, elsewhere);
  EXPECT_FALSE(unused->FIsUseWaterNet);

  TTempFolder other;
  WriteBytes(other.File("in.sti"), fluxaNet("/gone/current.fnt", 1));
  WriteBytes(folder.File("current.fnt"), "");
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  auto model = Read(other.File("in.sti"));
  std::filesystem::current_path(previous);
  EXPECT_EQ(std::filesystem::path(model->FFluxaNetFileName).filename(), "current.fnt");
  EXPECT_TRUE(std::filesystem::equivalent(model->FFluxaNetFileName, folder.File("current.fnt")));
}

// Counts from the file never reach beyond what the model holds or the lines
// back, and the multiple tangents replace the level the lift starts with.
TEST_F(InputFileReaderTest, CountsStayWithinTheModelAndTheLines) {
  std::string loads = "[LINE LOADS]\r\n 12 = number of items\r\n";
  for (int i = 1; i <= 12; ++i)
    loads += "Load " + std::to_string(i) +
             "\r\n 5.00 = magnitude\r\n 1.00 2.00 = x and y\r\n"
             " 10.40 20.60 = angles\r\n";
  loads += "[END OF LINE LOADS]\r\n";
  auto many =
      ReadText(loads + "[UNIT WEIGHT WATER]\r\n 9.50 : x\r\n[END OF UNIT WEIGHT WATER]\r\n");
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(many->LineLoadCount(), 10);
  EXPECT_EQ(many->LineLoad(10)->Name, "Load 10");
  EXPECT_EQ(many->LineLoad(1)->Direction(), 10);
  EXPECT_EQ(many->LineLoad(1)->DistributionAngle(), 21);
  EXPECT_EQ(many->FUnitWeightWater, 9.5);

  struct TCase {
    std::string Section;
    std::string Error;
  };
  const TCase cases[] = {
      {"[LINE LOADS]\r\n2000000000 = n\r\nA\r\n1\r\n1 2\r\n3 4\r\n[END OF LINE LOADS]\r\n",
       "Input file read error: Read beyond end of section"},
      {"[SPENCER SLIP DATA]\r\n 1000000000 Number of points\r\n 1 2\r\n",
       "Input file read error: Read beyond end of section"},
      {"[DEGREE OF CONSOLIDATION]\r\n 100000 Number of layers\r\n[END OF DEGREE OF "
       "CONSOLIDATION]\r\n",
       "Input file read error: Number of layers out of range: 100000"},
      {"[SOILGROUPS]\r\n 99999 - n\r\nOne\r\n[END OF SOILGROUPS]\r\n",
       "Input file read error: Read beyond end of section"},
      {"[MULTIPLE LIFT TANGENTS]\r\n 3 n\r\n -1\r\n[END OF MULTIPLE LIFT TANGENTS]\r\n",
       "Input file read error: error reading multi tangent lines"},
      {"[SIGMA-TAU CURVES]\r\n 3 = number of items\r\n[END OF SIGMA-TAU CURVES]\r\n",
       "Input file read error: Stress curve does not start with [STRESS CURVE]"},
      {"[UNIT WEIGHT WATER]\r\n abc : Unit weight water\r\n",
       "Input file read error: Invalid numeric input"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Section);
    errors.clear();
    // A damaged section is reported and skipped; the next one is read.
    auto model = ReadText(c.Section + "[ZONE PENALTY]\r\n 0.75 : p\r\n[END OF ZONE PENALTY]\r\n");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], c.Error);
    EXPECT_EQ(model->FZonePenalty, 0.75);
  }

  auto tangents = ReadText(
      "[MULTIPLE LIFT TANGENTS]\r\n 3 n\r\n -10\r\n -7\r\n -4\r\n"
      "[END OF MULTIPLE LIFT TANGENTS]\r\n");
  EXPECT_TRUE(tangents->FSlipLift->IsMultipleTangents);
  EXPECT_EQ(tangents->FSlipLift->TangentLevels, (std::vector<double>{-10, -7, -4}));
}

// A geometry section that the file ends in is reported like a damaged one,
// also when it ends between two of its parts; what was read stays. Each
// damaged section is kept with its keyword and reason for whoever needs it
// whole, events or not.
TEST_F(InputFileReaderTest, AGeometrySectionCutShortIsReported) {
  TTextFile geometry = TTextFile::ToMemory();
  LayeredGeometry(3)->WriteGeometrySection(geometry);
  const std::string whole = geometry.Text();
  const std::string untilLayers = whole.substr(0, whole.find("[LAYERS]"));
  auto cut = ReadText("[UNIT WEIGHT WATER]\r\n abc\r\n" + untilLayers);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[1], "Input file read error: The file ends before [END OF GEOMETRY DATA]");
  EXPECT_EQ(cut->FGeometry->LayerCount(), 3);
  ASSERT_EQ(report.SectionErrors.size(), 2u);
  EXPECT_EQ(report.SectionErrors[0].Keyword, "[UNIT WEIGHT WATER]");
  EXPECT_EQ(report.SectionErrors[0].Reason, "Invalid numeric input");
  EXPECT_EQ(report.SectionErrors[1].Keyword, "[GEOMETRY DATA]");
  EXPECT_EQ(report.SectionErrors[1].Reason, "The file ends before [END OF GEOMETRY DATA]");
  EXPECT_TRUE(report.Complete);

  errors.clear();
  auto complete = ReadText(whole);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(report.SectionErrors.empty());
  EXPECT_EQ(complete->FGeometry->LayerCount(), 3);
}

// The reference level sections whose failure ends the reading, and the
// reference level of older files taken from a boundary of the geometry.
TEST_F(InputFileReaderTest, SectionsWhoseFailureEndsTheReading) {
  const std::string later = "[ZONE PENALTY]\r\n 0.75 : p\r\n[END OF ZONE PENALTY]\r\n";
  auto measurements = ReadText("[MEASUREMENTS]\r\n x\r\n" + later);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Error reading [MEASUREMENTS]\n\rPlease select other file.");
  EXPECT_EQ(measurements->FZonePenalty, 0.0);
  EXPECT_FALSE(report.Complete);
  EXPECT_TRUE(report.LayerPLLines.empty());
  ASSERT_EQ(report.SectionErrors.size(), 1u);
  EXPECT_EQ(report.SectionErrors[0].Reason.rfind("Error reading [MEASUREMENTS]: ", 0), 0u);

  errors.clear();
  const std::string current = "[VERSION]\r\nPendra=1009\r\n[END OF VERSION]\r\n\r\n";
  auto cu = ReadText(current + "[REFERENCE LEVEL CU]\r\n 16 a\r\n 18 b\r\n[END]\r\n" + later);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Error reading [REFERENCE LEVEL CU]\n\rPlease select other file.");
  EXPECT_EQ(cu->FZonePenalty, 0.0);

  // An older file names a boundary; a number beyond the layers means the top.
  errors.clear();
  TTextFile geometry = TTextFile::ToMemory();
  LayeredGeometry(3)->WriteGeometrySection(geometry);
  auto old = ReadText("[VERSION]\r\nPendra=1003\r\n[END OF VERSION]\r\n\r\n" + geometry.Text() +
                      "[REFERENCE LEVEL CU]\r\n 17\r\n" + later);
  EXPECT_TRUE(errors.empty());
  const auto& points = old->FReferenceLevel->Points();
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].X, 0);
  EXPECT_EQ(points[1].X, 100);
  EXPECT_EQ(points[1].Y, -14);
  EXPECT_EQ(old->FZonePenalty, 0.75);
}

TEST_F(InputFileReaderTest, FileThatCannotBeReadOrLacksItsVersionEnd) {
  EXPECT_THROW(ReadModelFile(folder.File("missing.sti")), EInOutError);
  WriteBytes(folder.File("in.sti"), "[VERSION]\r\nPendra=1009\r\n");
  EXPECT_THROW(ReadModelFile(folder.File("in.sti")), EFileVersionError);
  TSTGlobals bare;
  EXPECT_EQ(AssertionMessage([&] { ReadInputFile(bare, folder.File("in.sti")); }),
            "FGeometry has not been initialized!");
}
