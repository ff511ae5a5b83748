#include "core/keywords.h"

const TSTSectionKeywords& SectionKeywords() {
  static const TSTSectionKeywords table;
  return table;
}

std::string EndKeyword(std::string_view beginKeyword) {
  if (beginKeyword.empty() || beginKeyword.front() != '[') return std::string(beginKeyword);
  return "[END OF " + std::string(beginKeyword.substr(1));
}
