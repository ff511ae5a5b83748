// The soil parameters a program takes from a soil, and the process-wide stability set.
#include "soil/soil_definition.h"

#include <algorithm>

#include "core/lasting.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/soil.h"
#include "soil/soil_parameters.h"

std::uint64_t TDSoilDefinition::KeyOf(std::string_view parameterName) {
  // FNV-1a over the upper-cased bytes.
  std::uint64_t key = 14695981039346656037ULL;
  for (char c : parameterName) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key = (key ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  return key;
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

void TDSoilDefinition::AddName(const std::string& parameterName) {
  Check(!parameterName.empty(), "Empty soil parameter name");
  if (Find(parameterName) != nullptr) return;
  std::pair entry{KeyOf(parameterName), Names_.size()};
  ByKey_.insert(std::upper_bound(ByKey_.begin(), ByKey_.end(), entry), entry);
  Names_.push_back(parameterName);
  const auto order = TDSoil::WriteOrder();
  const auto& keys = WriteOrderKeys();
  written_.resize(order.size());
  for (auto at = std::lower_bound(keys.begin(), keys.end(), std::pair{entry.first, std::size_t{0}});
       at != keys.end() && at->first == entry.first; ++at)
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
  for (const TSoilParameter& parameter : StabilitySetParameters())
    AddName(std::string(parameter.Row.Name));
}

const TDSoilDefinition& SoilDefinition() {
  static const TLasting<TDSoilDefinition> definition{[] {
    TDSoilDefinition stability;
    stability.AddStabilitySet();
    return stability;
  }()};
  return definition.Get();
}
