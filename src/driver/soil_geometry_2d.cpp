// The container's preparation of a 2D soil geometry read from a geometry file.
#include "driver/soil_geometry_2d.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/calculation_container.h"
#include "geometry/geometry.h"
#include "platform/text.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/calculation_options.h"
#include "stability/reading_model.h"

namespace {

// Why a geometry read from a file cannot serve as soil geometry, when it cannot.
std::optional<std::string> UnusableBecause(const TDGeometry& geometry, bool sectionFound) {
  if (!sectionFound) return "it holds no geometry";
  std::vector<std::string> report;
  if (!geometry.IsValid(&report))
    return "its geometry is not valid" + (report.empty() ? "" : ": " + report.front());
  if (geometry.BoundaryCount() < 1) return "its geometry has no boundary";
  return std::nullopt;
}

// A file without a geometry section, with a geometry that fails its own
// check or without any boundary cannot serve as soil geometry; whatever went
// wrong, the caller learns which file it was and why.
std::unique_ptr<TDGeometry> ReadGeometryInputFile(const std::string& fileName) {
  const std::string failure = "Could not read Geometry Input file " + fileName + ": ";
  auto geometry = std::make_unique<TDGeometry>();
  bool sectionFound = false;
  try {
    sectionFound = geometry->ReadGeometryFile(fileName, nullptr);
  } catch (const std::exception& e) {
    throw ESTDCalculationContainerError(failure + e.what());
  }
  if (const std::optional<std::string> unusable = UnusableBecause(*geometry, sectionFound))
    throw ESTDCalculationContainerError(failure + *unusable);
  return geometry;
}

bool IsStabilityInputFile(const std::string& fileName) {
  return SameText(ExtractFileExt(fileName), ".sti");
}

// A stability input file given as geometry file also brings the calculation
// options it was made with.
std::shared_ptr<const TSTCalculationOptions> ReadCalculationOptions(const std::string& fileName) {
  const TSTReadModel read = ReadModelFile(fileName);
  auto options = std::make_shared<TSTCalculationOptions>();
  options->Assign(*read.Model->FCalculationOptions);
  return options;
}

std::shared_ptr<const TDSoilList> ReadSoils(const std::string& fileName) {
  auto soils = std::make_shared<TDSoilList>();
  soils->SetDefinition(&SoilDefinition());
  soils->LoadFromFile(fileName);
  return soils;
}

}  // namespace

TSoilGeometry2D ReadSoilGeometry2D(const TGeometryCreationOptions& options) {
  const std::string& fileName = options.SoilGeometry2DFilename;
  TSoilGeometry2D result;
  result.Soils = ReadSoils(fileName);
  std::unique_ptr<TDGeometry> geometry = ReadGeometryInputFile(fileName);
  geometry->ShiftX(-options.XOffsetSoilGeometry2DOrigin);
  result.Geometry = std::move(geometry);
  if (IsStabilityInputFile(fileName)) result.CalculationOptions = ReadCalculationOptions(fileName);
  return result;
}
