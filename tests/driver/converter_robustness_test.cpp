// The whole program on damaged input documents: it ends with exit code 0, or
// with exit code 3 and one line of text, never with a crash, a sanitizer
// report or a hang.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/temp_folder.h"
#include "platform/text.h"
#include "support/mutation.h"
#include "support/run_program.h"
#include "support/soil_database_writer.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

// The soils the example document names, in the database file it names.
void WriteSoilDatabase(const std::string& fileName) {
  TSoilDatabaseWriter db;
  for (const char* name : {"Clay", "Peat", "Silty sand", "Sand", "Dike clay"}) {
    int nr = db.AddMaterial(name);
    db.SetValue(nr, "SoilSoilType", 4);
    db.SetValue(nr, "SoilGamDry", 16.0);
    db.SetValue(nr, "SoilGamWet", 17.0);
    db.SetValue(nr, "SoilCohesion", 3.0);
    db.SetValue(nr, "SoilPhi", 25.0);
    db.SetValue(nr, "SoilMatStrengthType", 2);
  }
  db.Write(fileName);
}

// True when every output file name the document may name is a plain file name,
// so that a run can only write inside its working folder. Damage that turns
// the name into a path elsewhere is left out of the run, not tried.
bool WritesOnlyInsideTheFolder(const std::string& text) {
  const std::string upper = UpperCase(text);
  const std::string attribute = "ROLVAFILENAME";
  for (std::size_t at = upper.find(attribute); at != std::string::npos;
       at = upper.find(attribute, at + 1)) {
    std::size_t i = at + attribute.size();
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size() || text[i] != '=') return false;
    ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size() || (text[i] != '"' && text[i] != '\'')) return false;
    const std::size_t end = text.find(text[i], i + 1);
    if (end == std::string::npos) return false;
    const std::string value = text.substr(i + 1, end - i - 1);
    if (value.empty() || value[0] == '.') return false;
    for (char c : value)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-')
        return false;
  }
  return true;
}

// Runs the converter on the text. A run that hangs is caught by ctest's
// timeout, which ends the converter with the test.
TProgramResult Convert(const TTempFolder& folder, const std::string& text) {
  const std::string fileName = folder.File("input.xml");
  {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << text;
  }
  return RunProgram(ConverterBinary(), {"/f", fileName}, folder.Path());
}

bool IsOneLine(const std::string& output) {
  return !output.empty() && output.back() == '\n' && output.find('\n') == output.size() - 1;
}

}  // namespace

TEST(ConverterRobustness, WriteGuardKeepsRunsInTheirFolder) {
  EXPECT_TRUE(WritesOnlyInsideTheFolder("<a RolvaFileName=\"out_1.sti\" b='/x'/>"));
  EXPECT_TRUE(WritesOnlyInsideTheFolder("<a/>"));
  for (const char* text : {"<a RolvaFileName=\"/tmp/out.sti\"/>", "<a rolvafilename='../o.sti'/>",
                           "<a RolvaFileName=\"&#47;o.sti\"/>", "<a RolvaFileName=\"\"/>",
                           "<a RolvaFileName = \"o\\p.sti\"/>", "<a RolvaFileName=\"o.sti"})
    EXPECT_FALSE(WritesOnlyInsideTheFolder(text)) << text;
}

TEST(ConverterRobustness, DamagedDocumentsEndWithOneLine) {
  TTempFolder folder;
  const std::string original = ReadBytes(TestDataDir() + "/input_1d.xml");
  ASSERT_TRUE(WritesOnlyInsideTheFolder(original));
  WriteSoilDatabase(folder.File("soils.mdb"));
  std::vector<std::string> inputs = LineTruncations(original, 5);
  TTextMutator mutator(5001);
  mutator.Snippets = {"<", "</a>", "&", "&#0;", std::string(1, '\0'), "\x1a", "\xFF\xFE"};
  for (int i = 0; i < 60; ++i) inputs.push_back(mutator.Mutate(original));
  inputs.push_back(Nest(original, original.find("<tns2:SurfaceLine>"), "<a>", "</a>", 200000));

  int faults = 0;
  int runs = 0;
  for (const std::string& input : inputs) {
    if (!WritesOnlyInsideTheFolder(input)) continue;
    ++runs;
    const TProgramResult result = Convert(folder, input);
    const bool clean =
        (result.ExitCode == 3 && IsOneLine(result.Output)) ||
        (result.ExitCode == 0 && (result.Output.empty() || IsOneLine(result.Output)));
    if (clean) continue;
    ADD_FAILURE() << "exit code " << result.ExitCode << ", output:\n"
                  << result.Output << "\ninput:\n"
                  << Printable(input);
    if (++faults >= 3) break;
  }
  EXPECT_GT(runs, static_cast<int>(inputs.size()) * 9 / 10);
}
