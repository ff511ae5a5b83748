// Many converter processes at once, as a batch of cross-sections is run: into
// one output folder, against one soil database, some of them writing the same
// output; and the memory a large document costs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/temp_folder.h"
#include "platform/text.h"
#include "support/example_soils.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

// A reviewed conversion document with its database and output named by
// absolute paths, so that it converts the same from any folder.
std::string Document(const std::string& caseName, const fs::path& database,
                     const fs::path& output) {
  std::string text = ReadBytes(fs::path(TestDataDir()) / "conversions" / (caseName + ".xml"));
  text = ReplaceText(text, "SoilDBName=\"soils.mdb\"", "SoilDBName=\"" + database.string() + "\"");
  return ReplaceText(text, "RolvaFileName=\"" + caseName + ".sti\"",
                     "RolvaFileName=\"" + output.string() + "\"");
}

// The names of a folder's entries.
std::set<std::string> Entries(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class ParallelConversionsRealBinary : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    fs::create_directory(In());
    fs::create_directory(Out());
    TSoilDatabaseWriter db;
    FillExampleSoils(db);
    db.Write((In() / "soils.mdb").string());
  }
  fs::path In() const { return fs::path(work_.Path()) / "in"; }
  fs::path Out() const { return fs::path(work_.Path()) / "out"; }

  TTempFolder work_;
};

}  // namespace

// 24 processes at once: 20 convert different documents into one folder and 4
// convert the same document to the same output. Each ends with exit code 0,
// each output equals that of a serial run byte for byte, and the folder holds
// the outputs only (no temporary file of any process is left).
TEST_F(ParallelConversionsRealBinary, ConvertSideBySideAsTheyWouldOneByOne) {
  const char* cases[] = {"crossing_top_layer", "dike_above_profile", "equal_tops", "vertical_step"};
  std::vector<std::string> documents;  // document file names in In()
  std::map<std::string, std::string> outputOf;
  for (int i = 0; i < 20; ++i) {
    const std::string name = "section_" + std::to_string(i);
    WriteBytes(In() / (name + ".xml"),
               Document(cases[i % 4], In() / "soils.mdb", Out() / (name + ".sti")));
    documents.push_back(name + ".xml");
    outputOf[name + ".xml"] = name + ".sti";
  }
  WriteBytes(In() / "shared.xml", Document("equal_tops", In() / "soils.mdb", Out() / "shared.sti"));
  outputOf["shared.xml"] = "shared.sti";

  std::map<std::string, std::string> serial;  // output name -> bytes
  for (const auto& [document, output] : outputOf) {
    TProgramResult result = RunConverterBinary({"/f", document}, In().string());
    ASSERT_EQ(result.ExitCode, 0) << document << ": " << result.Output;
    serial[output] = ReadBytes(Out() / output);
    ASSERT_FALSE(serial[output].empty()) << output;
    fs::remove(Out() / output);
  }

  for (int i = 0; i < 4; ++i) documents.push_back("shared.xml");
  std::vector<TStartedProgram> started;
  for (const std::string& document : documents)
    started.push_back(StartProgram(ConverterBinary(), {"/f", document}, In().string()));
  std::set<std::string> pids;
  for (std::size_t i = 0; i < started.size(); ++i) {
    pids.insert(std::to_string(started[i].Pid));
    TProgramResult result = FinishProgram(started[i]);
    EXPECT_EQ(result.ExitCode, 0) << documents[i] << ": " << result.Output;
    EXPECT_EQ(result.Output, "") << documents[i];
  }

  std::set<std::string> expected;
  for (const auto& [output, bytes] : serial) {
    expected.insert(output);
    EXPECT_TRUE(ReadBytes(Out() / output) == bytes) << output << " differs from the serial run";
  }
  EXPECT_EQ(Entries(Out()), expected);
  // Nor is a log folder of any of them left in the temporary folder.
  for (const std::string& entry : Entries(fs::temp_directory_path()))
    for (const std::string& pid : pids)
      EXPECT_FALSE(entry.rfind("xml2sti", 0) == 0 &&
                   entry.find("-" + pid + "-") != std::string::npos)
          << entry;
}

// A large document is held at most twice while it is read: its text once and
// the parser's copy once (a comment, which the parser keeps no node of, makes
// the document large without making its tree large). It was once held about
// five times over: the file, the joined lines, the parser's copy.
TEST_F(ParallelConversionsRealBinary, LargeDocumentIsHeldAtMostTwice) {
  const std::string small = Document("equal_tops", In() / "soils.mdb", Out() / "out.sti");
  std::string padding;
  const std::size_t lines = 600000;
  const std::string line(79, 'x');
  padding.reserve(lines * 80 + 16);
  padding += "<!--";
  for (std::size_t i = 0; i < lines; ++i) padding += line + "\n";
  padding += "-->";
  const std::size_t declarationEnd = small.find("?>") + 2;
  WriteBytes(In() / "small.xml", small);
  WriteBytes(In() / "large.xml",
             small.substr(0, declarationEnd) + padding + small.substr(declarationEnd));
  padding.clear();
  padding.shrink_to_fit();

  TProgramResult smallRun = RunConverterBinary({"/f", "small.xml"}, In().string());
  TProgramResult largeRun = RunConverterBinary({"/f", "large.xml"}, In().string());
  ASSERT_EQ(smallRun.ExitCode, 0) << smallRun.Output;
  ASSERT_EQ(largeRun.ExitCode, 0) << largeRun.Output;
  const double textKiB = static_cast<double>(lines * 79) / 1024.0;
  const double heldTimes = static_cast<double>(largeRun.PeakKiB - smallRun.PeakKiB) / textKiB;
  EXPECT_LE(heldTimes, 2.5) << "peak " << largeRun.PeakKiB << " KiB against " << smallRun.PeakKiB
                            << " KiB for a text of " << textKiB << " KiB";
}
