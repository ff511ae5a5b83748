// Reading the load and water sections of the stability input file.
#include <filesystem>
#include <system_error>

#include "core/keywords.h"
#include "geometry/geometry.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "stability/globals.h"
#include "stability/input_file_reader.h"
#include "stability/section_reader.h"

namespace {

// The part of a path after its last folder separator, either kind.
std::string FileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsExistingFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The potential file named in a file that was moved: the same name beside the
// file being read, then in the current folder. Only looked for, never opened.
std::string FindPotentialFile(const std::string& named, const std::string& inputFileName) {
  if (named.empty() || IsExistingFile(named)) return named;
  const std::string name = FileNamePart(named);
  if (name.empty() || name == "." || name == "..") return named;
  const std::filesystem::path beside = std::filesystem::path(inputFileName).parent_path() / name;
  if (IsExistingFile(beside)) return beside.string();
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (!error && IsExistingFile(current / name)) return (current / name).string();
  return named;
}

// Rounded to whole degrees, as the loads keep their angles.
double WholeDegrees(double angle) {
  return RoundHalfEven(angle);
}

}  // namespace

void TSTInputFileReader::ReadFluxaNet() {
  TSectionReader r(f_);
  const std::string line = r.Line();
  const std::size_t file = line.find("file ");
  std::string fileName = file == std::string::npos ? std::string() : Trim(line.substr(file + 5));
  m_.FIsUseWaterNet = r.Flag();
  r.EndLine();
  m_.FIsNegativePressuresZero = r.Flag();
  r.EndLine();
  if (m_.FIsUseWaterNet) fileName = FindPotentialFile(fileName, f_.FileName());
  m_.FFluxaNetFileName = fileName;
}

void TSTInputFileReader::ReadUnitWeightWater() {
  m_.FUnitWeightWater = ReadRealLine();
}

void TSTInputFileReader::ReadDegreeOfConsolidation() {
  TSectionReader r(f_);
  const int layers = r.Integer();
  r.EndLine();
  if (layers < 0 || layers > TSTConsPerc::MaxLayers)
    throw EInOutError("Number of layers out of range: " + std::to_string(layers));
  m_.FConsolidationDegrees = std::make_unique<TSTConsPerc>();
  for (int i = layers; i >= 1; --i) {
    r.Integer();  // the row number
    for (int j = layers; j >= i; --j) m_.FConsolidationDegrees->SetValue(i, j, r.Real());
    r.EndLine();
  }
  m_.FIsCapillaryConsolidation = r.Flag();
  r.EndLine();
  readLayerCount_ = layers;
}

// The degrees of the layers, as many as the consolidation section had layers
// (the geometry's layers when the file has none); only layers the geometry
// has are kept.
void TSTInputFileReader::ReadDegrees(TSectionReader& r, TSTDocLayer& degrees) {
  const int geometryLayers = m_.GeometryLayerCount();
  const int count = readLayerCount_ >= 0 ? readLayerCount_ : geometryLayers;
  for (int layer = 1; layer <= count; ++layer) {
    const int value = r.Integer();
    if (layer <= geometryLayers) degrees.SetValue(layer, value);
  }
  if (count > 0) r.EndLine();
}

void TSTInputFileReader::ReadDegreeTemporaryLoads() {
  TSectionReader r(f_);
  if (!m_.FTemporaryLoadDegrees) m_.FTemporaryLoadDegrees = std::make_unique<TSTDocLayer>();
  ReadDegrees(r, *m_.FTemporaryLoadDegrees);
  m_.FIsCapillaryTemporaryLoads = r.Flag();
  r.EndLine();
}

void TSTInputFileReader::ReadDegreeEarthquake() {
  TSectionReader r(f_);
  if (!m_.FEarthquakeDegrees) m_.FEarthquakeDegrees = std::make_unique<TSTDocLayer>();
  ReadDegrees(r, *m_.FEarthquakeDegrees);
}

void TSTInputFileReader::ReadLineLoads() {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  // Loads beyond what the model holds are not read; their lines are skipped
  // with the rest of the section.
  for (int i = 0; i < count && m_.LineLoadCount() < TSTGlobals::MaxLoads; ++i) {
    TSTLineLoad load;
    load.Name = r.Line();
    load.SetMagnitude(r.Real());
    r.EndLine();
    load.XCoordinate = r.Real();
    load.YCoordinate = r.Real();
    r.EndLine();
    load.SetDirection(WholeDegrees(r.Real()));
    load.SetDistributionAngle(WholeDegrees(r.Real()));
    r.EndLine();
    m_.AddLineLoad(load);
  }
}

void TSTInputFileReader::ReadUniformLoads() {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  for (int i = 0; i < count && m_.UniformLoadCount() < TSTGlobals::MaxLoads; ++i) {
    TSTUniformLoad load;
    load.Name = r.Line();
    load.SetMagnitude(r.Real());
    r.EndLine();
    load.XStart = r.Real();
    load.XEnd = r.Real();
    r.EndLine();
    load.SetDistributionAngle(WholeDegrees(r.Real()));
    r.EndLine();
    const int kind = r.Integer();
    r.EndLine();
    if (kind == 1) load.IsTemporary = false;
    if (kind == 2) load.IsTemporary = true;
    m_.AddUniformLoad(load);
  }
}

void TSTInputFileReader::ReadTreeOnSlope() {
  int version = versions_.Model;
  m_.FTreeOnSlope->SafeRead(f_, version);
}

void TSTInputFileReader::ReadEarthquake() {
  TSTEarthquake earthquake;
  earthquake.SetHorizontalAcceleration(ReadRealLine());
  earthquake.SetVerticalAcceleration(ReadRealLine());
  earthquake.SetFreeWaterMomentFactor(ReadRealLine());
  m_.FEarthquake = std::make_unique<TSTEarthquake>(earthquake);
}

void TSTInputFileReader::ReadExternalWaterLevels() {
  auto levels = std::make_unique<TSTStochasticWaterList>();
  levels->SetGeometry(m_.FGeometry.get());
  // A list that cannot be read is not kept half read.
  m_.FExternalWaterLevels.reset();
  levels->ReadContent(f_, versions_.Model);
  m_.FExternalWaterLevels = std::move(levels);
}
