#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/lasting.h"
#include "core/parameters.h"

// The rows from which the process-wide registries are filled: each row is one
// definition with its captions, constant data made at compile time. Each
// registry keeps its table in a source file of its own and fills itself with
// AddParameterRows, which refers to the rows without copying them.
namespace parameter_rows {

using TRow = TParameterData;

// A definition with bounds, captioned when a label is given.
constexpr TRow Number(std::string_view name, std::string_view format, std::string_view minimum,
                      std::string_view defaultValue, std::string_view maximum,
                      std::string_view label = {}, std::string_view unit = {}) {
  TRow row;
  row.Name = name;
  row.Format = format;
  row.ParsedFormat = FormatOf(format);
  row.Minimum = minimum;
  row.Default = defaultValue;
  row.Maximum = maximum;
  row.HasCaptions = !label.empty();
  if (row.HasCaptions) {
    row.Label = label;
    row.Unit = unit;
  }
  return row;
}

// A definition without bounds.
constexpr TRow Plain(std::string_view name, std::string_view format, std::string_view defaultValue,
                     std::string_view label = {}) {
  return Number(name, format, {}, defaultValue, {}, label);
}

// An enumeration "t" with its values in the order offered.
constexpr TRow Set(std::string_view name, std::string_view defaultValue,
                   const TParameterSetInfoType& values, std::string_view label = {}) {
  TRow row = Plain(name, "t", defaultValue, label);
  row.SetInfo = &values;
  return row;
}

// An enumeration with the distribution values 1, 3, 4.
constexpr TRow Distribution(std::string_view name, std::string_view defaultValue,
                            std::string_view label = {}) {
  return Set(name, defaultValue, kDistributionSet, label);
}

// The width of the stress table names, and their format "%ds" with it.
constexpr int kTableNameWidth = 25;
constexpr std::string_view kTableNameFormat = "25s";

// A stress table name: text of at most 25 characters with its text information.
constexpr TRow TableName(std::string_view name, const TParameterStringInfoType& info,
                         std::string_view label) {
  TRow row = Plain(name, kTableNameFormat, "", label);
  row.SetInfo = &info;
  return row;
}

// The same row with Flag 1.
constexpr TRow Flagged(TRow row) {
  row.Flag = 1;
  return row;
}

// The same row with its three caption keys set to its own name.
constexpr TRow WithCaptionKeys(TRow row) {
  row.LabelKey = row.Name;
  row.UnitKey = row.Name;
  row.HintKey = row.Name;
  row.HasCaptions = true;
  return row;
}

// The process-wide registry of one kind: filled by Fill the first time it is
// asked for (a run that needs none pays nothing), read-only afterwards, and
// never torn down at exit.
template <class TRegistry, void (*Fill)(TRegistry&)>
const TRegistry& FilledOnce() {
  static const TLasting<TRegistry> registry{TFilledBy{}, Fill};
  return registry.Get();
}

}  // namespace parameter_rows

// Adds the rows in order, referring to them (see TDParameters::AddRows).
void AddParameterRows(TDParameters& parameters, std::span<const parameter_rows::TRow> rows);
