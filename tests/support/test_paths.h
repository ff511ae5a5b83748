#pragma once

#include <string>

// Where the tests find their data, the converter binary and the shared folder.
inline std::string TestDataDir() {
  return XML2STI_TEST_DATA_DIR;
}
inline std::string SharedDir() {
  return XML2STI_SHARED_DIR;
}
inline std::string ConverterBinary() {
  return XML2STI_BINARY;
}
