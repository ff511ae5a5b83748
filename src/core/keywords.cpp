// The one table of section keywords of the stability input file.
#include "core/keywords.h"

#include <array>

#include "platform/errors.h"

const std::string& GeometrySectionKeyword(int index) {
  // Index 0 holds an empty string so that each array index equals its TGeometryKeyword number. The
  // geometry data begin and end keywords come from SectionKeywords, so both tables agree. The
  // array is built on the first call.
  static const std::array<std::string, GeometrySectionKeywordCount + 1> keywords = {
      "",
      "File Header",
      SectionKeywords().GeometryData,
      "[TITLES]",
      "[END OF TITLES]",
      "[EXTRA TITLE]",
      "[END OF EXTRA TITLE]",
      "[ACCURACY]",
      "[END OF ACCURACY]",
      "[POINTS]",
      "[END OF POINTS]",
      "[CURVES]",
      "[END OF CURVES]",
      "[BOUNDARIES]",
      "[END OF BOUNDARIES]",
      "[PIEZO LINES]",
      "[END OF PIEZO LINES]",
      "[LAYERS]",
      "[END OF LAYERS]",
      "[USE PROBABILISTIC DEFAULTS BOUNDARIES]",
      "[END OF USE PROBABILISTIC DEFAULTS BOUNDARIES]",
      "[STDV BOUNDARIES]",
      "[END OF STDV BOUNDARIES]",
      "[DISTRIBUTION BOUNDARIES]",
      "[END OF DISTRIBUTION BOUNDARIES]",
      "[PHREATIC LINE]",
      "[END OF PHREATIC LINE]",
      "[WORLD CO-ORDINATES]",
      "[END OF WORLD CO-ORDINATES]",
      EndKeyword(SectionKeywords().GeometryData)};
  // Index 0 is rejected like any other index outside the range.
  Check(index >= 1 && index <= GeometrySectionKeywordCount, "Invalid section keyword index");
  return keywords[static_cast<std::size_t>(index)];
}

const TSTSectionKeywords& SectionKeywords() {
  static const TSTSectionKeywords table;
  return table;
}

std::string EndKeyword(std::string_view beginKeyword) {
  // Text without an opening bracket comes back unchanged. "[POINTS]" gives "[END OF POINTS]":
  // substr(1) drops only the opening bracket, so the closing one carries over.
  if (beginKeyword.empty() || beginKeyword.front() != '[') return std::string(beginKeyword);
  return "[END OF " + std::string(beginKeyword.substr(1));
}
