#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/parameter_rows.h"
#include "core/parameters.h"
#include "soil/soil.h"

// The soil registry: every numeric or enumerated property of a soil by name.
// Its enumerations must carry their values.
class TDSoilParameters : public TDParameters {
 public:
  // "Parameter %s of type set must have an infopointer" for an enumeration
  // without set information.
  void ValidateSet(const std::string& name) const override;
};

// Where a held parameter stands in a soil block, when not at its row's place.
enum class TSoilFilePlace {
  InOrder,
  Postponed,  // written after the next row that releases the postponed ones
  Repeated    // written in order, and again after the next row that releases repeats
};

// Which parameters written out of order follow a row in a soil block.
enum class TSoilFileRelease { None, Postponed, Repeated };

// One soil parameter: its registry row (name, format, bounds, default,
// captions), the soil field that holds it, and its place in a soil block.
struct TSoilParameter {
  // Implicit, so that a row no soil field holds stands in the table as it is.
  TSoilParameter(parameter_rows::TRow row)
      : Row(std::move(row)) {}  // NOLINT(google-explicit-constructor)

  parameter_rows::TRow Row;
  // Whether a soil field holds the parameter, and which.
  bool Held = false;
  TSoilField Field{nullptr, TSoilFieldType::Real};
  TSoilFilePlace Place = TSoilFilePlace::InOrder;
  TSoilFileRelease Releases = TSoilFileRelease::None;
};

// Every soil parameter in registry order: the one table from which the
// registry, the soil fields, their defaults and the soil block's order derive.
const std::vector<TSoilParameter>& SoilParameterTable();

// Adds the 310 soil definitions of the table in their fixed order.
void FillSoilParameters(TDSoilParameters& parameters);

// The names of the stability program's soil parameters: the first 87 rows of
// the soil registry, in its order.
std::vector<std::string> StabilitySetNames();

// The process-wide soil registry, filled on first use.
const TDSoilParameters& SoilParameters();
