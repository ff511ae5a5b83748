// The soil parameters a program takes from a soil, and the process-wide stability set.
#include "soil/soil_definition.h"

#include <algorithm>

#include "core/lasting.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/soil_parameters.h"

std::vector<std::size_t>::const_iterator TDSoilDefinition::Place(
    std::string_view parameterName) const {
  return std::lower_bound(
      ByName_.begin(), ByName_.end(), parameterName,
      [this](std::size_t index, std::string_view name) { return LessText(Names_[index], name); });
}

void TDSoilDefinition::AddName(const std::string& parameterName) {
  Check(!parameterName.empty(), "Empty soil parameter name");
  auto place = Place(parameterName);
  if (place != ByName_.end() && SameText(Names_[*place], parameterName)) return;
  ByName_.insert(place, Names_.size());
  Names_.push_back(parameterName);
}

bool TDSoilDefinition::Contains(std::string_view parameterName) const {
  auto place = Place(parameterName);
  return place != ByName_.end() && SameText(Names_[*place], parameterName);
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
