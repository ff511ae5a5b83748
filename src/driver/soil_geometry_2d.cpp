// The container's preparation of a 2D soil geometry read from a geometry file.
#include "driver/soil_geometry_2d.h"

#include <memory>

#include "builder/create_rolva_project.h"
#include "driver/calculation_container.h"
#include "geometry/geometry.h"
#include "platform/text.h"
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
void ReadCalculationOptions(const std::string& fileName, TSTDCreateRolvaProject& builder) {
  const TSTReadModel read = ReadModelFile(fileName);
  builder.FCalculationOptions->Assign(*read.Model->FCalculationOptions);
}

}  // namespace

void PrepareSoilGeometry2D(const TGeometryCreationOptions& options,
                           TSTDCreateRolvaProject& builder) {
  const std::string& fileName = options.SoilGeometry2DFilename;
  builder.FSoilList->LoadFromFile(fileName);
  std::unique_ptr<TDGeometry> geometry = ReadGeometryInputFile(fileName);
  geometry->ShiftX(-options.XOffsetSoilGeometry2DOrigin);
  builder.FIsUseOriginalPLLineAssignments = options.IsUseOriginalPLLineAssignments;
  builder.FIsUseOriginalCalculationOptions = options.IsUseOriginalCalculationOptions;
  if (IsStabilityInputFile(fileName)) ReadCalculationOptions(fileName, builder);
  // A 2D geometry has no top layer to take a dike material from.
  builder.FDikeMaterial = options.MaterialForDike;
  builder.FGeometry = std::move(geometry);
  builder.FGeometryFileName = fileName;
}
