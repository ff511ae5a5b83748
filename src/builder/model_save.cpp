// Writing the built model as the stability input file.
#include "builder/model_save.h"

#include "builder/builder_error.h"
#include "stability/globals.h"
#include "stability/project_settings.h"

void SaveModel(TSTGlobals& model, const std::string& fileName) {
  Check(model.FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  model.FKerrowGlobals->FileName = fileName;
  if (!model.SaveInputFile(TargetProgramName, TargetProgramVersion, ""))
    throw ECreateRolvaProject("Could not write the stability input file \"" + fileName + "\"");
}
