#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Plausible input documents made from a seed: a surface line with a dike,
// berms, ditches and walls, a soil profile of 1 to 25 layers, PL lines and
// every enumerated setting, now and then outside what the converter accepts.
// The same seed gives the same document with every standard library.

struct TGeneratedPoint {
  double X = 0;
  double Y = 0;
};

struct TGeneratedLayer {
  std::string Id;
  std::string Soil;
  double Top = 0;
};

struct TGeneratedProfile {
  std::vector<TGeneratedLayer> Layers;  // from the top down
  bool HasBottomLevel = true;
  double BottomLevel = 0;
  // Attribute texts; "" leaves the attribute out.
  std::string BottomSandLayerId;
  std::string InBetweenSandLayerId;
  std::string InfiltrationLayerId;
};

struct TGeneratedPLLine {
  bool IsPhreatic = false;
  std::vector<TGeneratedPoint> Points;
};

struct TGeneratedCharacteristicPoint {
  std::string Type;
  TGeneratedPoint At;
};

// A second conversion on the first one's output: a design on it as its base,
// or the output as the 2D geometry file.
enum class TFollowUp { None, Design, Geometry2D };

struct TGeneratedDocument {
  std::uint32_t Seed = 0;
  std::vector<TGeneratedPoint> Surface;
  std::vector<TGeneratedCharacteristicPoint> CharacteristicPoints;
  std::vector<TGeneratedPLLine> PLLines;
  TGeneratedProfile Profile;

  std::string CalculationModel = "Bishop";
  std::string ShearStrength = "CPhi";
  bool Probabilistic = false;
  std::string SearchMethod = "Grid";
  std::string GridPosition;  // "" leaves the attribute out
  double MinimalCircleDepth = 0;
  std::string ZonesType = "NoZones";
  // Whole elements, in the document's own attribute syntax; "" for absent.
  std::string ZoneAreas;
  std::string ForbiddenZone;
  std::string TrafficLoad;
  std::string HorizontalBalanceArea;
  std::string SlipCircleDefinition;
  std::string SheetPiling;

  std::string SoilGeometryType = "SoilGeometry1D";
  double XOffsetSoilGeometry2DOrigin = 0;
  std::string MaterialForDike;
  std::string PLLineAssignment;  // "" leaves the attribute out
  std::string IntrusionVerticalWaterPressure = "Standard";
  bool IsDrySituation = false;
  bool IsUseOriginalPLLineAssignments = false;
  bool IsUseOriginalCalculationOptions = false;
  double PenetrationLength = 0;
  bool IsDesign = false;
  std::string EmbankmentMaterialName;

  // What the test does with this document's output once it converted.
  TFollowUp FollowUp = TFollowUp::None;
  // The soil database named by the document is left out (names no file).
  bool MissingSoilDatabase = false;
};

// The files a document names; the generator leaves them to the caller.
struct TDocumentFiles {
  std::string SoilDatabase;
  std::string Output;
  std::string GeometryFile;  // the 2D geometry file or the design base
};

TGeneratedDocument GenerateDocument(std::uint32_t seed);
// The second document of a case whose first document converted: the same
// cross-section designed higher on the first output, or read from it as a
// 2D geometry (cut or stretched at either end).
TGeneratedDocument GenerateFollowUp(const TGeneratedDocument& first);
std::string DocumentXml(const TGeneratedDocument& document, const TDocumentFiles& files);

// Writes the soil database the generated documents name: the example soils
// with oven-dry weights, a few more aquifers, a soil without an oven-dry
// weight and one whose name is longer than a layer name holds.
void WriteGeneratedSoilDatabase(const std::string& fileName);

// The names of the soils a document may name that the database holds.
const std::vector<std::string>& GeneratedSoilNames();
// True when the soil, of the database, is water-bearing.
bool IsGeneratedAquifer(const std::string& soil);
