/*
 * Checks the guard around the output file. NamesSameFile takes two spellings of one file as the
 * same, including paths through ".." or a symbolic link, and a file that does not exist yet.
 * DeleteExistingOutputFile refuses an output that names an input before it deletes anything,
 * removes an earlier output, and leaves a folder alone.
 */
#include "builder/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "builder/builder_error.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps the text byte for byte.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

TEST(OutputFileTest, AnOutputNamingAnInputIsRefusedBeforeAnythingIsDeleted) {
  TTempFolder folder;
  const fs::path dir = folder.Path();
  fs::create_directories(dir / "sub");
  WriteFile(dir / "doc.xml", "document");
  WriteFile(dir / "soils.mdb", "database");
  fs::create_symlink(dir / "soils.mdb", dir / "link.mdb");

  const std::vector<std::pair<std::string, std::string>> sameFiles = {
      {(dir / "doc.xml").string(), (dir / "doc.xml").string()},
      {(dir / "sub" / ".." / "doc.xml").string(), (dir / "doc.xml").string()},
      {(dir / "link.mdb").string(), (dir / "soils.mdb").string()},
      {(dir / "absent.sti").string(), (dir / "sub" / ".." / "absent.sti").string()},
  };
  for (const auto& [output, input] : sameFiles) {
    EXPECT_TRUE(NamesSameFile(output, input)) << output;
    try {
      // The input list also holds an empty name and an unrelated one, so a match is found anywhere
      // in the list.
      DeleteExistingOutputFile(output, {"", "elsewhere.xml", input});
      ADD_FAILURE() << "should be refused: " << output;
    } catch (const ECreateRolvaProject& e) {
      EXPECT_NE(e.Message().find("is an input of the conversion"), std::string::npos);
    }
  }
  // Both inputs survive the refused deletions.
  EXPECT_TRUE(fs::exists(dir / "doc.xml"));
  EXPECT_TRUE(fs::exists(dir / "soils.mdb"));
  EXPECT_FALSE(NamesSameFile((dir / "doc.xml").string(), (dir / "soils.mdb").string()));
  // Two empty names never count as one file.
  EXPECT_FALSE(NamesSameFile("", ""));
}

TEST(OutputFileTest, AnEarlierOutputIsDeleted) {
  TTempFolder folder;
  const fs::path output = fs::path(folder.Path()) / "out.sti";
  WriteFile(output, "old");
  DeleteExistingOutputFile(output.string(), {(fs::path(folder.Path()) / "doc.xml").string()});
  EXPECT_FALSE(fs::exists(output));
  DeleteExistingOutputFile(output.string(), {});  // nothing there: nothing happens
  fs::create_directory(output);
  // A folder at the output path stays, since only a file counts as an output.
  DeleteExistingOutputFile(output.string(), {});  // a folder is not an output file
  EXPECT_TRUE(fs::is_directory(output));
}
