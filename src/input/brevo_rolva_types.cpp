/*
 * Gives each enumeration its XML texts. Every table is indexed by the enum value, so its order
 * must match the enumerator order in the header, and EnumTexts hands the table out as a span. The
 * empty texts at the None positions mean EnumFromText never yields those values from a text, and
 * EnumToText writes an empty string for them. The two checks at the end decide which entries of a
 * characteristic point array count as filled.
 */
#include "input/brevo_rolva_types.h"

namespace {

using namespace std::string_view_literals;

// Eight texts for eight enumerators; None, at index 7, has the empty text.
constexpr std::string_view kCalculationModelTexts[] = {
    "Bishop"sv,        "Spencer"sv,           "Fellenius"sv,         "UpliftVan"sv,
    "UpliftSpencer"sv, "BishopRandomField"sv, "HorizontalBalance"sv, ""sv};
constexpr std::string_view kShearStrengthTexts[] = {
    "CPhi"sv, "StressTables"sv, "CuCalculated"sv, "CuMeasured"sv, "CUGradient"sv, "PseudoValues"sv,
    ""sv};
constexpr std::string_view kSearchMethodTexts[] = {"Grid"sv, "GeneticAlgorithm"sv, ""sv};
constexpr std::string_view kGridPositionTexts[] = {"Left"sv, "Right"sv};
constexpr std::string_view kZonesTypeTexts[] = {"NoZones"sv, "ZoneAreas"sv, "ForbiddenZone"sv};
constexpr std::string_view kTangentLinesDefinitionTexts[] = {"OnBoundaryLines"sv, "Specified"sv};
constexpr std::string_view kGridSizeDeterminationTexts[] = {"Automatic"sv, "Specified"sv};
constexpr std::string_view kSoilGeometryTypeTexts[] = {"SoilGeometry1D"sv, "SoilGeometry2D"sv};
constexpr std::string_view kPLLineAssignmentTexts[] = {"NoPLLines"sv, "ExpertKnowledge"sv,
                                                       "DikeFlow"sv, "OriginalPLLines"sv};
constexpr std::string_view kIntrusionVerticalWaterPressureTexts[] = {
    "Standard"sv, "Linear"sv, "FullHydroStatic"sv, "HydroStatic"sv, "SemiTimeDependent"sv};
// Index 0 is None and has no text, so only values 1 to 6 have names, from SurfaceLevelOutside to
// SurfaceLevelInside.
constexpr std::string_view kCharacteristicPointTypeTexts[] = {""sv,
                                                              "SurfaceLevelOutside"sv,
                                                              "DikeToeAtRiver"sv,
                                                              "DikeTopAtRiver"sv,
                                                              "DikeTopAtPolder"sv,
                                                              "DikeToeAtPolder"sv,
                                                              "SurfaceLevelInside"sv};

}  // namespace

template <>
std::span<const std::string_view> EnumTexts<TCalculationModel>() {
  return kCalculationModelTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TShearStrength>() {
  return kShearStrengthTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TSearchMethod>() {
  return kSearchMethodTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TGridPosition>() {
  return kGridPositionTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TZonesType>() {
  return kZonesTypeTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TTangentLinesDefinition>() {
  return kTangentLinesDefinitionTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TGridSizeDetermination>() {
  return kGridSizeDeterminationTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TSoilGeometryType>() {
  return kSoilGeometryTypeTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TPLLineAssignment>() {
  return kPLLineAssignmentTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TIntrusionVerticalWaterPressure>() {
  return kIntrusionVerticalWaterPressureTexts;
}
template <>
std::span<const std::string_view> EnumTexts<TCharacteristicPointType>() {
  return kCharacteristicPointTypeTexts;
}

bool IsValidCharacteristicPointType(TCharacteristicPointType type) {
  const auto value = static_cast<int>(type);
  // These bounds are tied to the enumerators: None is 0 and SurfaceLevelInside is 6.
  return value >= 1 && value <= 6;
}

bool IsCharacteristicPointSet(const TCharacteristicPoints& points, TCharacteristicPointType type) {
  // The range test comes first, so the index stays within the seven entries. Example: a fresh
  // array holds None in entry 3, so DikeTopAtRiver (3) counts as unset until a point of that type
  // is read.
  return IsValidCharacteristicPointType(type) &&
         points[static_cast<std::size_t>(type)].CharacteristicPointType == type;
}
