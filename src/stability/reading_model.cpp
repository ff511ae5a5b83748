// The empty model that a stability input file is read into.
#include "stability/reading_model.h"

#include "geometry/geometry.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

// soils.get() is taken before the move because after it soils holds nothing; the geometry then
// points at the list the model owns.
std::unique_ptr<TSTGlobals> CreateReadingModel() {
  auto model = std::make_unique<TSTGlobals>();
  auto soils = std::make_unique<TDSoilList>();
  soils->SetDefinition(&SoilDefinition());
  auto geometry = std::make_unique<TDGeometry>();
  geometry->SoilList = soils.get();
  model->SetSoilList(std::move(soils));
  model->SetGeometry(std::move(geometry));
  model->SetProjectSettings(std::make_unique<TDProjectSettings>());
  return model;
}

TSTReadModel ReadModelFile(const std::string& fileName) {
  std::unique_ptr<TSTGlobals> model = CreateReadingModel();
  // If ReadInputFile throws, the model is freed here and nothing is returned.
  TSTReadReport report = ReadInputFile(*model, fileName);
  return {std::move(model), std::move(report)};
}
