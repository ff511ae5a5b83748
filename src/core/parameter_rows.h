#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/lasting.h"
#include "core/parameters.h"

// The rows from which the process-wide registries are filled: each row is one
// definition with its captions, added in the order of its table. Each registry
// keeps its table in a source file of its own and fills itself with
// AddParameterRows.
namespace parameter_rows {

struct TRow {
  enum class TForm { Number, Plain, Set, Distribution, TableName };
  TForm Form = TForm::Number;
  std::string Name;
  std::string Format;
  std::string Minimum;
  std::string Default;
  std::string Maximum;
  std::uint8_t Flag = 0;
  std::vector<std::pair<std::int32_t, std::string>> Values;  // Set: code and English name
  std::string Info;                                          // TableName: the text information
  // Captions are set when the label is given, or as keys when CaptionKeys is.
  std::string Label;
  std::string Unit;
  std::string Hint;
  bool CaptionKeys = false;
};

// A definition with bounds: AddNumber.
TRow Number(const std::string& name, const std::string& format, const std::string& minimum,
            const std::string& defaultValue, const std::string& maximum,
            const std::string& label = "", const std::string& unit = "");
// A definition without bounds: AddPlain.
TRow Plain(const std::string& name, const std::string& format, const std::string& defaultValue,
           const std::string& label = "");
// An enumeration "t" with its values in the order offered: AddSet.
TRow Set(const std::string& name, const std::string& defaultValue,
         std::vector<std::pair<std::int32_t, std::string>> values, const std::string& label = "");
// An enumeration with the distribution values 1, 3, 4: AddDistribution.
TRow Distribution(const std::string& name, const std::string& defaultValue,
                  const std::string& label = "");
// A stress table name: text of at most 25 characters with its text information.
TRow TableName(const std::string& name, const std::string& info, const std::string& label);

// The same row with Flag 1.
TRow Flagged(TRow row);
// The same row with its three caption keys set to its own name.
TRow WithCaptionKeys(TRow row);

// The width of the stress table names.
constexpr int kTableNameWidth = 25;

// The process-wide registry of one kind: filled by Fill the first time it is
// asked for (a run that needs none pays nothing), read-only afterwards, and
// never torn down at exit.
template <class TRegistry, void (*Fill)(TRegistry&)>
const TRegistry& FilledOnce() {
  static const TLasting<TRegistry> registry{TFilledBy{}, Fill};
  return registry.Get();
}

}  // namespace parameter_rows

// Adds the rows in order; the first definition that fails validation stops
// the filling with its error.
void AddParameterRows(TDParameters& parameters, const std::vector<parameter_rows::TRow>& rows);
