// Shared helpers of the fuzz targets: input text, the per-process input file, guarded reads.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "platform/errors.h"
#include "platform/temp_folder.h"

namespace {

TTempFolder& InputFolder() {
  static TTempFolder folder("xml2sti-fuzz");
  return folder;
}

}  // namespace

std::string FuzzText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

std::string FuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string fileName = InputFolder().File(name);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  if (!out) throw EInOutError("Cannot write the fuzz input file \"" + fileName + "\"");
  return fileName;
}

void RunReader(const std::function<void()>& read) {
  try {
    read();
  } catch (const EError&) {
  } catch (const std::exception& e) {
    // The suite's damaged-input tests count an error from outside our family
    // as a fault; XML2STI_FUZZ_STRICT=1 makes it a finding here too.
    static const bool strict = std::getenv("XML2STI_FUZZ_STRICT") != nullptr;
    if (strict) {
      std::fprintf(stderr, "foreign exception %s: %s\n", typeid(e).name(), e.what());
      std::abort();
    }
  }
}

