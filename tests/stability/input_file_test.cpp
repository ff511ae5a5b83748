// The stability input file as a whole: frame, section order and conditions,
// and what is left on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "core/keywords.h"
#include "platform/program_info.h"
#include "platform/temp_folder.h"
#include "soil/soil_list.h"
#include "stability/globals.h"
#include "stability/input_file_writer.h"
#include "stability/stability_test_support.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

using TLines = std::vector<std::string>;

// A model with a small geometry, an empty soil list and project settings, as
// the builder hands it over, writing into a temporary folder.
class InputFileTest : public ::testing::Test {
 protected:
  // The folder is declared before fileName, so it already exists when fileName is built from it;
  // swapping the two declarations would build the name from an unconstructed folder.
  TTempFolder folder;
  TSTGlobals model;
  std::string fileName = folder.File("out.sti");

  void SetUp() override {
    // Fixing SOURCE_DATE_EPOCH makes the header's DATE and TIME lines the same on every run, which
    // HeaderBlockAndEndMarker compares literally.
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    Attach(model);
  }

  // Attaches what the builder hands a model; the model owns it from then on.
  void Attach(TSTGlobals& m) {
    // Two layers name materials that are not in the soil list, which stays empty.
    auto geometry = LayeredGeometry(2);
    geometry->SetLayerMaterialName(1, "Sand");
    geometry->SetLayerMaterialName(2, "Clay");
    auto settings = std::make_unique<TDProjectSettings>();
    settings->Texts[0] = "Dike section 12";
    settings->Texts[1] = "Design";
    // The third title is left empty on purpose, so the fresh-model file also covers an empty
    // title.
    settings->Texts[2] = "";
    m.SetSoilList(std::make_unique<TDSoilList>());
    m.SetGeometry(std::move(geometry));
    m.SetProjectSettings(std::move(settings));
  }

  // Returns a reference so a test can send the output to another path, such as a relative name or
  // a missing subfolder, before calling Save.
  std::string& FileName() { return fileName; }

  void Save(const std::string& programName, const std::string& programVersion,
            const std::string& company) {
    // Goes through the full file path: header, sections and end marker written to disk. Sections()
    // writes only the section chain, and only to memory.
    WriteInputFile(model, fileName, programName, programVersion, company);
  }

  // The sections between the header and the end marker.
  TLines Sections() {
    TTextFile f = TTextFile::ToMemory();
    // EXPECT_NO_THROW only records a failure and carries on, so a throwing writer still hands back
    // whatever text was written before the error.
    EXPECT_NO_THROW(WriteSections(model, f));
    return SplitLines(f.Text());
  }

  bool HasLine(const TLines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Nothing but the wanted files in the folder: no temporary file is left.
  std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace

// The reviewed file of a fresh model: every unconditional section with its
// defaults, none of the conditional ones.
TEST_F(InputFileTest, FreshModelMatchesTheReviewedFile) {
  // A relative name keeps the FILENAME line independent of the machine.
  std::filesystem::path previous = std::filesystem::current_path();
  // The working directory is global to the process. EXPECT_NO_THROW keeps any exception out of
  // this test body, so the restore a few lines down always runs.
  std::filesystem::current_path(folder.Path());
  FileName() = "fresh_model.sti";
  EXPECT_NO_THROW(Save("Pendra", "18.2.2.1", ""));
  std::filesystem::current_path(previous);
  std::string actual = ReadBytes(folder.File("fresh_model.sti"));
  std::string golden = ReadBytes(TestDataDir() + "/stability/fresh_model.sti");
  if (actual != golden) {
    // The mismatching output goes to the restored working directory, not the temporary folder, so
    // it is still there to inspect after the folder is removed.
    WriteBytes("fresh_model.actual.sti", actual);
    ADD_FAILURE() << "differs from the reviewed file; written to "
                  << std::filesystem::absolute("fresh_model.actual.sti");
  }
}

// Writing leaves the model as it is: absent objects are written as defaults
// and stay absent, a phreatic line beyond the PL lines stays, the water levels
// keep their own entries, and writing again gives the same text.
TEST_F(InputFileTest, WritingLeavesTheModelAsItIs) {
  // Removing these two objects checks that the writer falls back to defaults for them without
  // creating them on the model.
  model.FSlipCircle.reset();
  model.FModelFactor.reset();
  model.FGeometry->PhreaticLine = 7;
  const TLines first = Sections();
  EXPECT_EQ(model.FSlipCircle, nullptr);
  EXPECT_EQ(model.FModelFactor, nullptr);
  EXPECT_EQ(model.FConsolidationDegrees, nullptr);
  EXPECT_EQ(model.FGeometry->PhreaticLine, 7);
  EXPECT_TRUE(model.FExternalWaterLevels->Items(0)->PLLines.empty());
  // The layer boundaries still carry 0 for PL-top and PL-bottom, unaffected by the phreatic line.
  EXPECT_TRUE(HasLine(first, "       0         0 = Pl-top and pl-bottom "));
  // A second pass over the same model must give identical text, so the first write changed nothing
  // that the output depends on.
  EXPECT_EQ(Sections(), first);
}

TEST_F(InputFileTest, HeaderBlockAndEndMarker) {
  // An empty program name and version fall back to ProgramName() and ProgramVersion(), as the
  // title and CREATED BY lines show.
  ASSERT_NO_THROW(Save("", "", "Acme"));
  TLines lines = SplitLines(ReadBytes(FileName()));
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "Input file for " + ProgramName() + " : Stability of earth slopes.");
  EXPECT_EQ(lines[1], std::string(78, '='));
  EXPECT_EQ(lines[2], "COMPANY    : Acme");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "DATE       : 14-11-2023");
  EXPECT_EQ(lines[5], "TIME       : 22:13:20");
  EXPECT_EQ(lines[6], "FILENAME   : " + FileName());
  EXPECT_EQ(lines[7], "CREATED BY : " + ProgramName() + " version " + ProgramVersion());
  // Three 26-character runs give the same 78 columns as the rule on the second line; the size
  // check guards that width.
  EXPECT_EQ(lines[8], std::string(26, '=') + "    BEGINNING OF DATA     " + std::string(26, '='));
  EXPECT_EQ(lines[8].size(), 78u);
  EXPECT_EQ(lines[9], "[VERSION]");
  EXPECT_EQ(lines.back(), "[END OF INPUT FILE]");
  // Only the target name remains, so a temporary file used during writing is renamed or removed.
  EXPECT_EQ(FolderEntries(), TLines{"out.sti"});

  // Saving again overwrites the same file; an empty company still writes the label with nothing
  // after it.
  ASSERT_NO_THROW(Save("Pendra", "18.2.2.1", ""));
  lines = SplitLines(ReadBytes(FileName()));
  EXPECT_EQ(lines[2], "COMPANY    : ");
  EXPECT_EQ(lines[7], "CREATED BY : Pendra version 18.2.2.1");
}

TEST_F(InputFileTest, ConditionalSectionsFollowTheirThresholds) {
  struct Case {
    std::string name;
    // Changes a freshly attached model so that the keyword's section should or should not appear.
    std::function<void(TSTGlobals&)> set;
    std::string keyword;
    bool written;
  };
  const TSTSectionKeywords& k = SectionKeywords();
  // The pairs bracket each threshold. A slip length of 0.001 is left out but 0.0011 is written. A
  // partial factor within 0.0005 of 1 is left out, while 1.002 and 0.998 are written, so the
  // distance from 1 counts in either direction. A zone penalty of 0.001 is left out but 0.5 is
  // written.
  std::vector<Case> cases = {
      {"fresh slip length", [](TSTGlobals&) {}, k.MinimalSlipPlaneLength, false},
      {"slip length 0.001", [](TSTGlobals& m) { m.FMinimalSlipPlaneLength = 0.001; },
       k.MinimalSlipPlaneLength, false},
      {"slip length 0.0011", [](TSTGlobals& m) { m.FMinimalSlipPlaneLength = 0.0011; },
       k.MinimalSlipPlaneLength, true},
      {"fresh partial factor", [](TSTGlobals&) {}, k.PartialFactorUnitWeight, false},
      {"partial factor 1.0005", [](TSTGlobals& m) { m.FPartialFactorUnitWeight = 1.0005; },
       k.PartialFactorUnitWeight, false},
      {"partial factor 1.002", [](TSTGlobals& m) { m.FPartialFactorUnitWeight = 1.002; },
       k.PartialFactorUnitWeight, true},
      {"partial factor 0.998", [](TSTGlobals& m) { m.FPartialFactorUnitWeight = 0.998; },
       k.PartialFactorUnitWeight, true},
      {"zone penalty 0", [](TSTGlobals&) {}, k.ZonePenalty, false},
      {"zone penalty 0.001", [](TSTGlobals& m) { m.FZonePenalty = 0.001; }, k.ZonePenalty, false},
      {"zone penalty 0.5", [](TSTGlobals& m) { m.FZonePenalty = 0.5; }, k.ZonePenalty, true},
      {"no forbidden line", [](TSTGlobals&) {}, k.ForbiddenLines, false},
      {"a forbidden line", [](TSTGlobals& m) { m.AddForbiddenLine(TSTForbiddenLine()); },
       k.ForbiddenLines, true},
      {"no soil group", [](TSTGlobals&) {}, k.SoilGroups, false},
      {"a soil group", [](TSTGlobals& m) { m.AddSoilGroup(TSTGroup()); }, k.SoilGroups, true},
      {"no geotextile", [](TSTGlobals&) {}, k.Geotextiles, false},
      {"a geotextile", [](TSTGlobals& m) { m.AddGeotextile(TSTGeoTextile()); }, k.Geotextiles,
       true},
      {"no nail", [](TSTGlobals&) {}, k.Nails, false},
      {"a nail", [](TSTGlobals& m) { m.FNails->AddItem(-1); }, k.Nails, true},
  };
  for (const Case& c : cases) {
    // Each case gets its own model so earlier cases cannot switch a section on for later ones.
    TSTGlobals fresh;
    Attach(fresh);
    c.set(fresh);
    TTextFile f = TTextFile::ToMemory();
    EXPECT_NO_THROW(WriteSections(fresh, f)) << c.name;
    // Only whether the keyword line is present is checked, not what the section contains.
    EXPECT_EQ(HasLine(SplitLines(f.Text()), c.keyword), c.written) << c.name;
  }
}

TEST_F(InputFileTest, SectionsStandInTheirFixedOrder) {
  // Each value is past its threshold and each list has one item, so every conditional section is
  // written and can take its place in the order.
  model.FMinimalSlipPlaneLength = 1;
  model.FZonePenalty = 1;
  model.FPartialFactorUnitWeight = 1.1;
  model.AddForbiddenLine(TSTForbiddenLine());
  model.AddSoilGroup(TSTGroup());
  model.AddGeotextile(TSTGeoTextile());
  model.FNails->AddItem(-1);
  TLines lines = Sections();
  const TSTSectionKeywords& k = SectionKeywords();
  const TLines order = {"[VERSION]",
                        k.SoilCollection,
                        k.GeometryData,
                        k.RunIdentificationTitles,
                        k.Model,
                        k.FluxaNet,
                        k.ForbiddenLines,
                        k.UnitWeightWater,
                        k.DegreeOfConsolidation,
                        k.DegreeTemporaryLoads,
                        k.DegreeEarthQuake,
                        k.Circles,
                        k.SpencerSlipData,
                        k.SpencerSlipData2,
                        k.SpencerSlipInterval,
                        k.MinimalSlipPlaneLength,
                        k.ZonePenalty,
                        k.PartialFactorUnitWeight,
                        k.LineLoads,
                        k.UniformLoads,
                        k.TreeOnSlope,
                        k.EarthQuake,
                        k.SigmaTauCurves,
                        k.BondStressDiagrams,
                        k.MeasuredYieldStresses,
                        k.SoilGroups,
                        k.Geotextiles,
                        k.MinimalRequiredCircleDepth,
                        k.SlipCircleSelection,
                        k.StartValueSafetyFactor,
                        k.ReferenceLevelSu,
                        k.LiftSlipData,
                        k.ExternalWaterLevels,
                        k.ModelFactor,
                        k.EndSection,
                        k.CalculationOptions,
                        k.ProbabilisticDefaults,
                        k.NewZonePlotData,
                        k.HorizontalBalance,
                        k.RequestedCircleSlices,
                        k.RequestedLiftSlices,
                        k.RequestedSpencerSlices,
                        k.SoilResistance,
                        k.GeneticAlgorithmOptionsBishop,
                        k.GeneticAlgorithmOptionsLiftVan,
                        k.GeneticAlgorithmOptionsSpencer,
                        k.Nails,
                        k.NailTypeDefaults};
  // Keeps only the keyword lines, in file order. A section written twice or out of place makes the
  // comparison with order fail.
  TLines found;
  for (const auto& line : lines)
    if (std::find(order.begin(), order.end(), line) != order.end()) found.push_back(line);
  EXPECT_EQ(found, order);
  // Every section is closed by its end keyword.
  for (const auto& keyword : order) EXPECT_TRUE(HasLine(lines, EndKeyword(keyword))) << keyword;
}

TEST_F(InputFileTest, ModelWithoutGeometryWritesNothing) {
  WriteBytes(FileName(), "previous");
  // With no geometry, the error must come before anything replaces the existing file.
  model.SetGeometry(nullptr);
  EXPECT_THROW(Save("Pendra", "18.2.2.1", ""), EInputFileWriteError);
  EXPECT_EQ(ReadBytes(FileName()), "previous");
  // No temporary file is left next to the untouched original.
  EXPECT_EQ(FolderEntries(), TLines{"out.sti"});
}

TEST_F(InputFileTest, ASectionThatFailsStopsTheWritingAndLeavesNoFile) {
  // The external water levels lose their geometry: that section fails, the
  // writing stops, and no part of the file stays on disk, nor an older one.
  WriteBytes(FileName(), "previous");
  // Without geometry the external water levels section cannot be written. The file and the older
  // content it replaced are both gone, so the folder ends up empty.
  model.FExternalWaterLevels->SetGeometry(nullptr);
  EXPECT_THROW(Save("Pendra", "18.2.2.1", ""), EInputFileWriteError);
  EXPECT_TRUE(FolderEntries().empty());

  // In memory the writing stops inside the failing section.
  TTextFile f = TTextFile::ToMemory();
  EXPECT_THROW(WriteSections(model, f), EInputFileWriteError);
  TLines lines = SplitLines(f.Text());
  // The norm line is the last thing written before the failure, so the output stops inside the
  // external water levels section.
  EXPECT_EQ(lines.back(), "    1     norm = 1/10000 ");
  EXPECT_FALSE(HasLine(lines, SectionKeywords().ModelFactor));
  EXPECT_FALSE(HasLine(lines, SectionKeywords().NailTypeDefaults));
}

// The single-value and assessment sections turn an error while writing into
// the writer's own error naming the section: the writing stops there and
// nothing after it is written. Other sections let the error through as it is.
TEST_F(InputFileTest, FailingSectionsNameThemselvesOthersRaiseAsTheyAre) {
  struct Case {
    std::string name;
    std::function<void(TSTGlobals&)> set;
    // This keyword must appear in the output, and the error message must name it.
    std::string failing;  // begun, then the chain stops
    std::string next;     // the next section that would have followed
  };
  // Infinity and NaN are values these sections refuse to write, which makes them fail on demand.
  const double infinite = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const TSTSectionKeywords& k = SectionKeywords();
  const std::vector<Case> cases = {
      {"slip plane length", [&](TSTGlobals& m) { m.FMinimalSlipPlaneLength = infinite; },
       k.MinimalSlipPlaneLength, k.LineLoads},
      {"zone penalty", [&](TSTGlobals& m) { m.FZonePenalty = infinite; }, k.ZonePenalty,
       k.LineLoads},
      {"partial factor", [&](TSTGlobals& m) { m.FPartialFactorUnitWeight = infinite; },
       k.PartialFactorUnitWeight, k.LineLoads},
      {"model factor", [&](TSTGlobals& m) { m.FModelFactor->SectionLength = nan; }, k.ModelFactor,
       k.EndSection},
      {"end section", [&](TSTGlobals& m) { m.FEndSectionHalfLength = nan; }, k.EndSection,
       k.CalculationOptions},
      {"zone plot", [&](TSTGlobals& m) { m.FZoneAreas->XStartZone = nan; }, k.NewZonePlotData,
       k.HorizontalBalance},
  };
  // As in the threshold cases, each failure is tried on its own fresh model.
  for (const Case& c : cases) {
    TSTGlobals fresh;
    Attach(fresh);
    c.set(fresh);
    TTextFile f = TTextFile::ToMemory();
    try {
      WriteSections(fresh, f);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EInputFileWriteError& e) {
      // rfind from position 0 tests a prefix: the message must start with the failing section's
      // keyword.
      EXPECT_EQ(e.Message().rfind("Could not write " + c.failing + ": ", 0), 0u) << e.Message();
    }
    TLines lines = SplitLines(f.Text());
    EXPECT_TRUE(HasLine(lines, c.failing)) << c.name;
    // Neither the section that follows nor the last section is written, so the chain stopped at
    // the failure.
    EXPECT_FALSE(HasLine(lines, c.next)) << c.name;
    EXPECT_FALSE(HasLine(lines, k.NailTypeDefaults)) << c.name;
  }

  // The unit weight of water section does not wrap its errors. A NaN there must surface as a plain
  // EError, and the more specific handler is listed first so it catches a wrapped error before the
  // general one can.
  model.FUnitWeightWater = nan;
  TTextFile f = TTextFile::ToMemory();
  try {
    WriteSections(model, f);
    ADD_FAILURE() << "no error";
  } catch (const EInputFileWriteError& e) {
    ADD_FAILURE() << "taken for a failing section: " << e.Message();
  } catch (const EError&) {
  }
}

TEST_F(InputFileTest, ErrorsWhileWritingPropagateAndLeaveNoFile) {
  // A null soil list trips an assertion that reaches the caller unwrapped, and the partly written
  // file is still removed.
  model.FSoilList = nullptr;
  EXPECT_THROW(Save("Pendra", "18.2.2.1", ""), EAssertionFailed);
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(InputFileTest, UncreatableFileRaisesAnInputOutputError) {
  // The subfolder does not exist and is not created, so opening the file fails.
  FileName() = folder.File("missing/out.sti");
  try {
    Save("Pendra", "18.2.2.1", "");
    ADD_FAILURE() << "no error";
  } catch (const EInOutError& e) {
    // The error message must include the full path that could not be created.
    EXPECT_NE(e.Message().find(FileName()), std::string::npos) << e.Message();
  }
  // The failed open leaves nothing behind in the folder.
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(InputFileTest, TemporaryUniformLoadAndSectionDefaults) {
  TSTUniformLoad load;
  load.Name = "Traffic";
  load.IsTemporary = true;
  // A single temporary uniform load; every other value in the sections stays at its default.
  model.AddUniformLoad(load);
  TLines lines = Sections();
  EXPECT_TRUE(HasLine(lines, "      2 = temporary load "));
  // These default lines come from sections that the load does not touch.
  EXPECT_TRUE(HasLine(lines, "     1.000     [-]"));
  EXPECT_TRUE(HasLine(lines, "      0.00     [m]"));
  EXPECT_TRUE(HasLine(lines, "     9.81 : Unit weight water"));
  EXPECT_TRUE(HasLine(lines, " 30     = number of slices"));
  EXPECT_TRUE(HasLine(lines, " 50     = number of slices"));
  EXPECT_TRUE(HasLine(lines, "  2 : Slip spencer interval"));
}
