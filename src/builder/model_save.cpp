// Writing the built model as the stability input file.
#include "builder/model_save.h"

#include "builder/builder_error.h"
#include "platform/whole_file.h"
#include "stability/globals.h"
#include "stability/input_file_writer.h"

namespace {

// A model that could not be written is never reported as success; the cause
// follows the fixed text.
[[noreturn]] void Unwritten(const std::string& fileName, const EInputFileWriteError& cause) {
  throw ECreateRolvaProject("Could not write the stability input file \"" + fileName +
                            "\": " + cause.Message());
}

}  // namespace

void SaveModel(const TSTGlobals& model, const std::string& fileName,
               const TModelFileWriter& write) {
  try {
    if (!write) {
      WriteInputFile(model, fileName, TargetProgramName, TargetProgramVersion, "");
      return;
    }
    std::string text;
    try {
      text = InputFileText(model, fileName, TargetProgramName, TargetProgramVersion, "");
    } catch (...) {
      RemoveFileQuietly(fileName);
      throw;
    }
    write(model, fileName, text);
  } catch (const EInputFileWriteError& e) {
    Unwritten(fileName, e);
  }
}
