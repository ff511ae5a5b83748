// libFuzzer target: a geometry file, its 2D or 1D geometry and its soil collection.
#include "fuzz_support.h"
#include "geometry/geometry.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("geometry.sti", data, size);
  RunReader([&fileName] {
    TDGeometry geometry;
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    geometry.ReadGeometryFile(fileName, &soils);
  });
  return 0;
}
