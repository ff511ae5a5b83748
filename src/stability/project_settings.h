#pragma once

#include <array>
#include <string>

// The library globals: only the path of the file being written or read is
// used. Nothing is read from or written to a system registry.
class TDGlobals {
 public:
  std::string FileName;
};

// The project identification; only the three titles reach the stability input file.
class TDProjectSettings {
 public:
  // Titles 1 to 3, then "ProjectId", "AnnexNum", "DrawnBy", "DateStamp".
  std::array<std::string, 7> Texts;
  bool UseCurrentDate = true;
};
