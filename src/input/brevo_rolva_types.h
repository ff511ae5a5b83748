/*
 * Declares the value records that the main input element is read into and written from, and the
 * one-byte enumerations inside them. Each record is a plain struct with member defaults and a
 * defaulted operator== that compares member by member. EnumFromText and EnumToText work for any
 * enumeration that has an EnumTexts specialization; the specializations live in the matching
 * source file, where each table must follow the enumerator order. Characteristic points are kept
 * in a fixed seven-entry array indexed by type rather than in a list.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

// The records and enumerations of the main input element. Each enumeration is
// one byte; its XML texts are listed in EnumTexts, indexed by value.

enum class TCalculationModel : std::uint8_t {
  Bishop,
  Spencer,
  Fellenius,
  UpliftVan,
  UpliftSpencer,
  BishopRandomField,
  HorizontalBalance,
  // Placed last, so its value 7 indexes the empty text, and no input text can select it.
  None
};
enum class TShearStrength : std::uint8_t {
  CPhi,
  StressTables,
  CuCalculated,
  CuMeasured,
  CUGradient,
  PseudoValues,
  // Value 6, whose text is empty like the None of TCalculationModel.
  None
};
enum class TSearchMethod : std::uint8_t { Grid, GeneticAlgorithm, None };
enum class TGridPosition : std::uint8_t { Left, Right };
enum class TZonesType : std::uint8_t { NoZones, ZoneAreas, ForbiddenZone };
enum class TTangentLinesDefinition : std::uint8_t { OnBoundaryLines, Specified };
enum class TGridSizeDetermination : std::uint8_t { Automatic, Specified };
enum class TSoilGeometryType : std::uint8_t { SoilGeometry1D, SoilGeometry2D };
enum class TPLLineAssignment : std::uint8_t {
  NoPLLines,
  ExpertKnowledge,
  DikeFlow,
  OriginalPLLines
};
enum class TIntrusionVerticalWaterPressure : std::uint8_t {
  Standard,
  Linear,
  FullHydroStatic,
  HydroStatic,
  SemiTimeDependent
};
// From the river side (1, outside) to the polder side (6, inside); 0 is a point
// of unknown type.
enum class TCharacteristicPointType : std::uint8_t {
  // Value 0 both marks an unknown point and indexes the array entry that collects such points.
  None,
  SurfaceLevelOutside,
  DikeToeAtRiver,
  DikeTopAtRiver,
  DikeTopAtPolder,
  DikeToeAtPolder,
  SurfaceLevelInside
};

// The XML texts of an enumeration, indexed by value; "" where a value has none.
template <class E>
std::span<const std::string_view> EnumTexts();

template <>
std::span<const std::string_view> EnumTexts<TCalculationModel>();
template <>
std::span<const std::string_view> EnumTexts<TShearStrength>();
template <>
std::span<const std::string_view> EnumTexts<TSearchMethod>();
template <>
std::span<const std::string_view> EnumTexts<TGridPosition>();
template <>
std::span<const std::string_view> EnumTexts<TZonesType>();
template <>
std::span<const std::string_view> EnumTexts<TTangentLinesDefinition>();
template <>
std::span<const std::string_view> EnumTexts<TGridSizeDetermination>();
template <>
std::span<const std::string_view> EnumTexts<TSoilGeometryType>();
template <>
std::span<const std::string_view> EnumTexts<TPLLineAssignment>();
template <>
std::span<const std::string_view> EnumTexts<TIntrusionVerticalWaterPressure>();
template <>
std::span<const std::string_view> EnumTexts<TCharacteristicPointType>();

// The value whose text equals the text ignoring case (ASCII), or the fallback.
template <class E>
E EnumFromText(std::string_view text, E fallback) {
  const auto texts = EnumTexts<E>();
  // Empty texts are skipped, so an empty input never matches a value that has no text. Example:
  // for TSearchMethod, "grid" returns Grid (0), while "" and "Other" return the fallback.
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (!texts[i].empty() && SameText(texts[i], text)) return static_cast<E>(i);
  return fallback;
}

// The text of the value, or "" for a value without one.
template <class E>
std::string EnumToText(E value) {
  const auto texts = EnumTexts<E>();
  const auto index = static_cast<std::size_t>(value);
  // A value at or past the table's size, for example 9 for TSearchMethod, whose table has 3
  // entries, yields an empty string instead of an out-of-range read.
  return index < texts.size() ? std::string(texts[index]) : std::string();
}

struct TSurfacePoint {
  double X = 0.0;
  double Y = 0.0;
  bool operator==(const TSurfacePoint&) const = default;
};
using TSurfacePoints = std::vector<TSurfacePoint>;

struct TSurfaceLine {
  TSurfacePoints SurfacePoints;
  bool operator==(const TSurfaceLine&) const = default;
};

struct TCharacteristicPoint {
  TCharacteristicPointType CharacteristicPointType = TCharacteristicPointType::None;
  double X = 0.0;
  double Y = 0.0;
  bool operator==(const TCharacteristicPoint&) const = default;
};
// Entry t describes the point of type t; entry 0 collects points of unknown type.
using TCharacteristicPoints = std::array<TCharacteristicPoint, 7>;

struct TExternalPLLine {
  // The line's points, read from its child elements with the same point record as the surface
  // line.
  TSurfacePoints Points;
  std::int32_t BoundaryLayer = 0;
  bool IsPhreatic = false;
  bool operator==(const TExternalPLLine&) const = default;
};

struct TExternalPLLines {
  // One entry per line, kept in the order the lines are read and written.
  std::vector<TExternalPLLine> PLLines;
  bool operator==(const TExternalPLLines&) const = default;
};

struct TZoneAreas {
  double DikeTableHeight = 0.0;
  double DikeTableWidth = 0.0;
  double XCoordinateDikeTopAtRiver = 0.0;
  double XCoordinateDikeTopAtPolder = 0.0;
  double XCoordinateStartRestProfile = 0.0;
  double SafetyFactorZone1A = 0.0;
  double SafetyFactorZone1B = 0.0;
  bool operator==(const TZoneAreas&) const = default;
};

struct TTrafficLoad {
  double XCoordinateAtRiver = 0.0;
  double XCoordinateAtPolder = 0.0;
  double Load = 0.0;
  bool operator==(const TTrafficLoad&) const = default;
};

struct TSheetPiling {
  double XCoordinate = 0.0;
  double YCoordinate = 0.0;
  double ZCoordinate = 0.0;
  double Length = 0.0;
  bool operator==(const TSheetPiling&) const = default;
};

struct TGeometryCreationOptions {
  TSoilGeometryType SoilGeometryType = TSoilGeometryType::SoilGeometry1D;
  std::string SoilGeometry2DFilename;
  double XOffsetSoilGeometry2DOrigin = 0.0;
  std::string MaterialForDike;
  std::string MaterialForShoulder;
  bool IsUseOriginalPLLineAssignments = false;
  bool IsUseOriginalCalculationOptions = false;
  bool IsDrySituation = false;
  TPLLineAssignment PLLineAssignment = TPLLineAssignment::NoPLLines;
  TIntrusionVerticalWaterPressure IntrusionVerticalWaterPressure =
      TIntrusionVerticalWaterPressure::Standard;
  // When true, the writer emits the Design element and requires both TDesign names to be
  // non-empty.
  bool IsDesign = false;
  double PenetrationLength = 0.0;
  bool operator==(const TGeometryCreationOptions&) const = default;
};

struct TForbiddenZone {
  bool IsXEntryMinUsed = false;
  bool IsXEntryMaxUsed = false;
  double XEntryMin = 0.0;
  double XEntryMax = 0.0;
  bool operator==(const TForbiddenZone&) const = default;
};

struct THorizontalBalanceArea {
  double XLeft = 0.0;
  double XRight = 0.0;
  double YTop = 0.0;
  double YBottom = 0.0;
  std::int32_t PlaneCount = 0;
  bool operator==(const THorizontalBalanceArea&) const = default;
};

struct TSlipCircleDefinition {
  double XCoordinateLastUpliftPoint = -1.7E308;  // no value
  TTangentLinesDefinition UpliftVanTangentLinesDefinition =
      TTangentLinesDefinition::OnBoundaryLines;
  double UpliftVanTangentLinesDistance = 0.5;
  TGridSizeDetermination GridSizeDetermination = TGridSizeDetermination::Specified;
  std::int32_t UpliftVanLeftGridVerticalPointCount = 36;
  double UpliftVanLeftGridVerticalPointDistance = 2.0;
  std::int32_t UpliftVanLeftGridHorizontalPointCount = 14;
  double UpliftVanLeftGridHorizontalPointDistance = 2.0;
  std::int32_t UpliftVanRightGridVerticalPointCount = 3;
  double UpliftVanRightGridVerticalPointDistance = 2.0;
  std::int32_t UpliftVanRightGridHorizontalPointCount = 6;
  double UpliftVanRightGridHorizontalPointDistance = 2.0;
  std::int32_t BishopGridVerticalPointCount = 36;
  double BishopGridVerticalPointDistance = 2.0;
  std::int32_t BishopGridHorizontalPointCount = 14;
  double BishopGridHorizontalPointDistance = 2.0;
  bool operator==(const TSlipCircleDefinition&) const = default;
};

struct TDesign {
  std::string EmbankmentMaterialName;
  std::string PreviousGeometry2DFilename;
  bool operator==(const TDesign&) const = default;
};

// True when the type lies in 1 to 6.
bool IsValidCharacteristicPointType(TCharacteristicPointType type);
// True when the entry of the type holds that type (never for an unknown type).
bool IsCharacteristicPointSet(const TCharacteristicPoints& points, TCharacteristicPointType type);
