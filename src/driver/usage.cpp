// The help and version texts and the words of the command line that ask for them.
#include "driver/usage.h"

#include "platform/program_info.h"

namespace {

// Words matched exactly: a file may well be named "--HELP", and "/?" has no
// letters to ignore the case of.
const char* const HelpWords[] = {"--help", "-h", "/?"};
const char* const VersionWord = "--version";

bool IsHelpWord(const std::string& argument) {
  for (const char* word : HelpWords)
    if (argument == word) return true;
  return false;
}

}  // namespace

std::string UsageText() {
  const std::string name = ProgramName();
  return "Usage: " + name + " /f DOCUMENT [/svg]\n"
         "       " + name + " /svg MODEL.sti\n"
         "       " + name + " --help | -h | /? | --version\n"
         "\n"
         "Converts the XML description of one dike cross-section (DOCUMENT) into a\n"
         "stability input file (.sti). The document names the output file and the soil\n"
         "database; relative names are taken from the folder the program runs in.\n"
         "\n"
         "  /f           convert DOCUMENT (any letter case); without /f nothing is done\n"
         "  /svg         with /f, also draw the model beside the output as <output>.svg;\n"
         "               without /f, draw the stability input file MODEL.sti as MODEL.svg\n"
         "  -h, --help, /?\n"
         "               print this help\n"
         "  --version    print the name and version\n"
         "\n"
         "Exit status: 0 when converted or when nothing was asked, 3 on failure, which\n"
         "prints one line: \"File not found: NAME\" or \"Error: MESSAGE\".\n"
         "SOURCE_DATE_EPOCH (seconds since 1970, UTC) fixes the date and time written\n"
         "into the output. See " + name + "(1).";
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
