#pragma once

#include <array>
#include <string>

// The project identification; only the three titles reach the stability input file.
class TDProjectSettings {
 public:
  // Titles 1 to 3, then "ProjectId", "AnnexNum", "DrawnBy", "DateStamp".
  std::array<std::string, 7> Texts;
  bool UseCurrentDate = true;
};
