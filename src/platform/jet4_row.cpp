// Places the values of a Jet 4 data row in its page's bytes, as libmdb's row reader does.
#include "platform/jet4_row.h"

#include <utility>

namespace {

constexpr std::size_t ColumnCountSize =
    2;  // also the size of the variable column count and offsets

std::size_t Get16(const unsigned char* p) {
  return static_cast<std::size_t>(p[0] | (p[1] << 8));
}

}  // namespace

TJet4RowLayout::TJet4RowLayout(std::vector<TJet4Column> columns, bool varColumns)
    : columns_(std::move(columns)), varColumns_(varColumns) {}

TJet4Row TJet4RowLayout::Place(const unsigned char* page, std::size_t start, std::size_t end,
                               std::vector<TJet4Value>& values) const {
  if (end < start + ColumnCountSize) return TJet4Row::Damaged;
  const std::size_t size = end - start;
  const std::size_t rowColumns = Get16(page + start);
  const std::size_t maskSize = (rowColumns + 7) / 8;
  if (ColumnCountSize + maskSize > size) return TJet4Row::Damaged;
  const unsigned char* mask = page + end - maskSize;
  std::size_t rowVarColumns = 0;
  if (varColumns_) {
    if (2 * ColumnCountSize + maskSize > size) return TJet4Row::Damaged;
    rowVarColumns = Get16(mask - ColumnCountSize);
    if (rowVarColumns > rowColumns ||
        2 * ColumnCountSize + maskSize + ColumnCountSize * (rowVarColumns + 1) > size)
      return TJet4Row::Damaged;
  }
  // Variable column i's offset from the row's start; i == rowVarColumns: the end of the last.
  const unsigned char* offsets = mask - 2 * ColumnCountSize;
  auto offset = [offsets](std::size_t i) { return Get16(offsets - ColumnCountSize * i); };
  const std::size_t rowFixedColumns = rowColumns - rowVarColumns;
  std::size_t fixedFound = 0;
  bool unusual = false;
  values.resize(columns_.size());
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const TJet4Column& column = columns_[i];
    std::size_t valueStart = 0;
    std::size_t valueSize = 0;
    if (column.Fixed && fixedFound < rowFixedColumns) {
      valueStart = ColumnCountSize + column.FixedOffset;
      valueSize = column.Size;
      ++fixedFound;
    } else if (!column.Fixed && column.VarNumber < rowVarColumns) {
      valueStart = offset(column.VarNumber);
      const std::size_t valueEnd = offset(column.VarNumber + 1);
      if (valueEnd < valueStart) return TJet4Row::Damaged;
      valueSize = valueEnd - valueStart;
    } else {
      values[i] = {0, column.YesNo ? 1 : 0};  // not in this row: NULL
      continue;
    }
    if (valueStart + valueSize > size) return TJet4Row::Damaged;
    if (column.Number / 8 >= maskSize) {
      unusual = true;
      continue;
    }
    const bool null = ((mask[column.Number / 8] >> (column.Number % 8)) & 1) == 0;
    if (column.YesNo)
      values[i] = {0, null ? 1 : 0};
    else if (null || valueSize == 0)
      values[i] = {0, 0};
    else
      values[i] = {static_cast<int>(start + valueStart), static_cast<int>(valueSize)};
  }
  return unusual ? TJet4Row::Unusual : TJet4Row::Placed;
}

TJet4RowLayout Jet4RowLayoutOf(const MdbTableDef& table) {
  std::vector<TJet4Column> columns(table.columns == nullptr ? 0 : table.columns->len);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const MdbColumn& c = *static_cast<const MdbColumn*>(g_ptr_array_index(table.columns, i));
    columns[i] = {c.is_fixed != 0,
                  c.col_type == MDB_BOOL,
                  static_cast<unsigned>(c.col_num),
                  static_cast<unsigned>(c.fixed_offset),
                  static_cast<unsigned>(c.col_size),
                  c.var_col_num};
  }
  return {std::move(columns), table.num_var_cols > 0};
}
