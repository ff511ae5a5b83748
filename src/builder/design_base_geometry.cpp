// Reading the base geometry of a design from a previous stability input file.
#include "builder/design_base_geometry.h"

#include <filesystem>

#include "builder/builder_error.h"
#include "stability/reading_model.h"

namespace {

// Every model holds a geometry, so a file without a geometry section still
// yields one, without layers: only a geometry with layers to build on counts.
bool IsUsableBase(const TDGeometry* geometry) {
  return geometry != nullptr && geometry->BoundaryCount() >= 1 && geometry->IsValid();
}

}  // namespace

std::unique_ptr<TDGeometry> ReadDesignBaseGeometry(const std::string& fileName) {
  std::error_code error;
  if (!fileName.empty() && std::filesystem::is_regular_file(fileName, error)) {
    std::unique_ptr<TSTGlobals> model = CreateReadingModel(fileName);
    model->ReadInputFile();
    if (IsUsableBase(model->FGeometry.get())) {
      auto geometry = std::make_unique<TDGeometry>(*model->FGeometry);
      // The copy would still look its soils up in the model's list, which goes
      // with the model.
      geometry->SoilList = nullptr;
      return geometry;
    }
  }
  throw ECreateRolvaProject("Cannot find base geometry file " + fileName);
}
