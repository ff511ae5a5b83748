#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The parameter names a program needs from a soil; a soil writes exactly the
// parameters its definition holds. Names are kept in the order added, without
// duplicates; membership ignores letter case.
class TDSoilDefinition {
 public:
  const std::vector<std::string>& Names() const { return Names_; }

  void AddName(const std::string& parameterName);
  bool Contains(std::string_view parameterName) const;
  // Whether the parameter at that place of the soil write order
  // (TDSoil::WriteOrder()) is held: what a soil block asks of every parameter
  // it could write, answered without looking its name up.
  bool HoldsWritten(std::size_t writePlace) const {
    return writePlace < written_.size() && written_[writePlace];
  }
  // Adds the parameter set of the stability program (87 names); adding it
  // again adds nothing.
  void AddStabilitySet();

 private:
  // A name's key: the same for every letter case of it.
  static std::uint64_t KeyOf(std::string_view parameterName);
  // The key and place of every name of the soil write order, ordered by key;
  // made once.
  static const std::vector<std::pair<std::uint64_t, std::size_t>>& WriteOrderKeys();
  // Adds the name unless held already (in any letter case); true if added.
  // Leaves written_ to the caller.
  bool Insert(const std::string& parameterName);
  // The name held that equals parameterName ignoring case, or none.
  const std::string* Find(std::string_view parameterName) const;

  std::vector<std::string> Names_;
  // Key and position in Names_, ordered by key: a soil asks for every
  // parameter it writes, so the lookup compares numbers and one name, without
  // copies.
  std::vector<std::pair<std::uint64_t, std::size_t>> ByKey_;
  // By place in the soil write order: whether the parameter there is held.
  std::vector<bool> written_;
};

// The definition every soil list of the converter is bound to: the stability
// set, built on first use and read-only after.
const TDSoilDefinition& SoilDefinition();
