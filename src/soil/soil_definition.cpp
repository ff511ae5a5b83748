// The soil parameters a program takes from a soil, and the process-wide stability set.
#include "soil/soil_definition.h"

#include <algorithm>
#include <functional>

#include "core/lasting.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/name_key.h"
#include "soil/soil.h"
#include "soil/soil_parameters.h"

std::uint64_t TDSoilDefinition::KeyOf(std::string_view parameterName) {
  return NameKey(parameterName, true);
}

const std::string* TDSoilDefinition::Find(std::string_view parameterName) const {
  const std::uint64_t key = KeyOf(parameterName);
  auto at = std::lower_bound(ByKey_.begin(), ByKey_.end(), std::pair{key, std::size_t{0}});
  for (; at != ByKey_.end() && at->first == key; ++at) {
    const std::string& name = Names_[at->second];
    // Names are nearly always asked in the case they were added in.
    if (name == parameterName || SameText(name, parameterName)) return &name;
  }
  return nullptr;
}

bool TDSoilDefinition::Insert(const std::string& parameterName) {
  Check(!parameterName.empty(), "Empty soil parameter name");
  if (Find(parameterName) != nullptr) return false;
  std::pair entry{KeyOf(parameterName), Names_.size()};
  ByKey_.insert(std::upper_bound(ByKey_.begin(), ByKey_.end(), entry), entry);
  Names_.push_back(parameterName);
  return true;
}

void TDSoilDefinition::AddName(const std::string& parameterName) {
  if (!Insert(parameterName)) return;
  const auto order = TDSoil::WriteOrder();
  const auto& keys = WriteOrderKeys();
  const std::uint64_t key = KeyOf(parameterName);
  written_.resize(order.size());
  for (auto at = std::lower_bound(keys.begin(), keys.end(), std::pair{key, std::size_t{0}});
       at != keys.end() && at->first == key; ++at)
    if (SameText(order[at->second]->Field.Name, parameterName)) written_[at->second] = true;
}

const std::vector<std::pair<std::uint64_t, std::size_t>>& TDSoilDefinition::WriteOrderKeys() {
  static const TLasting<std::vector<std::pair<std::uint64_t, std::size_t>>> keys{[] {
    std::vector<std::pair<std::uint64_t, std::size_t>> result;
    const auto order = TDSoil::WriteOrder();
    for (std::size_t place = 0; place < order.size(); ++place)
      result.emplace_back(KeyOf(order[place]->Field.Name), place);
    std::sort(result.begin(), result.end());
    return result;
  }()};
  return keys.Get();
}

bool TDSoilDefinition::Contains(std::string_view parameterName) const {
  return Find(parameterName) != nullptr;
}

void TDSoilDefinition::AddStabilitySet() {
  const auto set = StabilitySetParameters();
  Names_.reserve(Names_.size() + set.size());
  ByKey_.reserve(ByKey_.size() + set.size());
  if (Names_.empty()) {
    // Into an empty definition (the converter's, made at every start) the
    // set goes whole: its names differ in more than letter case, so none is
    // refused, and the keys are ordered once instead of at every name.
    for (const TSoilParameter& parameter : set) {
      ByKey_.emplace_back(KeyOf(parameter.Row.Name), Names_.size());
      Names_.emplace_back(parameter.Row.Name);
    }
    std::sort(ByKey_.begin(), ByKey_.end());
  } else {
    for (const TSoilParameter& parameter : set) Insert(std::string(parameter.Row.Name));
  }
  // The set is a part of the table the write order points into, so a
  // parameter of it is known by its address, without its name.
  const auto order = TDSoil::WriteOrder();
  const std::less<const TSoilParameter*> before;
  written_.resize(order.size());
  for (std::size_t place = 0; place < order.size(); ++place)
    if (!before(order[place], set.data()) && before(order[place], set.data() + set.size()))
      written_[place] = true;
}

const TDSoilDefinition& SoilDefinition() {
  static const TLasting<TDSoilDefinition> definition{[] {
    TDSoilDefinition stability;
    stability.AddStabilitySet();
    return stability;
  }()};
  return definition.Get();
}
