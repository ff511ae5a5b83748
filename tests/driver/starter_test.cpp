/*
 * Checks how the converter reads its arguments and its document. The real binary is run with the
 * temporary folder on a table of argument lists, and its exit code and output are compared.
 * ReadDocumentText is fed raw bytes, and TStabStiStarter is asked directly for the file name and
 * the switch.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "driver/stab_sti_starter.h"
#include "platform/temp_folder.h"
#include "support/run_program.h"

namespace {

class StarterTest : public ::testing::Test {
 protected:
  TTempFolder folder;

  // Writes in binary mode so CR, LF, Ctrl-Z and zero bytes reach the file unchanged. The temporary
  // stream closes at the end of the statement, so the file is complete before its path is
  // returned.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.File(name), std::ios::binary) << bytes;
    return folder.File(name);
  }
};

// The document exists but "<root/>" cannot be converted, so only this fixed start of the message
// is compared.
const char* kConversionPrefix = "Error: Could not deserialize XML Input file: ";

}  // namespace

TEST_F(StarterTest, ArgumentRulesOfTheRealBinary) {
  std::string doc = WriteFile("doc.xml", "<root/>");
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    std::string output;  // exact, or a prefix when it ends in ": "
  } cases[] = {
      {{doc}, 0, ""},                     // no switch: nothing done
      {{"missing.xml"}, 0, ""},           // even for a missing file
      {{"/f"}, 3, "File not found: \n"},  // switch without file name
      {{"/F", "missing.xml"}, 3, "File not found: missing.xml\n"},
      {{"missing.xml", "/f"}, 3, "File not found: missing.xml\n"},
      {{"first.xml", doc, "/f"}, 3, "File not found: first.xml\n"},  // the first name wins
      {{"/fx", doc}, 0, ""},                                         // a longer switch is no switch
      {{"/other", "", doc, "/f"}, 3, "File not found: \n"},          // an empty argument counts
      {{"/f", folder.Path()}, 3, "File not found: " + folder.Path() + "\n"},  // a folder
      {{"/f", "/nofile.xml"}, 3, "File not found: \n"},                       // one slash: a switch
      {{"/f", "two\nlines.xml"}, 3, "File not found: two lines.xml\n"},       // one line out
      {{"/f", "red\x1B[31m.xml"}, 3, "File not found: red\\x1B[31m.xml\n"},  // inert on a console
      {{"/f", doc}, 3, kConversionPrefix},  // absolute paths are file names
      {{doc, "/f"}, 3, kConversionPrefix},
  };
  for (const auto& c : cases) {
    TProgramResult result = RunConverterBinary(c.arguments, folder.Path());
    EXPECT_EQ(result.ExitCode, c.exitCode) << testing::PrintToString(c.arguments);
    // An expected output ending in ": " is checked as a prefix with rfind(…, 0) == 0. For
    // kConversionPrefix, the message text after it is therefore not compared.
    if (c.output.size() > 2 && c.output.substr(c.output.size() - 2) == ": ")
      EXPECT_EQ(result.Output.rfind(c.output, 0), 0u) << result.Output;
    else
      EXPECT_EQ(result.Output, c.output) << testing::PrintToString(c.arguments);
  }
}

TEST_F(StarterTest, DocumentTextDropsLineBreaksAndStopsAtCtrlZAndZero) {
  // The last case uses the length constructor (9 bytes) so the embedded NUL stays in the string.
  const std::pair<std::string, std::string> cases[] = {
      {"<a>1\r\n2</a>\r\n<b/>", "<a>12</a><b/>"},
      {"<a>1\n2</a>", "<a>12</a>"},
      {"<a/>\x1A<b/>", "<a/>"},
      {std::string("<a/>\0<b/>", 9), "<a/>"},
  };
  for (const auto& [bytes, text] : cases)
    EXPECT_EQ(ReadDocumentText(WriteFile("d.xml", bytes)).Text(), text);
}

TEST_F(StarterTest, StarterFindsFileAndSwitch) {
  TStabStiStarter starter({"/x", "a.xml", "/F", "b.xml"});
  std::string name = "kept";
  // With no file name among the arguments the out parameter is left unchanged, as the "kept" check
  // on "none" shows.
  starter.GetInputFileName(name);
  EXPECT_EQ(name, "a.xml");
  EXPECT_TRUE(starter.IsSwitchGiven("/f"));
  TStabStiStarter none({"/f"});
  name = "kept";
  none.GetInputFileName(name);
  EXPECT_EQ(name, "kept");
}
