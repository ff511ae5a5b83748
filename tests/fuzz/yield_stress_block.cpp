// libFuzzer target: a block of yield stress points.
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "soil/yield_stress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  // RunReader drops errors of the converter's family and of the standard library, so only crashes,
  // hangs or sanitizer reports reach libFuzzer.
  RunReader([&text] {
    TDYieldStress yieldStress;
    TTextFile f = TTextFile::FromText(text);
    int version = TDYieldStress::FormatVersion;
    yieldStress.ReadFromText(f, version);
  });
  return 0;
}
