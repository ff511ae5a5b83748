// libFuzzer target: a whole stability input file read into a model, which is
// then written again as the converter would.
#include "fuzz_support.h"
#include "stability/reading_model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fileName = FuzzFile("input.sti", data, size);
  RunReader([&fileName] {
    auto model = CreateReadingModel(fileName);
    // Listeners make the reader build its reports too.
    model->OnReadError = [](TSTGlobals&, const std::string&) {};
    model->OnReadMessage = [](TSTGlobals&, const std::string&) {};
    model->ReadInputFile();
    TTextFile f = TTextFile::ToMemory();
    model->WriteSections(f);
  });
  return 0;
}
