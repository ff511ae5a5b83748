// Places the values of a Jet 4 data row in its page's bytes, as libmdb's row reader does.
#include "platform/jet4_row.h"

#include <algorithm>
#include <utility>

#include "platform/little_endian.h"

namespace {

// A column's value at [at, at + size) of the page as libmdb binds it; its
// bit lies inside the null mask.
TJet4Value PlacedValue(const TJet4Column& column, const unsigned char* mask, std::size_t at,
                       std::size_t size) {
  const bool null = ((mask[column.Number / 8] >> (column.Number % 8)) & 1) == 0;
  if (column.YesNo) return {0, null ? 1 : 0};
  if (null || size == 0) return {0, 0};
  return {static_cast<int>(at), static_cast<int>(size)};
}

}  // namespace

TJet4RowLayout::TJet4RowLayout(std::vector<TJet4Column> columns, bool varColumns)
    : columns_(std::move(columns)), varColumns_(varColumns), maskSize_((columns_.size() + 7) / 8) {
  std::vector<bool> varNumbers;
  for (const TJet4Column& column : columns_) {
    maskBytesNeeded_ = std::max<std::size_t>(maskBytesNeeded_, column.Number / 8 + 1);
    if (column.Fixed) {
      fixedEnd_ = std::max<std::size_t>(fixedEnd_, CountSize + column.FixedOffset + column.Size);
      continue;
    }
    ++varCount_;
    if (column.VarNumber >= varNumbers.size()) varNumbers.resize(column.VarNumber + 1);
    varDense_ = varDense_ && !varNumbers[column.VarNumber];
    varNumbers[column.VarNumber] = true;
  }
  varDense_ = varDense_ && varNumbers.size() == varCount_ && (varColumns_ || varCount_ == 0);
}

// With every column in the row, every fixed value lies inside it when the
// last one does, and every variable value when the offsets ascend to an end
// inside it; the bounds checked are those Place checks.
bool TJet4RowLayout::HoldsAll(const unsigned char* page, std::size_t start, std::size_t end) const {
  if (end < start + CountSize || !varDense_ || maskBytesNeeded_ > maskSize_) return false;
  const std::size_t size = end - start;
  if (Get16(page + start) != columns_.size() || fixedEnd_ > size || CountSize + maskSize_ > size)
    return false;
  if (!varColumns_) return true;  // and so no variable column
  const unsigned char* mask = page + end - maskSize_;
  if (2 * CountSize + maskSize_ + CountSize * (varCount_ + 1) > size ||
      Get16(mask - CountSize) != varCount_)
    return false;
  const unsigned char* offsets = mask - 2 * CountSize;
  std::size_t last = Get16(offsets);
  for (std::size_t i = 1; i <= varCount_; ++i) {
    const std::size_t next = Get16(offsets - CountSize * i);
    if (next < last) return false;
    last = next;
  }
  return last <= size;
}

TJet4Row TJet4RowLayout::Place(const unsigned char* page, std::size_t start, std::size_t end,
                               std::vector<TJet4Value>& values) const {
  if (end < start + CountSize) return TJet4Row::Damaged;
  const std::size_t size = end - start;
  const std::size_t rowColumns = Get16(page + start);
  const std::size_t maskSize = (rowColumns + 7) / 8;
  if (CountSize + maskSize > size) return TJet4Row::Damaged;
  const unsigned char* mask = page + end - maskSize;
  std::size_t rowVarColumns = 0;
  if (varColumns_) {
    if (2 * CountSize + maskSize > size) return TJet4Row::Damaged;
    rowVarColumns = Get16(mask - CountSize);
    if (rowVarColumns > rowColumns ||
        2 * CountSize + maskSize + CountSize * (rowVarColumns + 1) > size)
      return TJet4Row::Damaged;
  }
  // Variable column i's offset from the row's start; i == rowVarColumns: the end of the last.
  const unsigned char* offsets = mask - 2 * CountSize;
  auto offset = [offsets](std::size_t i) { return Get16(offsets - CountSize * i); };
  const std::size_t rowFixedColumns = rowColumns - rowVarColumns;
  std::size_t fixedFound = 0;
  bool unusual = false;
  values.resize(columns_.size());
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const TJet4Column& column = columns_[i];
    std::size_t valueStart = 0;
    std::size_t valueSize = 0;
    if (column.Fixed && fixedFound < rowFixedColumns) {
      valueStart = CountSize + column.FixedOffset;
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
    values[i] = PlacedValue(column, mask, start + valueStart, valueSize);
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
