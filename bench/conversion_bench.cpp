// Generated 1D documents (a profile of horizontal layers under a surface line
// of a given number of points), converted in the bench or written for
// scripts/bench.
#include "conversion_bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/calculation_container.h"
#include "driver/process_objects.h"
#include "platform/temp_folder.h"
#include "support/example_soils.h"

namespace {

constexpr double Width = 400.0;

// Deterministic pseudo-random numbers, so that every run converts the same document.
class TSequence {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }

 private:
  std::uint64_t state_ = 42;
};

// Ground near level 0.2 with small unevenness, a ditch down to -1.5 and a
// dike of 8 m; the ditch and the dike's slopes cross the upper profile
// layers. `noisy` makes the ground wander between -1 and 1 instead, crossing
// the upper layers at almost every point.
std::string SurfaceLine(int points, bool noisy) {
  TSequence random;
  std::ostringstream xml;
  for (int i = 0; i < points; ++i) {
    double x = Width * i / (points - 1);
    double y = noisy ? random.Next() * 2 - 1 : 0.2 + (random.Next() - 0.5) * 0.1;
    if (x > 60 && x < 70) y = std::min(y, -1.5 + std::abs(x - 65) * 0.4);
    if (x > 150 && x < 250) y += 8 - std::abs(x - 200) * 0.16;
    char line[160];
    std::snprintf(line, sizeof line, "<tns2:SurfacePoint XCoord=\"%.3f\" YCoord=\"%.3f\"/>", x, y);
    xml << line;
  }
  return xml.str();
}

// Layers of 0.25 m from 0.5 down, in turn of the example's soils.
std::string ProfileLayers(int layers) {
  const char* soils[] = {"Clay", "Peat", "Sand", "Loam"};
  std::ostringstream xml;
  for (int i = 0; i < layers; ++i) {
    char line[160];
    std::snprintf(line, sizeof line, "<tns3:Layer ID=\"L%d\" SoilID=\"%s\" TopLevel=\"%.3f\"/>", i,
                  soils[i % 4], 0.5 - 0.25 * i);
    xml << line;
  }
  return xml.str();
}

std::string Document(int points, int layers, bool noisy, const std::string& database,
                     const std::string& output) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<tns:BrevoRolvaDoc xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:tns=\"http://www.calvorn.example/2008/BrevoRolvaDocDefinition\" "
         "xmlns:tns1=\"http://www.calvorn.example/2008/FileIdentificationDefinition\" "
         "xmlns:tns2=\"http://www.calvorn.example/2008/BrevoRolvaInputDefinition\" "
         "xmlns:tns3=\"http://www.calvorn.example/2008/ProfileDefinition\">"
         "<tns:FileIdentification Application=\"Brevo\" Version=\"3.2.1\" Company=\"Calvorn\" "
         "Created=\"2009-06-02T09:15:00.000Z\" Description=\"bench\"/>"
         "<tns:BrevoRolvaInput SoilDBName=\"" +
         database + "\" RolvaFileName=\"" + output + "\"><tns2:SurfaceLine>" +
         SurfaceLine(points, noisy) +
         "</tns2:SurfaceLine><tns2:Model CalculationModel=\"Bishop\" ShearStrength=\"CPhi\" "
         "Probabilistic=\"false\" SearchMethod=\"Grid\" GridPosition=\"Right\"/>"
         "<tns2:CalculationOptions MinimalCircleDepth=\"0\" ZonesType=\"NoZones\"/>"
         "<tns2:GeometryCreationOptions SoilGeometryType=\"SoilGeometry1D\" "
         "MaterialForDike=\"Dike clay\" PLLineAssignment=\"NoPLLines\" IsDesign=\"false\" "
         "IntrusionVerticalWaterPressure=\"Standard\" PenetrationLength=\"0\"/>"
         "</tns:BrevoRolvaInput><tns:Profile Name=\"bench\" BottomLevel=\"-30\"><tns3:Layers>" +
         ProfileLayers(layers) + "</tns3:Layers></tns:Profile></tns:BrevoRolvaDoc>";
}

// Converts the document; returns the outcome: the output's size, or the error.
std::string Convert(const std::string& document, const TTempFolder& folder) {
  try {
    TSTDCalculationContainer container;
    container.Run(document);
    return "output " + std::to_string(std::filesystem::file_size(folder.File("bench.sti"))) +
           " bytes";
  } catch (const std::exception& e) {
    return std::string("refused: ") + e.what();
  }
}

}  // namespace

void ConvertGeneratedProfile(int points, bool noisy) {
  constexpr int layers = 100;
  BuildProcessObjects();
  TTempFolder folder;
  TSoilDatabaseWriter db;
  FillExampleSoils(db);
  db.Write(folder.File("soils.mdb"));
  const std::string document =
      Document(points, layers, noisy, folder.File("soils.mdb"), folder.File("bench.sti"));
  const auto start = std::chrono::steady_clock::now();
  const std::string outcome = Convert(document, folder);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::printf("convert %d layers under %d surface points: %.3f s, %s\n", layers, points,
              seconds.count(), outcome.c_str());
}

void WriteGeneratedProfile(const std::string& folder, int points, int layers) {
  TSoilDatabaseWriter db;
  FillExampleSoils(db);
  db.Write(folder + "/soils.mdb");
  std::ofstream(folder + "/profile.xml", std::ios::binary)
      << Document(points, layers, false, "soils.mdb", "profile.sti");
}
