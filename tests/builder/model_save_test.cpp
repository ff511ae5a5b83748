#include "builder/model_save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "builder/builder_error.h"
#include "platform/temp_folder.h"
#include "stability/globals.h"

// The model refuses to write without a geometry; that must not pass as success.
TEST(ModelSaveTest, AModelThatIsNotWrittenIsAnError) {
  TTempFolder folder;
  TSTGlobals model;
  const std::string fileName = folder.File("out.sti");
  try {
    SaveModel(model, fileName);
    ADD_FAILURE() << "the save should fail";
  } catch (const ECreateRolvaProject& e) {
    EXPECT_EQ(e.Message(), "Could not write the stability input file \"" + fileName +
                               "\": The model has no geometry");
  }
  EXPECT_FALSE(std::filesystem::exists(fileName));
}
