// libFuzzer target: the input document read from a string, as the conversion container reads it.
#include "fuzz_support.h"
#include "geometry/geometry_1d.h"
#include "input/brevo_rolva_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  RunReader([&text] {
    TDBrevoRolvaSerializeXMLDoc document;
    TDGeometry1DBase profile;
    document.SetProfile(&profile);
    document.LoadFromString(text);
  });
  return 0;
}
