#pragma once

#include <string>
#include <string_view>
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
  // The position in Names_ of the name at or after which parameterName
  // stands, ignoring case, in ByName_.
  std::vector<std::size_t>::const_iterator Place(std::string_view parameterName) const;

  std::vector<std::string> Names_;
  // Positions in Names_ ordered by name ignoring case: a soil asks for every
  // parameter it writes, so the lookup compares in place, without copies.
  std::vector<std::size_t> ByName_;
};

// The definition every soil list of the converter is bound to: the stability
// set, built on first use and read-only after.
const TDSoilDefinition& SoilDefinition();
