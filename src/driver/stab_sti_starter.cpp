#include "driver/stab_sti_starter.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "driver/calculation_container.h"
#include "driver/model_picture_file.h"
#include "driver/sti_picture.h"
#include "driver/usage.h"
#include "platform/errors.h"
#include "platform/message_text.h"
#include "platform/text.h"
#include "platform/text_file.h"

bool IsSwitchArgument(const std::string& argument) {
  // Switches start with '/'. On this system an absolute path does too; a path
  // has a second '/', which no switch has.
  return !argument.empty() && argument[0] == '/' && argument.find('/', 1) == std::string::npos;
}

void TStabStiStarter::GetInputFileName(std::string& fileName) const {
  for (auto it = arguments_.rbegin(); it != arguments_.rend(); ++it)
    if (!IsSwitchArgument(*it)) fileName = *it;
}

bool TStabStiStarter::IsSwitchGiven(const std::string& switchText) const {
  for (const auto& argument : arguments_)
    if (SameText(argument, switchText)) return true;
  return false;
}

void TStabStiStarter::Execute(const TDocumentText& document, const std::string& documentFileName,
                              TPictureRequest* picture) const {
  TSTDCalculationContainer container;
  container.Run(document, documentFileName, picture);
}

// The text is made in the buffer the file was read into, so the document is
// held once here (and once more by the parser), however large it is.
TDocumentText ReadDocumentText(const std::string& fileName) {
  return TDocumentText::FromFileBytes(ReadFileBytes(fileName));
}

namespace {

bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return !fileName.empty() && std::filesystem::is_regular_file(fileName, ec);
}


// The switch that asks for the picture of the model.
const char* const PictureSwitch = "/svg";

// Converts the document; with a picture request, a conversion that fails
// leaves no older picture, and one that succeeds gets its picture, or an
// error that says why not (the stability input file stays either way).
void Convert(const TStabStiStarter& starter, const std::string& fileName, bool wantsPicture) {
  if (!wantsPicture) {
    starter.Execute(ReadDocumentText(fileName), fileName);
    return;
  }
  TPictureRequest picture;
  try {
    starter.Execute(ReadDocumentText(fileName), fileName, &picture);
  } catch (...) {
    RemoveStalePicture(picture);
    throw;
  }
  WriteModelPicture(picture);
}

int RunConversion(const std::vector<std::string>& arguments, std::string& out) {
  TStabStiStarter starter(arguments);
  std::string fileName;
  starter.GetInputFileName(fileName);
  const bool wantsPicture = starter.IsSwitchGiven(PictureSwitch);
  const bool converts = starter.IsSwitchGiven("/f");
  if (!converts && !wantsPicture) return 0;
  try {
    if (!FileExists(fileName)) {
      out = "File not found: " + fileName;
      return 3;
    }
    if (converts)
      Convert(starter, fileName, wantsPicture);
    else
      DrawStabilityInputFile(fileName);
    return 0;
  } catch (const std::exception& e) {
    // Our own errors and anything else thrown below end the same way: one
    // line and exit code 3, never a crash.
    out = std::string("Error: ") + e.what();
  } catch (...) {
    out = "Error: Unknown error";
  }
  return 3;
}

}  // namespace

int RunConverter(const std::vector<std::string>& arguments, std::string& out) {
  if (auto information = RequestedInformation(arguments)) {
    out = *information;  // the only output of more than one line
    return 0;
  }
  int exitCode = RunConversion(arguments, out);
  // The outcome is one line: a line break inside a message (a file name taken
  // from the document may hold one) would split it for the calling program,
  // and bytes of a damaged file must not act on the console that shows it.
  out = ConsoleLine(out);
  return exitCode;
}
