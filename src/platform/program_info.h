#pragma once

#include <string>

// The running program's identity, as written into file headers.
inline std::string ProgramName() {
  return "xml2sti";
}
inline std::string ProgramVersion() {
  return XML2STI_VERSION;
}
