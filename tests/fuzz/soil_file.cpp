// libFuzzer target: a soil file, every soil collection in it appended to one list.
#include "fuzz_support.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("soils.sti", data, size);
  RunReader([&fileName] {
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    soils.LoadFromFile(fileName);
  });
  return 0;
}
