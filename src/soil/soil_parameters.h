#pragma once

#include <string>
#include <vector>

#include "core/parameters.h"

// The soil registry: every numeric or enumerated property of a soil by name.
// Its enumerations must carry their values.
class TDSoilParameters : public TDParameters {
 public:
  // "Parameter %s of type set must have an infopointer" for an enumeration
  // without set information.
  void ValidateSet(const std::string& name) const override;
};

// Adds the 310 soil definitions in their fixed order.
void FillSoilParameters(TDSoilParameters& parameters);

// The names of the stability program's soil parameters: the first 87 rows of
// the soil registry, in its order.
std::vector<std::string> StabilitySetNames();

// The process-wide soil registry, filled on first use.
const TDSoilParameters& SoilParameters();
