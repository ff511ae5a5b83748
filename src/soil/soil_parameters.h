#pragma once

#include <span>
#include <string_view>

#include "core/parameter_rows.h"
#include "core/parameters.h"
#include "soil/soil.h"

// The soil registry: every numeric or enumerated property of a soil by name.
// Its enumerations must carry their values.
class TDSoilParameters : public TDParameters {
 public:
  // "Parameter %s of type set must have an infopointer" for an enumeration
  // without set information.
  void ValidateSet(std::string_view name) const override;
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
  constexpr TSoilParameter() = default;
  // Implicit, so that a row no soil field holds stands in the table as it is.
  constexpr TSoilParameter(parameter_rows::TRow row)  // NOLINT(google-explicit-constructor)
      : Row(row) {}

  parameter_rows::TRow Row;
  // Whether a soil field holds the parameter, and which.
  bool Held = false;
  TSoilField Field;
  TSoilFilePlace Place = TSoilFilePlace::InOrder;
  TSoilFileRelease Releases = TSoilFileRelease::None;
};

// Every soil parameter in registry order: the one table from which the
// registry, the soil fields, their defaults and the soil block's order derive.
// Constant data, made at compile time.
std::span<const TSoilParameter> SoilParameterTable();

// Adds the 310 soil definitions of the table in their fixed order.
void FillSoilParameters(TDSoilParameters& parameters);

// The fields of a soil, in table order, and the field of a parameter name
// (exact case) or none: constant data, made at compile time.
std::span<const TSoilField> SoilFieldTable();
const TSoilField* FindSoilField(std::string_view name);

// The stability program's soil parameters: the first 87 rows of the soil
// table, in its order (a part of SoilParameterTable() itself).
std::span<const TSoilParameter> StabilitySetParameters();

// The process-wide soil registry, filled on first use.
const TDSoilParameters& SoilParameters();
