// The container's preparation of a 2D soil geometry from a geometry file.
#include "driver/soil_geometry_2d.h"

#include <gtest/gtest.h>

#include <fstream>

#include "driver/calculation_container.h"
#include "geometry/geometry_fixtures.h"
#include "platform/temp_folder.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/calculation_options.h"

namespace {

// Only the name and phi are set; every other parameter is left as a new TDSoil has it.
std::unique_ptr<TDSoil> NamedSoil(const std::string& name, double phi) {
  auto soil = std::make_unique<TDSoil>();
  soil->SetName(name);
  soil->SoilPhi = phi;
  return soil;
}

// A geometry file of two layers from 0 to 50 with a point at x = 25, and the
// soils Clay (phi 30) and Sand.
void WriteGeometryFile(const std::string& fileName, bool withMaterials = true) {
  // The stability parameters, phi among them, are written only once defined.
  TDSoilList soils;
  soils.SetDefinition(&SoilDefinition());
  soils.AddSoil(NamedSoil("Clay", 30));
  soils.AddSoil(NamedSoil("Sand", 35));
  soils.SetDefinition(&SoilDefinition());
  TDGeometry g;
  // Three lines, bottom to top, make two layers numbered from the bottom: layer 1 between y = -10
  // and the line through (25, -4), layer 2 from there up to y = 0.
  AddLine(g, {{0, -10}, {50, -10}});
  AddLine(g, {{0, -3}, {25, -4}, {50, -3}});
  AddLine(g, {{0, 0}, {50, 0}});
  // Without material names the layers are unnamed, which the reading refuses as an invalid
  // geometry (the "unnamed" case below).
  if (withMaterials) {
    g.SetLayerMaterialName(1, "Sand");
    g.SetLayerMaterialName(2, "Clay");
  }
  // The soil collection comes before the geometry section, the order the hand-written texts below
  // also use.
  TTextFile f = TTextFile::CreateWrite(fileName);
  soils.WriteToText(f, TDSoilList::FileVersion);
  g.WriteGeometrySection(f);
  f.Close();
}

void WriteText(const std::string& fileName, const std::string& text) {
  TTextFile f = TTextFile::CreateWrite(fileName);
  f.Write(text);
  f.Close();
}

// Only the geometry type and its file name are set; every other option keeps its default.
TGeometryCreationOptions Options(const std::string& fileName) {
  TGeometryCreationOptions options;
  options.SoilGeometryType = TSoilGeometryType::SoilGeometry2D;
  options.SoilGeometry2DFilename = fileName;
  return options;
}

// Turns a reading into text so messages can be compared: "(no error)" when it succeeds, else the
// EError's message; other exception types pass through.
std::string PrepareMessage(const TGeometryCreationOptions& options) {
  try {
    ReadSoilGeometry2D(options);
    return "(no error)";
  } catch (const EError& e) {
    return e.Message();
  }
}

}  // namespace

TEST(SoilGeometry2D, TheFileGivesSoilsAndAGeometryMovedToTheDocumentsOrigin) {
  TTempFolder folder;
  const std::string fileName = folder.File("section.geo");
  WriteGeometryFile(fileName);
  TGeometryCreationOptions options = Options(fileName);
  // An origin offset of 10 moves every X by -10: the middle line's point at x = 25 comes out at
  // 15, and the left end at 0 gives a left limit of -10.
  options.XOffsetSoilGeometry2DOrigin = 10;
  const TSoilGeometry2D read = ReadSoilGeometry2D(options);

  const TDSoilList& soils = *read.Soils;
  ASSERT_EQ(soils.Count(), 2);
  // The soils keep the file's order (Clay with phi 30 first, then Sand) and share the one soil
  // definition.
  EXPECT_EQ(soils.Soils(0)->SoilPhi, 30);
  EXPECT_EQ(soils.Soils(1)->Name, "Sand");
  EXPECT_EQ(soils.Definition, &SoilDefinition());
  const TDGeometry& g = *read.Geometry;
  ASSERT_EQ(g.BoundaryCount(), 3);
  EXPECT_EQ(g.LayerMaterialName(2), "Clay");
  EXPECT_EQ(g.BoundaryAt(1)->FirstCurve()->LastPoint()->X(), 15);
  EXPECT_EQ(g.LeftLimit(), -10);
  // Not a stability input file: no calculation options of its own.
  EXPECT_EQ(read.CalculationOptions, nullptr);
}

TEST(SoilGeometry2D, AFileWithoutAUsableGeometryNamesTheFile) {
  TTempFolder folder;
  const std::string missing = folder.File("missing.geo");
  // A missing file already fails on opening, its name near the start of the message.
  EXPECT_EQ(PrepareMessage(Options(missing)).rfind("Cannot open file \"" + missing, 0), 0u);

  const std::string empty = folder.File("empty.geo");
  // Each file fails at a different step: no geometry section at all, layers without material
  // names, a 1D profile in place of a 2D geometry, and a points section that stops after its
  // count.
  WriteText(empty, "[SOIL COLLECTION]\r\n    0 = number of items\r\n[END OF SOIL COLLECTION]\r\n");
  const std::string unnamed = folder.File("unnamed.geo");
  WriteGeometryFile(unnamed, false);
  const std::string profile = folder.File("profile.geo");
  WriteText(profile, "[GEOMETRY 1D DATA]\r\n1\r\n2.5\r\nSand\r\n0\r\n0\r\n-12\r\n0\r\n0\r\n");
  const std::string damaged = folder.File("damaged.geo");
  WriteText(damaged, "[GEOMETRY DATA]\r\n[POINTS]\r\n  2 - Number of geometry points -\r\nx\r\n");
  // The fixed text with the file's name, then why.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {empty, "it holds no geometry"},
      {unnamed, "its geometry is not valid: "},
      {profile, "its geometry has no boundary"},
      {damaged, "Error reading "},
  };
  // rfind at 0 checks only the start of each message, the fixed text, file name and cause, so any
  // detail after the cause may vary.
  for (const auto& [fileName, cause] : cases)
    EXPECT_EQ(PrepareMessage(Options(fileName))
                  .rfind("Could not read Geometry Input file " + fileName + ": " + cause, 0),
              0u)
        << PrepareMessage(Options(fileName));
}

// A stability input file given as geometry file (whatever the letter case of
// its extension) also gives its calculation options; another file does not.
TEST(SoilGeometry2D, AStabilityInputFileAlsoGivesItsCalculationOptions) {
  TTempFolder folder;
  // Calculation options and Bishop genetic algorithm options, appended after the geometry; whether
  // they are read depends only on the file's extension.
  const std::string options =
      "[CALCULATION OPTIONS]\r\nMoveCalculationGrid=0\r\nProbCalculationType=1\r\n"
      "SearchMethod=1\r\n[END OF CALCULATION OPTIONS]\r\n"
      "[GENETIC ALGORITHM OPTIONS BISHOP]\r\nPopulationCount=80\r\n"
      "[END OF GENETIC ALGORITHM OPTIONS BISHOP]\r\n";
  // When no options come back, the defaults are compared instead, so the ".geo" case expects every
  // value to be the default.
  const TSTCalculationOptions defaults;
  struct TCase {
    const char* FileName;
    bool GivesOptions;
  } cases[] = {{"previous.sti", true}, {"PREVIOUS.STI", true}, {"previous.geo", false}};
  for (const TCase& c : cases) {
    const std::string fileName = folder.File(c.FileName);
    WriteGeometryFile(fileName);
    // Appending in binary keeps the "\r\n" line ends exactly as written.
    std::ofstream(fileName, std::ios::app | std::ios::binary) << options;
    const TSoilGeometry2D geometry2D = ReadSoilGeometry2D(Options(fileName));
    const TSTCalculationOptions& read =
        geometry2D.CalculationOptions ? *geometry2D.CalculationOptions : defaults;
    EXPECT_EQ(read.MoveCalculationGrid, c.GivesOptions ? false : defaults.MoveCalculationGrid)
        << c.FileName;
    EXPECT_EQ(read.SearchMethod, c.GivesOptions ? 1 : defaults.SearchMethod) << c.FileName;
    EXPECT_EQ(read.GeneticAlgorithmOptionsBishop->PopulationCount,
              c.GivesOptions ? 80 : defaults.GeneticAlgorithmOptionsBishop->PopulationCount)
        << c.FileName;
    // The geometry is read from every file, whether or not it also gives options.
    EXPECT_EQ(geometry2D.Geometry->LayerCount(), 2) << c.FileName;
  }
}
