#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The parameter names a program needs from a soil; a soil writes exactly the
// parameters its definition holds. Names are kept in the order added, without
// duplicates; membership ignores letter case.
class TDSoilDefinition {
 public:
  const std::vector<std::string>& Names() const { return Names_; }

  void AddName(const std::string& parameterName);
  bool Contains(std::string_view parameterName) const;
  // Adds the parameter set of the stability program (87 names); adding it
  // again adds nothing.
  void AddStabilitySet();

 private:
  std::vector<std::string> Names_;
  std::unordered_set<std::string> UpperNames_;  // for lookups ignoring case
};

// The definition every soil list of the converter is bound to: the stability
// set, built on first use and read-only after.
const TDSoilDefinition& SoilDefinition();
