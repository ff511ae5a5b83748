// Whole conversions by the converter binary, compared with reviewed output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/temp_folder.h"
#include "support/example_soils.h"
#include "support/jet4_writer.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

// The date and time every golden file carries: 14-11-2023 22:13:20.
const char* const GoldenEpoch = "1700000000";

fs::path ConversionsDir() {
  return fs::path(TestDataDir()) / "conversions";
}

// The files a case's document names besides the soil database: its geometry
// file (<case>.geo, <case>_geometry.sti) or design base (<case>_base.sti).
// The case's own .sti is the golden output, not an input.
bool IsCompanionFile(const std::string& fileName, const std::string& caseName) {
  if (fileName == caseName + ".xml" || fileName == caseName + ".sti") return false;
  return fileName.starts_with(caseName + ".") || fileName.starts_with(caseName + "_");
}

// A folder holding the document of the case, its companion files and the
// soil database it names.
class TConversionFolder {
 public:
  explicit TConversionFolder(const std::string& caseName) {
    fs::copy_file(ConversionsDir() / (caseName + ".xml"), Path() / (caseName + ".xml"));
    for (const fs::directory_entry& entry : fs::directory_iterator(ConversionsDir())) {
      const std::string fileName = entry.path().filename().string();
      if (IsCompanionFile(fileName, caseName)) fs::copy_file(entry.path(), Path() / fileName);
    }
    TSoilDatabaseWriter db;
    FillExampleSoils(db);
    db.Write((Path() / "soils.mdb").string());
  }
  fs::path Path() const { return folder_.Path(); }

 private:
  TTempFolder folder_;
};

class GoldenConversionTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { setenv("SOURCE_DATE_EPOCH", GoldenEpoch, 1); }
};

}  // namespace

// Set XML2STI_UPDATE_GOLDEN=1 to write the golden files from this build;
// review every changed line before committing them.
TEST_P(GoldenConversionTest, MatchesTheReviewedStabilityInputFile) {
  const std::string name = GetParam();
  TConversionFolder folder(name);
  TProgramResult result = RunConverterBinary({"/f", name + ".xml"}, folder.Path().string());
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output, "");
  const std::string written = ReadBytes(folder.Path() / (name + ".sti"));
  const fs::path golden = ConversionsDir() / (name + ".sti");
  if (std::getenv("XML2STI_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(golden, std::ios::binary) << written;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  const std::vector<std::string> expected = SplitLines(ReadBytes(golden));
  const std::vector<std::string> actual = SplitLines(written);
  for (std::size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
    ASSERT_EQ(actual[i], expected[i]) << name << ".sti line " << i + 1;
  EXPECT_EQ(actual.size(), expected.size()) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, GoldenConversionTest,
    testing::Values("crossing_top_layer", "dike_above_profile", "equal_tops", "vertical_step",
                    // PL lines, search areas, zones and loads
                    "model_bishop_automatic_standard", "model_bishop_left_shifted",
                    "model_bishop_specified_linear", "model_genetic_full_hydrostatic",
                    "model_horizontal_balance", "model_loads_zones_sheet_piling",
                    "model_uplift_van_boundary_tangents", "model_uplift_van_hydrostatic",
                    // 2D geometries and design
                    "wide_geometry", "narrow_geometry", "offset_geometry", "sti_options",
                    "design"));

namespace {

// Runs a copy of a case whose document text is changed by `edit`.
TProgramResult RunEdited(const TConversionFolder& folder, const std::string& caseName,
                         const std::function<std::string(std::string)>& edit) {
  const fs::path document = folder.Path() / (caseName + ".xml");
  std::string text = edit(ReadBytes(document));
  std::ofstream(document, std::ios::binary) << text;
  return RunConverterBinary({"/f", caseName + ".xml"}, folder.Path().string());
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

const std::string Prefix = "Error: Could not deserialize XML Input file: ";

}  // namespace

TEST(ConversionFailureTest, AnOutputNamingAnInputIsRefusedAndTheInputKept) {
  for (const char* input : {"vertical_step.xml", "soils.mdb", "./sub/../soils.mdb"}) {
    TConversionFolder folder("vertical_step");
    fs::create_directory(folder.Path() / "sub");
    const std::string before = ReadBytes(folder.Path() / "soils.mdb");
    TProgramResult result = RunEdited(folder, "vertical_step", [&](std::string text) {
      return Replace(text, "RolvaFileName=\"vertical_step.sti\"",
                     std::string("RolvaFileName=\"") + input + "\"");
    });
    EXPECT_EQ(result.ExitCode, 3) << input;
    EXPECT_NE(result.Output.find("is an input of the conversion"), std::string::npos)
        << result.Output;
    EXPECT_EQ(ReadBytes(folder.Path() / "soils.mdb"), before);
    EXPECT_TRUE(fs::exists(folder.Path() / "vertical_step.xml"));
  }
}

TEST(ConversionFailureTest, AFileThatCannotBeWrittenIsAnError) {
  TConversionFolder folder("vertical_step");
  TProgramResult result = RunEdited(folder, "vertical_step", [](std::string text) {
    return Replace(text, "RolvaFileName=\"vertical_step.sti\"",
                   "RolvaFileName=\"missing/vertical_step.sti\"");
  });
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_EQ(result.Output.rfind(Prefix, 0), 0u) << result.Output;
  EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

TEST(ConversionFailureTest, AnEarlierOutputIsGoneAfterAFailedConversion) {
  TConversionFolder folder("vertical_step");
  std::ofstream(folder.Path() / "vertical_step.sti") << "old output";
  TProgramResult result = RunEdited(folder, "vertical_step", [](std::string text) {
    return Replace(text, "SoilID=\"Sand\"", "SoilID=\"Gravel\"");
  });
  EXPECT_EQ(result.Output, Prefix + "Soil \"Gravel\" not found in soil provider\n");
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_FALSE(fs::exists(folder.Path() / "vertical_step.sti"));
}

// A relative soil database name is taken from the folder the converter runs
// in and, when no such file is there, from the document's folder.
TEST(ConversionSoilDatabaseTest, FoundBesideTheDocumentWhenNotInTheCurrentFolder) {
  setenv("SOURCE_DATE_EPOCH", GoldenEpoch, 1);
  TConversionFolder folder("vertical_step");
  const fs::path run = folder.Path() / "run";
  fs::create_directory(run);
  TProgramResult result = RunConverterBinary({"/f", "../vertical_step.xml"}, run.string());
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(ReadBytes(run / "vertical_step.sti"),
            ReadBytes(ConversionsDir() / "vertical_step.sti"));

  fs::remove(folder.Path() / "soils.mdb");
  result = RunConverterBinary({"/f", "../vertical_step.xml"}, run.string());
  EXPECT_EQ(result.Output, Prefix + "Soil database \"soils.mdb\" does not exist\n");
  EXPECT_EQ(result.ExitCode, 3);
}

// A damaged page of the values table used to leave every soil at its
// defaults with exit code 0.
TEST(ConversionSoilDatabaseTest, ADamagedValuesPageIsRefused) {
  TConversionFolder folder("vertical_step");
  std::string bytes = ReadBytes(folder.Path() / "soils.mdb");
  const std::vector<unsigned char> image(bytes.begin(), bytes.end());
  const std::vector<std::size_t> pages =
      Jet4DataPages(image, Jet4DefinitionPage(image, "PV_VALUE"));
  ASSERT_FALSE(pages.empty());
  bytes[pages[0] * 4096] = 0x03;
  WriteBytes(folder.Path() / "soils.mdb", bytes);
  TProgramResult result = RunConverterBinary({"/f", "vertical_step.xml"}, folder.Path().string());
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_EQ(result.Output.rfind(Prefix, 0), 0u) << result.Output;
  EXPECT_NE(result.Output.find("soils.mdb\" is damaged: page " + std::to_string(pages[0]) +
                               " of table \"parametervalues\" is not one of its data pages"),
            std::string::npos)
      << result.Output;
  EXPECT_FALSE(fs::exists(folder.Path() / "vertical_step.sti"));
}

// A soil name longer than a layer holds is refused whole, from a profile, a
// 2D geometry file and as dike material alike, also without a database.
TEST(ConversionSoilDatabaseTest, ALongSoilNameIsRefusedWhole) {
  const std::string longName = "Sandy clay, river deposits";  // 26 characters
  const std::string message = Prefix + "Soil name \"" + longName +
                              "\" is too long: a layer holds a soil name of at most 25 characters "
                              "(bytes of UTF-8), this one has 26\n";
  struct Case {
    const char* caseName;
    std::string file;  // the file to edit, beside the document
    std::string from;
    std::string to;
    bool withDatabase;
  } cases[] = {
      {"vertical_step", "vertical_step.xml", "SoilID=\"Sand\"", "SoilID=\"" + longName + "\"",
       true},
      {"vertical_step", "vertical_step.xml", "MaterialForDike=\"Loam\"",
       "MaterialForDike=\"" + longName + "\"", false},
      {"narrow_geometry", "narrow_geometry.geo", "material of layer\r\n       Sand\r\n",
       "material of layer\r\n       " + longName + "\r\n", true},
  };
  for (const auto& c : cases) {
    TConversionFolder folder(c.caseName);
    const fs::path file = folder.Path() / c.file;
    const std::string text = ReadBytes(file);
    ASSERT_NE(text.find(c.from), std::string::npos) << c.file;
    WriteBytes(file, Replace(text, c.from, c.to));
    if (!c.withDatabase) fs::remove(folder.Path() / "soils.mdb");
    TProgramResult result =
        RunConverterBinary({"/f", std::string(c.caseName) + ".xml"}, folder.Path().string());
    EXPECT_EQ(result.Output, message) << c.file << " " << c.to;
    EXPECT_EQ(result.ExitCode, 3);
  }
}
