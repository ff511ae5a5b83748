// Where the picture of a model goes, and that it never replaces an input.
#include "driver/model_picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "picture/model_picture.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

// The cases pin the rule: the last extension of the file name, whatever its letter case, becomes
// ".svg" ("out/model.STI" gives "out/model.svg", "model.tar.sti" keeps ".tar"). A dot in a folder
// name is no extension, a bare trailing dot still counts as one, and an empty name or one ending
// in a separator gives no picture name.
TEST(PictureFileNameTest, TheModelFileWithTheExtensionSvg) {
  struct TCase {
    const char* model;
    const char* picture;
  };
  const TCase cases[] = {
      {"model.sti", "model.svg"},
      {"out/model.STI", "out/model.svg"},
      {"a.b/model", "a.b/model.svg"},
      {"model.tar.sti", "model.tar.svg"},
      {"model.", "model.svg"},
      {"", ""},
      {"folder/", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(PictureFileName(c.model), c.picture) << c.model;
}

TEST(ModelPictureFileTest, APictureNamedLikeAnInputIsNeitherWrittenNorRemoved) {
  TTempFolder folder;
  const std::string input = folder.File("document.svg");
  std::ofstream(input) << "the input";
  TPictureRequest request;
  request.FileName = input;
  // The second input is the picture's own file written through "./", so the match must be by file
  // and not by text; the first input is another file.
  request.Inputs = {folder.File("model.sti"), folder.Path() + "/./document.svg"};
  request.Svg = "<svg/>";
  EXPECT_THROW(WriteModelPicture(request), EModelPictureError);
  // After the refused write, the removal must also leave the input alone, which the line read back
  // shows.
  RemoveStalePicture(request);
  std::ifstream in(input);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "the input");
}

// A conversion that fails before its request is made (its geometry file
// unreadable, say) already knows every file it reads: an older picture goes,
// an input named like the picture stays.
TEST(ModelPictureFileTest, AnAnnouncedPictureKnowsEveryInputOfTheConversion) {
  TTempFolder folder;
  TConversionFiles files;
  files.Output = folder.File("model.sti");
  files.Document = folder.File("document.xml");
  const std::string picture = folder.File("model.svg");
  // Each pass gives one of the two inputs the picture's name with a file there, and the
  // announcement must count it as an input so the removal keeps it; clearing it leaves only the
  // other input for the next pass.
  for (std::string* input : {&files.Geometry2D, &files.DesignBase}) {
    std::ofstream(picture) << "an input";
    *input = picture;
    TPictureRequest request;
    AnnounceModelPicture(files, request);
    EXPECT_EQ(request.FileName, picture);
    RemoveStalePicture(request);
    EXPECT_TRUE(fs::exists(picture));
    input->clear();
  }
  // With no input named like the picture, the file from the last pass is an older picture and
  // goes.
  TPictureRequest request;
  AnnounceModelPicture(files, request);
  RemoveStalePicture(request);
  EXPECT_FALSE(fs::exists(picture));
}

TEST(ModelPictureFileTest, APictureThatWasNotDrawnIsAnErrorAndNothingIsWritten) {
  TTempFolder folder;
  TPictureRequest request;
  request.FileName = folder.File("model.svg");
  // A set Error means the picture was not drawn: the write throws with that text in its message
  // and creates no file.
  request.Error = "The model has no geometry with layers to draw";
  try {
    WriteModelPicture(request);
    FAIL() << "no error";
  } catch (const EModelPictureError& e) {
    EXPECT_NE(e.Message().find("no geometry"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(fs::exists(request.FileName));
}
