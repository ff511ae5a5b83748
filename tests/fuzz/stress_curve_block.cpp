// libFuzzer target: a block of stress curves, read both as stress curves and as bond stress
// diagrams.
#include "fuzz_support.h"
#include "platform/text_file.h"
#include "soil/stress_curve.h"

namespace {

template <class TList>
void ReadCurves(const std::string& text) {
  TList curves;
  TTextFile f = TTextFile::FromText(text);
  int version = TDStressCurveList::FormatVersion;
  curves.ReadFromText(f, version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  RunReader([&text] { ReadCurves<TDStressCurveList>(text); });
  RunReader([&text] { ReadCurves<TDBondStressDiagramList>(text); });
  return 0;
}
