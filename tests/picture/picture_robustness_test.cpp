// Pictures of damaged stability input files: whatever the reader makes of a
// file, drawing it ends normally or with an error of the converter's own
// family, and what it draws is well-formed.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "geometry/geometry.h"
#include "picture/model_picture.h"
#include "platform/temp_folder.h"
#include "stability/reading_model.h"
#include "support/mutation.h"
#include "support/test_paths.h"

TEST(PictureRobustness, DamagedFilesAreDrawnOrRefusedCleanly) {
  std::ifstream in(TestDataDir() + "/conversions/dike_above_profile.sti", std::ios::binary);
  std::ostringstream original;
  original << in.rdbuf();
  ASSERT_FALSE(original.str().empty());
  TTempFolder folder;
  // The snippets the mutator works with are section headers, extreme or non-finite numbers, a very
  // large integer and a NUL byte.
  TTextMutator mutator(1414);
  mutator.Snippets = {"[GEOMETRY DATA]\r\n",
                      "[LIFT SLIP DATA]\r\n",
                      "[MULTIPLE LIFT TANGENTS]\r\n",
                      "[FORBIDDEN LINES]\r\n",
                      "[UNIFORM LOADS ]\r\n",
                      "1e308\r\n",
                      "-1e308\r\n",
                      "nan\r\n",
                      "2000000000\r\n",
                      std::string(1, '\0')};
  int drawn = 0;
  const auto draw = [&](const std::string& text) {
    const std::string fileName = folder.File("case.sti");
    // Each damaged text overwrites the same file with truncation, so a shorter text leaves no tail
    // of the previous one behind.
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << text;
    const TSTReadModel read = ReadModelFile(fileName);
    // Only texts whose reading and drawing both return reach the count below; a thrown error skips
    // the increment and the well-formedness check.
    const std::string svg = DrawModelPicture(*read.Model, {"case.sti", {{1, 2, "mark"}}});
    ++drawn;
    pugi::xml_document document;
    // pugixml's parse is the well-formedness check, and Printable shows the damaged input that
    // produced the bad SVG.
    if (!document.load_string(svg.c_str()))
      ADD_FAILURE() << "not well-formed:\n" << Printable(text);
  };
  CheckReaderRobustness(original.str(), draw, mutator, 300, 7);
  EXPECT_GT(drawn, 100) << "most damaged files still hold a geometry to draw";
}
