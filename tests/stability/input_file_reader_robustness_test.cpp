// Damaged stability input files: every read ends normally or with an error of
// the converter's own family, and what was read can be written again.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/temp_folder.h"
#include "stability/input_file_writer.h"
#include "stability/reading_model.h"
#include "stability/rich_model.h"
#include "support/mutation.h"

namespace {

// Writes the rich model through the writer and returns the file's bytes, read in binary so that
// the CR LF pairs stay as written.
std::string WrittenRichFile(TTempFolder& folder) {
  auto model = RichModel();
  WriteInputFile(*model, folder.File("rich.sti"), "Pendra", "18.2.2.1", "");
  std::ifstream in(folder.File("rich.sti"), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(InputFileReaderRobustness, DamagedFilesReadOrFailCleanly) {
  TTempFolder folder;
  const std::string original = WrittenRichFile(folder);
  TTextMutator mutator(6301);
  // Text the mutator can insert: section keywords, an end line, a very large count and a negative
  // count, and two control bytes.
  mutator.Snippets = {"[VERSION]\r\n",
                      "[END OF VERSION]\r\n",
                      "[LINE LOADS]\r\n",
                      "[DEGREE OF CONSOLIDATION]\r\n",
                      "[MULTIPLE LIFT TANGENTS]\r\n",
                      "[REFERENCE LEVEL CU]\r\n",
                      "[MEASUREMENTS]\r\n",
                      "[NAIL]\r\n",
                      "[GEOMETRY DATA]\r\n",
                      "[SOIL COLLECTION]\r\n",
                      "2000000000\r\n",
                      "-7\r\n",
                      "\x1a",
                      std::string(1, '\0')};
  // Each case overwrites the same file, reads it into a fresh reading model and writes every
  // section back to memory. A read that leaves the model unfit to write therefore fails here as
  // well.
  const auto read = [&folder](const std::string& text) {
    const std::string fileName = folder.File("case.sti");
    {
      std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
      out << text;
    }
    auto model = CreateReadingModel();
    ReadInputFile(*model, fileName);
    TTextFile f = TTextFile::ToMemory();
    WriteSections(*model, f);
  };
  CheckReaderRobustness(original, read, mutator, 400, 7);
}
