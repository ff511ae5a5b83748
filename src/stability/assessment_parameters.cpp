/*
 * Holds two groups of stability settings that are written and read as parameter name-value lines.
 * The probabilistic defaults keep one double per key of a fixed compile-time table, filled at
 * construction from the stability registry's defaults and found by key through a linear search.
 * Keys the registry marks as enumerations are stored as doubles but written as byte ordinals. The
 * horizontal balance keeps five named members, takes registry defaults in its constructor and
 * routes every value it reads through SetByKey. Both readers use ReadParameterLines and skip names
 * they do not know.
 */
#include "stability/assessment_parameters.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/errors.h"
#include "platform/numbers.h"
#include "soil/stability_parameters.h"
#include "stability/section_reader.h"

namespace {

// The rounded value is clamped into the int range as a 64-bit number before the cast, so the
// narrowing cannot overflow. For example, 1e12 becomes INT32_MAX.
int RoundToInt(double value) {
  return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEvenInt(value), INT32_MIN, INT32_MAX));
}

}  // namespace

// A key's position in this table is its index into values_. Reordering the keys changes both the
// written order and the slot of every stored value.
std::span<const std::string_view> TSTProbabilisticDefaults::Keys() {
  // A table made at compile time: nothing to build at start.
  static constexpr std::string_view keys[] = {"CohesionVariationTotal",
                                              "CohesionDesignPartial",
                                              "CohesionDesignStdDev",
                                              "CohesionDistribution",
                                              "PhiVariationTotal",
                                              "PhiDesignPartial",
                                              "PhiDesignStdDev",
                                              "PhiDistribution",
                                              "StressTableVariationTotal",
                                              "StressTableDesignPartial",
                                              "StressTableDesignStdDev",
                                              "StressTableDistribution",
                                              "RatioCuPcVariationTotal",
                                              "RatioCuPcDesignPartial",
                                              "RatioCuPcDesignStdDev",
                                              "RatioCuPcDistribution",
                                              "CuVariationTotal",
                                              "CuDesignPartial",
                                              "CuDesignStdDev",
                                              "CuDistribution",
                                              "POPVariationTotal",
                                              "POPDesignPartial",
                                              "POPDesignStdDev",
                                              "POPDistribution",
                                              "CompressionRatioVariationTotal",
                                              "CompressionRatioDesignPartial",
                                              "CompressionRatioDesignStdDev",
                                              "CompressionRatioDistribution",
                                              "ConsolidationCoefTotalStdDev",
                                              "ConsolidationCoefDesignPartial",
                                              "ConsolidationCoefDesignStdDev",
                                              "ConsolidationCoefDistribution",
                                              "HydraulicPressureTotalStdDev",
                                              "HydraulicPressureDesignPartial",
                                              "HydraulicPressureDesignStdDev",
                                              "HydraulicPressureDistribution",
                                              "LimitValueBishopMean",
                                              "LimitValueBishopStdDev",
                                              "LimitValueBishopDistribution",
                                              "LimitValueVanMean",
                                              "LimitValueVanStdDev",
                                              "LimitValueVanDistribution"};
  // The span views static storage, so it stays valid after the call returns.
  return keys;
}

TSTProbabilisticDefaults::TSTProbabilisticDefaults() {
  SkipNameLine = true;
  // values_ is filled in key order, so values_[i] belongs to Keys()[i] for every i, and both have
  // 42 entries.
  for (const auto& key : Keys()) values_.push_back(StabilityParameters().GetDefaultFloat(key));
}

// This is a linear search over the 42 keys. An unknown key fails the Check instead of yielding an
// index past the end.
std::size_t TSTProbabilisticDefaults::IndexOf(const std::string& key) const {
  const auto keys = Keys();
  auto found = std::find(keys.begin(), keys.end(), key);
  Check(found != keys.end(), [&] { return "Unknown probabilistic default: " + key; });
  return static_cast<std::size_t>(found - keys.begin());
}

double TSTProbabilisticDefaults::Value(const std::string& key) const {
  // IndexOf fails before any access for an unknown key, so only valid indexes reach values_.
  return values_[IndexOf(key)];
}

void TSTProbabilisticDefaults::SetValue(const std::string& key, double value) {
  // Same lookup as Value, so an unknown key stores nothing.
  values_[IndexOf(key)] = value;
}

void TSTProbabilisticDefaults::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  const TDParameters& p = StabilityParameters();
  const auto keys = Keys();
  // Enumeration keys are rounded, clamped to 0..255 and written as a byte, so 2.6 becomes 3 and -1
  // becomes 0. Every other key is written as its double.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Distributions are enumerations: the file carries their ordinal.
    if (p.GetKind(keys[i]) == TParameterKind::Enumeration)
      p.WriteNameValue(f, keys[i],
                       static_cast<std::uint8_t>(std::clamp(RoundToInt(values_[i]), 0, 255)));
    else
      p.WriteNameValue(f, keys[i], values_[i]);
  }
}

// Each member starts from the registry default of the same key that SetByKey and Write use.
TSTHorizontalBalance::TSTHorizontalBalance()
    : XLeft(StabilityParameters().GetDefaultFloat("HorizontalBalanceXLeft")),
      XRight(StabilityParameters().GetDefaultFloat("HorizontalBalanceXRight")),
      YTop(StabilityParameters().GetDefaultFloat("HorizontalBalanceYTop")),
      YBottom(StabilityParameters().GetDefaultFloat("HorizontalBalanceYBottom")),
      NYInterval(StabilityParameters().GetDefaultInt("HorizontalBalanceNYInterval")) {}

// The keys are all different, so at most one of these tests matches, and an unknown key matches
// none.
void TSTHorizontalBalance::SetByKey(const std::string& key, double value) {
  if (key == "HorizontalBalanceXLeft") XLeft = value;
  if (key == "HorizontalBalanceXRight") XRight = value;
  if (key == "HorizontalBalanceYTop") YTop = value;
  if (key == "HorizontalBalanceYBottom") YBottom = value;
  // The interval count arrives as a double and is rounded through RoundToInt; for example, 9.6
  // gives 10.
  if (key == "HorizontalBalanceNYInterval") NYInterval = RoundToInt(value);
}

void TSTHorizontalBalance::Write(TTextFile& f) const {
  const TDParameters& p = StabilityParameters();
  p.WriteNameValue(f, "HorizontalBalanceXLeft", XLeft);
  p.WriteNameValue(f, "HorizontalBalanceXRight", XRight);
  p.WriteNameValue(f, "HorizontalBalanceYTop", YTop);
  p.WriteNameValue(f, "HorizontalBalanceYBottom", YBottom);
  // The explicit std::int32_t type picks the integer form of WriteNameValue.
  p.WriteNameValue(f, "HorizontalBalanceNYInterval", static_cast<std::int32_t>(NYInterval));
}

void TSTProbabilisticDefaults::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  const auto keys = Keys();
  // Every value is parsed as a real, enumerations included. A repeated name overwrites the earlier
  // value.
  ReadParameterLines(f, [&](const std::string& name, const std::string& value) {
    auto found = std::find(keys.begin(), keys.end(), name);
    if (found != keys.end())
      values_[static_cast<std::size_t>(found - keys.begin())] = ParameterReal(value);
  });
}

void TSTHorizontalBalance::Read(TTextFile& f) {
  // Every name goes to SetByKey, which ignores unknown ones; the interval count is parsed as a
  // real and rounded there.
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    SetByKey(name, ParameterReal(value));
  });
}
