// Filling a registry from a table of constant rows.
#include "core/parameter_rows.h"

namespace {

// The width a format "<W>s" gives.
constexpr int WidthOf(std::string_view format) {
  int width = 0;
  for (char c : format)
    if (c >= '0' && c <= '9') width = width * 10 + (c - '0');
  return width;
}

static_assert(WidthOf(parameter_rows::kTableNameFormat) == parameter_rows::kTableNameWidth &&
                  parameter_rows::kTableNameFormat.ends_with('s'),
              "the table name format is text of the table name width");

}  // namespace

void AddParameterRows(TDParameters& parameters, std::span<const parameter_rows::TRow> rows) {
  parameters.AddRows(rows);
}
