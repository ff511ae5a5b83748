// The container's preparation of a 2D soil geometry read from a geometry file.
#include "driver/soil_geometry_2d.h"

#include <memory>

#include "driver/calculation_container.h"
#include "geometry/geometry.h"
#include "platform/text.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/calculation_options.h"
#include "stability/reading_model.h"

namespace {

// A file without a geometry section, with a geometry that fails its own
// check or without any boundary cannot serve as soil geometry; whatever went
// wrong, the caller learns which file it was.
std::unique_ptr<TDGeometry> ReadGeometryInputFile(const std::string& fileName) {
  try {
    auto geometry = std::make_unique<TDGeometry>();
    geometry->ReadGeometryFile(fileName, nullptr);
    if (!geometry->IsValid() || geometry->BoundaryCount() < 1)
      throw ESTDCalculationContainerError("Geometry Input file " + fileName +
                                          " contains invalid data or is empty.");
    return geometry;
  } catch (const std::exception&) {
    throw ESTDCalculationContainerError("Could not read Geometry Input file " + fileName);
  }
}

bool IsStabilityInputFile(const std::string& fileName) {
  return SameText(ExtractFileExt(fileName), ".sti");
}

// A stability input file given as geometry file also brings the calculation
// options it was made with.
std::shared_ptr<const TSTCalculationOptions> ReadCalculationOptions(const std::string& fileName) {
  std::unique_ptr<TSTGlobals> model = CreateReadingModel(fileName);
  model->ReadInputFile();
  auto options = std::make_shared<TSTCalculationOptions>();
  options->Assign(*model->FCalculationOptions);
  return options;
}

std::shared_ptr<const TDSoilList> ReadSoils(const std::string& fileName) {
  SoilDefinition().AddStabilitySet();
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
