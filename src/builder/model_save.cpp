// Writing the built model as the stability input file.
#include "builder/model_save.h"

#include "builder/builder_error.h"
#include "platform/whole_file.h"
#include "stability/globals.h"
#include "stability/project_settings.h"

namespace {

[[noreturn]] void Unwritten(const std::string& fileName) {
  throw ECreateRolvaProject("Could not write the stability input file \"" + fileName + "\"");
}

}  // namespace

void SaveModel(TSTGlobals& model, const std::string& fileName, const TModelFileWriter& write) {
  Check(model.FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  model.FKerrowGlobals->FileName = fileName;
  if (!write) {
    if (!model.SaveInputFile(TargetProgramName, TargetProgramVersion, "")) Unwritten(fileName);
    return;
  }
  std::string text;
  bool made = false;
  try {
    made = model.InputFileText(text, TargetProgramName, TargetProgramVersion, "");
  } catch (...) {
    RemoveFileQuietly(fileName);
    throw;
  }
  if (!made) {
    RemoveFileQuietly(fileName);
    Unwritten(fileName);
  }
  write(model, fileName, text);
}
