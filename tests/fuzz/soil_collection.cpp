// libFuzzer target: the soil collection of a stability input file, read after its keyword line.
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  RunReader([&text] {
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    TTextFile f = TTextFile::FromText(text);
    int version = TDSoilList::FileVersion;
    soils.ReadFromText(f, version);
  });
  return 0;
}
