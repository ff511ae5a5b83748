#include "soil/soil.h"

#include <algorithm>
#include <array>

#include "core/lasting.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "soil/point_lines.h"
#include "soil/soil_parameters.h"

namespace {

constexpr std::array<std::int32_t, 16> SoilColors{
    7648893,  9764853, 5953498, 10944420, 9094655, 12171263, 9276906, 9211020,
    11316396, 9946300, 6923673, 5866717,  7187949, 13827451, 9544960, 6270895};

// The colour of a negative index, which no list produces.
constexpr std::int32_t FallbackSoilColor = 536870911;

bool IsDistribution(std::string_view name) {
  return name.starts_with("SoilDist");
}

// The highest external code of an enumeration; codes run from 1 up to it.
int HighestCode(std::string_view name) {
  if (name == "SoilSoilType") return 7;
  if (name == "SoilBelgianSoilType") return 8;
  if (name == "SoilGrainType" || name == "SoilRestSlope" || name == "SoilMaxConeResistType")
    return 2;
  if (name == "SoilPreconsolidationType" || name == "SoilPreconIsotacheType" ||
      name == "SoilPreconKoppejanType" || name == "SoilPermType" || name == "SoilStorageType" ||
      name == "SoilProbInputValues" || name == "SoilLambdaType")
    return 3;
  if (name == "SoilMatStrengthType") return 9;
  if (IsDistribution(name)) return 5;
  return 0;
}

bool IsKnownCode(std::string_view name, std::int64_t code) {
  if (name == "SoilSoilType" && code == 6) return false;  // no soil type has code 6
  return code >= 1 && code <= HighestCode(name);
}

// The ordinal of an external code: one less, except for the isotache
// preconsolidation type whose codes 2 and 3 are offered in swapped order.
std::int64_t OrdinalOfCode(std::string_view name, std::int64_t code) {
  if (name == "SoilPreconIsotacheType") {
    if (code == 2) return 2;
    if (code == 3) return 1;
  }
  return code - 1;
}

}  // namespace

std::string TDSoil::CutTableName(std::string_view name) {
  return std::string(name.substr(0, std::min(name.size(), MaxTableNameLength)));
}

std::int32_t DefaultSoilColor(int index) {
  int remainder = index % 16;  // takes the sign of index
  if (remainder < 0) return FallbackSoilColor;
  return SoilColors[static_cast<std::size_t>(remainder)];
}

std::unique_ptr<TDSoil> TDSoil::CreateCopy(const TDSoil* source) {
  auto soil = std::make_unique<TDSoil>();
  if (source) soil->Assign(*source);
  return soil;
}

namespace {

// The values of a new soil, read once from the rows of the registry's table
// (the registry holds those rows unchanged).
TDSoilValues MakeDefaultValues() {
  TDSoilValues values;
  for (const TSoilParameter& parameter : SoilParameterTable()) {
    if (!parameter.Held) continue;
    const TSoilField& field = parameter.Field;
    const TParameterData& row = parameter.Row;
    switch (field.Type) {
      case TSoilFieldType::Real:
        values.*field.Real = TDParameters::DefaultFloatOf(row);
        break;
      case TSoilFieldType::Ordinal:
        values.*field.Ordinal = static_cast<std::int8_t>(TDParameters::DefaultIntOf(row));
        break;
      case TSoilFieldType::Integer:
        values.*field.Integer = TDParameters::DefaultIntOf(row);
        break;
      case TSoilFieldType::Boolean:
        values.*field.Boolean = TDParameters::DefaultIntOf(row) != 0;
        break;
      case TSoilFieldType::Text:
        values.*field.Text = TDSoil::CutTableName(row.Default);
        break;
    }
  }
  values.SoilColor = DefaultSoilColor(1);
  return values;
}

const TDSoilValues& DefaultValues() {
  static const TLasting<TDSoilValues> values{MakeDefaultValues()};
  return values.Get();
}

}  // namespace

void TDSoil::SetDefaults() {
  Definition = nullptr;
  Name.clear();
  // A new soil does not use low and high values whatever the registry says.
  const bool useLowAndHighValues = SoilUseLowAndHighValues;
  static_cast<TDSoilValues&>(*this) = DefaultValues();
  SoilUseLowAndHighValues = useLowAndHighValues;
}

void TDSoil::Assign(const TDObject& source) {
  const auto* soil = dynamic_cast<const TDSoil*>(&source);
  Check(soil != nullptr, "Assign of a soil needs a soil");
  TDObject::Assign(source);
  Definition = soil->Definition;
  static_cast<TDSoilValues&>(*this) = *soil;
}

void TDSoil::SetValueByName(std::string_view parameterName, int fileVersion, double value) {
  std::string_view name =
      parameterName == "SoilHorizontalBehaviour" ? "SoilHorizontalBehaviourType" : parameterName;
  const TSoilField* field = FindField(name);
  if (field == nullptr || !field->InFile) return;  // a value the soil works out itself
  if (name == "SoilMaxConeResistType") value = std::clamp(value, 0.0, 1.0);
  switch (field->Type) {
    case TSoilFieldType::Real:
      this->*field->Real = value;
      break;
    case TSoilFieldType::Ordinal: {
      auto ordinal = RoundedInteger<std::int8_t>(value, name);
      // Files before version 1001 numbered the isotache types in offer order.
      if (name == "SoilPreconIsotacheType" && fileVersion <= 1000 && ordinal == 1) ordinal = 2;
      this->*field->Ordinal = ordinal;
      break;
    }
    case TSoilFieldType::Integer:
      this->*field->Integer = RoundedInteger<std::int32_t>(value, name);
      break;
    case TSoilFieldType::Boolean:
      this->*field->Boolean = RoundHalfEven(value) != 0.0;
      break;
    case TSoilFieldType::Text:
      break;
  }
}

void TDSoil::SetValueFromCode(std::string_view parameterName, double code) {
  const TSoilField* field = FindField(parameterName);
  if (field == nullptr || field->Type != TSoilFieldType::Ordinal) return;
  std::int64_t rounded = RoundHalfEvenInt(code);
  if (rounded == 0) return;
  std::string_view name = parameterName;
  if (name != "SoilHorizontalBehaviourType")
    Check(IsKnownCode(name, rounded),
          "Unknown code " + std::to_string(rounded) + " for " + std::string(name));
  this->*field->Ordinal =
      RoundedInteger<std::int8_t>(static_cast<double>(OrdinalOfCode(name, rounded)), name);
}
