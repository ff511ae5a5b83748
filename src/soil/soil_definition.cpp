// The soil parameters a program takes from a soil, and the process-wide stability set.
#include "soil/soil_definition.h"

#include "core/lasting.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/soil_parameters.h"

void TDSoilDefinition::AddName(const std::string& parameterName) {
  Check(!parameterName.empty(), "Empty soil parameter name");
  if (UpperNames_.insert(UpperCase(parameterName)).second) Names_.push_back(parameterName);
}

bool TDSoilDefinition::Contains(std::string_view parameterName) const {
  return UpperNames_.contains(UpperCase(parameterName));
}

void TDSoilDefinition::AddStabilitySet() {
  for (const std::string& name : StabilitySetNames()) AddName(name);
}

const TDSoilDefinition& SoilDefinition() {
  static const TLasting<TDSoilDefinition> definition{[] {
    TDSoilDefinition stability;
    stability.AddStabilitySet();
    return stability;
  }()};
  return definition.Get();
}
