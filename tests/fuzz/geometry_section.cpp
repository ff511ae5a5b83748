// libFuzzer target: the geometry section of a stability input file, read after its keyword line.
#include "fuzz_support.h"
#include "geometry/geometry.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("section.txt", data, size);
  RunReader([&fileName] {
    TDGeometry geometry;
    TTextFile f = TTextFile::OpenRead(fileName);
    geometry.ReadGeometrySection(f);
  });
  return 0;
}
