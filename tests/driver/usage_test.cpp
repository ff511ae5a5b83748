/*
 * Checks the help and version words. A table of argument lists is run in process, each expecting
 * usage, version, silent exit 0 or "File not found". Other tests require the usage text to name
 * its switches, exit codes and variables within 80-column lines, and check the real binary's help
 * and version output.
 */
#include <gtest/gtest.h>

#include <regex>

#include "driver/stab_sti_starter.h"
#include "platform/temp_folder.h"
#include "support/run_program.h"

namespace {

// The four ways a run can end: usage text, the version line, exit 0 with no output, or exit 3
// naming the missing file.
enum class Answer { Usage, Version, Nothing, NotFound };

struct Case {
  std::vector<std::string> arguments;
  Answer answer;
};

// The words that ask for help or the version win wherever they stand and are
// never taken for the input file; anything like them is a file name as before.
const Case kCases[] = {
    {{"--help"}, Answer::Usage},
    {{"-h"}, Answer::Usage},
    {{"/?"}, Answer::Usage},
    {{"--version"}, Answer::Version},
    {{"/f", "--help"}, Answer::Usage},
    {{"/f", "missing.xml", "-h"}, Answer::Usage},
    {{"/svg", "/?"}, Answer::Usage},
    {{"/F", "--version", "missing.xml"}, Answer::Version},
    {{"--version", "--help"}, Answer::Version},  // the first word decides
    {{"-h", "--version"}, Answer::Usage},
    {{}, Answer::Nothing},
    {{"--HELP"}, Answer::Nothing},  // a file, without /f
    {{"-help"}, Answer::Nothing},
    {{"/f", "-H"}, Answer::NotFound},
    {{"/f", "--Version"}, Answer::NotFound},
    {{"/f", "--help=all"}, Answer::NotFound},
};

std::string Describe(const std::vector<std::string>& arguments) {
  return testing::PrintToString(arguments);
}

}  // namespace

TEST(UsageTest, HelpAndVersionWordsAnswerInsteadOfConverting) {
  for (const auto& c : kCases) {
    std::string out;
    // RunConverter returns the exit code and fills out with what the program prints.
    const int exitCode = RunConverter(c.arguments, out);
    switch (c.answer) {
      case Answer::Usage:
        EXPECT_EQ(exitCode, 0) << Describe(c.arguments);
        EXPECT_EQ(out.rfind("Usage: xml2sti /f DOCUMENT [/svg]\n", 0), 0u) << out;
        break;
      case Answer::Version:
        EXPECT_EQ(exitCode, 0) << Describe(c.arguments);
        // The in-process version output carries no line end, unlike the binary's, which the regex
        // below expects to end in "\n".
        EXPECT_EQ(out, std::string("xml2sti ") + XML2STI_VERSION);
        break;
      case Answer::Nothing:
        EXPECT_EQ(exitCode, 0) << Describe(c.arguments);
        EXPECT_EQ(out, "") << Describe(c.arguments);
        break;
      case Answer::NotFound:
        EXPECT_EQ(exitCode, 3) << Describe(c.arguments);
        // Every NotFound row has "/f" first, so arguments[1] is the name the message must repeat,
        // for example "-H".
        EXPECT_EQ(out, "File not found: " + c.arguments[1]);
        break;
    }
  }
}

TEST(UsageTest, UsageNamesTheSwitchesExitCodesAndWhereFilesAreNamed) {
  std::string usage;
  ASSERT_EQ(RunConverter({"--help"}, usage), 0);
  for (const char* needed :
       {"/f", "/svg", "--version", "Exit status: 0", "3 on failure", "File not found: NAME",
        "Error: MESSAGE", "names the output file and the soil", "SOURCE_DATE_EPOCH"})
    EXPECT_NE(usage.find(needed), std::string::npos) << needed;
  // A usage an 80-column terminal shows without wrapping.
  std::size_t lineStart = 0;
  // Measures each line up to its '\n'. Any text after the last line break is not checked.
  for (std::size_t end; (end = usage.find('\n', lineStart)) != std::string::npos;
       lineStart = end + 1)
    EXPECT_LT(end - lineStart, 80u) << usage.substr(lineStart, end - lineStart);
}

TEST(UsageTest, HelpAndVersionOfTheRealBinary) {
  TTempFolder folder;
  TProgramResult help = RunConverterBinary({"-h"}, folder.Path());
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_EQ(help.Output.rfind("Usage: xml2sti", 0), 0u) << help.Output;
  EXPECT_EQ(help.Output.back(), '\n');
  TProgramResult version = RunConverterBinary({"--version"}, folder.Path());
  EXPECT_EQ(version.ExitCode, 0);
  // regex_match must cover the whole output: three dot-separated numbers, then one line break.
  EXPECT_TRUE(std::regex_match(version.Output, std::regex("xml2sti [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.Output;
}
