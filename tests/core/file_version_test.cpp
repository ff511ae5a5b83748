/*
 * Tests a version block: names set with SetVersion are written in order between markers, read back
 * through ReadBlock with an alias, and looked up ignoring case, with -1 for a name that has no
 * entry.
 */
#include "core/file_version.h"

#include <gtest/gtest.h>

namespace {

TTextFile Block(const std::string& body) {
  return TTextFile::FromText(body);
}

}  // namespace

TEST(FileVersionTest, WritesTheBlockInOrder) {
  TDFileVersion versions;
  versions.SetVersion("Soil", 1008);
  versions.SetVersion("Geometry", 1001);
  versions.SetVersion("SOIL", 1009);  // names compare without case
  TTextFile f = TTextFile::ToMemory();
  versions.WriteBlock(f);
  // The later "SOIL" replaces the first entry in place, so it keeps the first position and takes
  // the new spelling.
  EXPECT_EQ(f.Text(), "[VERSION]\r\nSOIL=1009\r\nGeometry=1001\r\n[END OF VERSION]\r\n\r\n");
  EXPECT_EQ(versions.GetVersion("geometry"), 1001);
  EXPECT_EQ(versions.GetVersion("Absent"), -1);
}

TEST(FileVersionTest, ReadsWithAliasesAndKeepsBlanks) {
  TDFileVersion versions;
  // Blanks around the end marker are allowed, reading stops right after it, and the entries are
  // kept as they stood, leading spaces included.
  TTextFile f = Block("Rolva=1005\r\n  Soil=1008\r\n   [END OF VERSION]  \r\nrest\r\n");
  versions.ReadBlock(f);
  EXPECT_EQ(versions.GetVersion("Pendra"), 1005);
  EXPECT_EQ(versions.GetVersion("Rolva"), -1);
  EXPECT_EQ(versions.Entries()[1], "  Soil=1008");
  EXPECT_EQ(f.ReadLine(), "rest");
  EXPECT_EQ(versions.CurrentName("ROLVA"), "Pendra");
  EXPECT_EQ(versions.CurrentName("Soil"), "");
}

TEST(FileVersionTest, UnendedOrEmptyBlocksFail) {
  // A lower-case end marker, a block with no entries and an empty text all fail alike.
  for (const char* body : {"Soil=1008\r\n[end of version]\r\n", "[END OF VERSION]\r\n", ""}) {
    TDFileVersion versions;
    TTextFile f = Block(body);
    try {
      versions.ReadBlock(f);
      ADD_FAILURE() << body;
    } catch (const EFileVersionError& e) {
      EXPECT_EQ(e.Message(), "Error in reading Fileversion section");
    }
  }
  // A line without '=' carries no version, whatever it says.
  TDFileVersion loose;
  TTextFile looseBlock = Block("Soil\r\nGeometry=1001\r\n[END OF VERSION]\r\n");
  loose.ReadBlock(looseBlock);
  EXPECT_EQ(loose.GetVersion("Soil"), -1);
  EXPECT_EQ(loose.GetVersion("Geometry"), 1001);
  loose.SetVersion("Soil", 1008);
  // A version whose name has no entry is appended after the existing lines.
  EXPECT_EQ(loose.Entries(), (std::vector<std::string>{"Soil", "Geometry=1001", "Soil=1008"}));

  TDFileVersion bad;
  TTextFile f = Block("Soil=abc\r\n[END OF VERSION]\r\n");
  bad.ReadBlock(f);
  // The bad value is accepted when read and fails only when asked for.
  EXPECT_THROW(bad.GetVersion("Soil"), EConvertError);
}
