// Damaged geometry sections, 1D geometry blocks and geometry files: every read
// either succeeds or ends in an error of the converter's own family, quickly.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/file_version.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "geometry_fixtures.h"
#include "platform/temp_folder.h"
#include "platform/text_file.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "support/mutation.h"

namespace {

// The mutations start from a section the writer itself produces, keyword line included: the
// two-layer fixture plus a second PL line, with PhreaticLine set to 2.
std::string WrittenSection() {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  AddLine(g, {{0, 3}, {100, 0.5}}, true);
  g.PhreaticLine = 2;
  TTextFile f = TTextFile::ToMemory();
  g.WriteGeometrySection(f);
  return f.Text();
}

// A 1D block with every optional value (format code 5), without its keyword line.
const std::string ProfileBlock =
    "3\r\n2.5\r\nClay\r\n-1\r\nPeat\r\n-6\r\nSand\r\n5\r\n-0.5\r\n-20\r\n10\r\n0\r\n"
    "1\r\n2\r\n0.1\r\n0.2\r\n1.5\r\n3\r\n4\r\n0\r\n0\r\n1\r\n99\r\n99\r\n0\r\n0\r\n1\r\n";

// Two soils with only their names set, written in the current soil file version.
std::string WrittenSoils() {
  TDSoilList soils;
  soils.SetDefinition(&SoilDefinition());
  soils.AddItem(-1)->SetName("Clay");
  soils.AddItem(-1)->SetName("Peat");
  TTextFile f = TTextFile::ToMemory();
  soils.WriteToText(f, TDSoilList::FileVersion);
  return f.Text();
}

// A geometry file as a stability input file has it: version block, soils and
// the geometry section.
std::string WrittenGeometryFile() {
  // The version block declares the soil and geometry versions the rest of the text is written in.
  TDFileVersion versions;
  versions.SetVersion("Soil", TDSoilList::FileVersion);
  versions.SetVersion("Geometry", TDGeometry::GeometryFileVersion);
  TTextFile f = TTextFile::ToMemory();
  f.WriteLn("Input file for the stability program");
  versions.WriteBlock(f);
  f.Write(WrittenSoils());
  f.Write(WrittenSection());
  f.WriteLn("[END OF INPUT FILE]");
  return f.Text();
}

// The mutator can insert these snippets: section keywords out of place, control characters, a NUL,
// a lone CR and a number, so cases reach section switches and cut-off data.
TTextMutator GeometryMutator(std::uint32_t seed) {
  TTextMutator mutator(seed);
  mutator.Snippets = {"[POINTS]\r\n",
                      "[CURVES]\r\n",
                      "[BOUNDARIES]\r\n",
                      "[PIEZO LINES]\r\n",
                      "[LAYERS]\r\n",
                      "[STDV BOUNDARIES]\r\n",
                      "[PHREATIC LINE]\r\n",
                      "[END OF GEOMETRY DATA]\r\n",
                      "[GEOMETRY DATA]\r\n",
                      "[GEOMETRY 1D DATA]\r\n",
                      "[SOIL COLLECTION]\r\n",
                      "[SOIL]\r\n",
                      "[END OF SOIL]\r\n",
                      "[VERSION]\r\n",
                      "\x1a",
                      std::string(1, '\0'),
                      "\r",
                      "15001\r\n"};
  return mutator;
}

void ReadSection(const std::string& text) {
  TDGeometry g;
  TTextFile f = TTextFile::FromText(text);
  g.ReadGeometrySection(f);
}

void ReadProfile(const std::string& text) {
  TDGeometry1D profile;
  TTextFile f = TTextFile::FromText(text);
  profile.ReadProfileText(f, 0);
}

// The seed makes every run produce the same cases; stride is passed on to CheckReaderRobustness
// unchanged.
void RunMutations(const std::string& original, const std::function<void(const std::string&)>& read,
                  std::uint32_t seed, int cases, std::size_t stride = 1) {
  TTextMutator mutator = GeometryMutator(seed);
  CheckReaderRobustness(original, read, mutator, cases, stride);
}

}  // namespace

TEST(GeometryReadingRobustness, GeometrySection) {
  // If the text had no newline, find would return npos and npos + 1 would wrap to 0, so the whole
  // text would be used.
  const std::string written = WrittenSection();
  // The reader starts after the section's keyword line.
  RunMutations(written.substr(written.find('\n') + 1), ReadSection, 2001, 3000);
}

TEST(GeometryReadingRobustness, ProfileBlock) {
  // Starting from the fullest block lets mutations reach every optional per-layer value.
  RunMutations(ProfileBlock, ReadProfile, 2002, 3000);
}

TEST(GeometryReadingRobustness, GeometryFiles) {
  TTempFolder folder;
  // Each case overwrites the same file. The inner scope closes the stream so that the text is on
  // disk before ReadGeometryFile opens it.
  const auto read = [&folder](const std::string& text) {
    const std::string fileName = folder.File("case.sti");
    {
      std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
      out << text;
    }
    TDGeometry g;
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    g.ReadGeometryFile(fileName, &soils);
  };
  // These runs use fewer cases than the in-memory tests because each case writes and reads a file.
  RunMutations(WrittenGeometryFile(), read, 2003, 500, 3);
  // A 1D geometry file.
  RunMutations("[GEOMETRY 1D DATA]\r\n" + ProfileBlock + WrittenSoils(), read, 2004, 300, 3);
}
