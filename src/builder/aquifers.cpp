// Telling water-bearing layers from the others by their soil.
#include "builder/aquifers.h"

#include "geometry/geometry.h"
#include "soil/soil_list.h"

bool IsAquiferSoil(const TDSoilList* soils, std::string_view name) {
  if (soils == nullptr) return false;
  const TDSoil* soil = soils->SoilByName(name);
  return soil != nullptr && soil->SoilIsAquifer;
}

bool IsAquiferLayer(const TDGeometry& geometry, int layer) {
  // The soil comes from the geometry's own layer lookup, not from a soil list by name; a layer
  // with no soil counts as not an aquifer.
  const TDSoil* soil = geometry.LayerSoil(layer);
  return soil != nullptr && soil->SoilIsAquifer;
}
