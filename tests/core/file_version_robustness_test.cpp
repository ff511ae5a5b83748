// Damaged version blocks: reading a block, and asking it for the versions
// the readers need, either succeeds or ends in an error of the converter's own
// family, quickly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/file_version.h"
#include "platform/temp_folder.h"
#include "support/mutation.h"

namespace {

// Five versions written through WriteBlock into memory, header and end marker included, as the
// text that every mutation starts from.
std::string WrittenBlock() {
  TDFileVersion versions;
  versions.SetVersion("Soil", 1008);
  versions.SetVersion("Geometry", 1001);
  versions.SetVersion("StressCurve", 1000);
  versions.SetVersion("BondStressDiagram", 1000);
  versions.SetVersion("Pendra", 1009);
  TTextFile f = TTextFile::ToMemory();
  versions.WriteBlock(f);
  return f.Text();
}

void AskEveryVersion(const TDFileVersion& versions) {
  for (const char* name : {"Soil", "Geometry", "StressCurve", "BondStressDiagram", "Pendra"})
    versions.GetVersion(name);
}

// The seed makes each run repeat its mutations; the snippets add block markers, a bare '=', an
// alias line, an empty value and a single control byte to what the mutator can insert.
void RunMutations(const std::string& original, const std::function<void(const std::string&)>& read,
                  std::uint32_t seed, int cases) {
  TTextMutator mutator(seed);
  mutator.Snippets = {"[VERSION]\r\n", "[END OF VERSION]\r\n", "=", "Rolva=1\r\n", "Soil=\r\n",
                      "\x1a"};
  CheckReaderRobustness(original, read, mutator, cases);
}

}  // namespace

TEST(FileVersionRobustness, VersionBlocks) {
  const std::string written = WrittenBlock();
  // The header line is cut off, since ReadBlock reads from just after it.
  RunMutations(
      written.substr(written.find('\n') + 1),
      [](const std::string& text) {
        TDFileVersion versions;
        TTextFile f = TTextFile::FromText(text);
        versions.ReadBlock(f);
        AskEveryVersion(versions);
      },
      4001, 3000);
}

TEST(FileVersionRobustness, VersionBlocksOfFiles) {
  TTempFolder folder;
  const std::string fileName = folder.File("versions.sti");
  // Here the block sits between a header line and a following section, as in a file, and each case
  // is written to disk, so fewer cases are run.
  RunMutations(
      "Header line\r\n" + WrittenBlock() + "[SOIL COLLECTION]\r\n",
      [&fileName](const std::string& text) {
        {
          // The inner scope closes the stream, so the file is complete before ReadFromFile opens
          // it.
          std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
          out << text;
        }
        TDFileVersion versions;
        versions.ReadFromFile(fileName);
        AskEveryVersion(versions);
      },
      4002, 600);
}
