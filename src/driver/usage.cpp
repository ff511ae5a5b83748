// The help and version texts and the words of the command line that ask for them.
#include "driver/usage.h"

#include <string_view>

#include "platform/program_info.h"

namespace {

// Words matched exactly: a file may well be named "--HELP", and "/?" has no
// letters to ignore the case of.
const char* const HelpWords[] = {"--help", "-h", "/?"};
const char* const VersionWord = "--version";

// The usage, with NamePlaceholder where the program's name goes.
const char NamePlaceholder = '@';
const std::string_view UsageTemplate = R"(Usage: @ /f DOCUMENT [/svg]
       @ /svg MODEL.sti
       @ --help | -h | /? | --version

Converts the XML description of one dike cross-section (DOCUMENT) into a
stability input file (.sti). The document names the output file and the soil
database; relative names are taken from the folder the program runs in.

  /f           convert DOCUMENT (any letter case); without /f nothing is done
  /svg         with /f, also draw the model beside the output as <output>.svg;
               without /f, draw the stability input file MODEL.sti as MODEL.svg
  -h, --help, /?
               print this help
  --version    print the name and version

Exit status: 0 when converted or when nothing was asked, 3 on failure, which
prints one line: "File not found: NAME" or "Error: MESSAGE".
SOURCE_DATE_EPOCH (seconds since 1970, UTC) fixes the date and time written
into the output. See @(1).)";

bool IsHelpWord(const std::string& argument) {
  for (const char* word : HelpWords)
    if (argument == word) return true;
  return false;
}

}  // namespace

std::string UsageText() {
  std::string text;
  for (char c : UsageTemplate)
    if (c == NamePlaceholder)
      text += ProgramName();
    else
      text += c;
  return text;
}

std::string VersionText() {
  return ProgramName() + " " + ProgramVersion();
}

std::optional<std::string> RequestedInformation(const std::vector<std::string>& arguments) {
  for (const auto& argument : arguments) {
    if (IsHelpWord(argument)) return UsageText();
    if (argument == VersionWord) return VersionText();
  }
  return std::nullopt;
}
