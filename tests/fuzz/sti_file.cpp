// libFuzzer target: a whole stability input file read into a model, which is
// then written again as the converter would.
#include "fuzz_support.h"
#include "stability/input_file_writer.h"
#include "stability/reading_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("input.sti", data, size);
  RunReader([&fileName] {
    const TSTReadModel read = ReadModelFile(fileName);
    TTextFile f = TTextFile::ToMemory();
    WriteSections(*read.Model, f);
  });
  return 0;
}
