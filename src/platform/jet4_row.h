#pragma once

#include <cstddef>
#include <vector>

// After the C++ headers: glib's C++ parts do not build inside mdbtools' extern "C".
#include <mdbtools.h>

#include "platform/little_endian.h"

// The values of a Jet 4 (Access 2000 and later) data row, placed straight from
// the bytes of its page where libmdb's row reader places them, so that a row
// can be read without libmdb. A row holds its column count first and ends
// with its null mask; in front of the mask, when the table has variable
// columns, their count and, before that, their offsets from the last one back
// (one more than there are, the last marking the end of the last value).
// Fixed values lie at their column's offset after the column count. A column
// the row holds fewer columns than (added after the row was written) is NULL.

// What places the value of one column.
struct TJet4Column {
  bool Fixed = false;
  bool YesNo = false;        // a yes/no column, whose value is its bit in the null mask
  unsigned Number = 0;       // its bit in the null mask
  unsigned FixedOffset = 0;  // a fixed column: after the column count
  unsigned Size = 0;         // a fixed column: its stored size
  unsigned VarNumber = 0;    // a variable column: its entry in the offsets
};

// A value as libmdb binds it: its bytes on the page, or Length 0 for NULL
// (Start 0 then). A yes/no value has Length 1 when its bit is clear and 0
// when it is set.
struct TJet4Value {
  int Start = 0;
  int Length = 0;
};

enum class TJet4Row {
  Placed,   // every value placed
  Damaged,  // a value, or the layout that places them, does not lie inside the row
  Unusual   // inside the row, but not placed here: left to libmdb (a null bit beyond the mask)
};

class TJet4RowLayout {
 public:
  TJet4RowLayout() = default;
  // The columns in table order; varColumns when the table has variable columns.
  TJet4RowLayout(std::vector<TJet4Column> columns, bool varColumns);

  std::size_t ColumnCount() const { return columns_.size(); }
  // Places the values of the row at [start, end) of the page in `values`
  // (one for each column). The whole row is judged before any value is
  // trusted, so Damaged does not depend on which values are asked for.
  TJet4Row Place(const unsigned char* page, std::size_t start, std::size_t end,
                 std::vector<TJet4Value>& values) const;

  // Whether the row holds every column of the table inside it, as nearly
  // every row does, judged by a look at where its fixed values end and
  // whether its variable offsets ascend to an end inside it: then Place
  // would place every value, each where ValueOf finds it. False says nothing
  // more: Place judges such a row.
  bool HoldsAll(const unsigned char* page, std::size_t start, std::size_t end) const;
  // The value of one column of a row that holds all, as Place would place it
  // (here, as a scan asks for values one by one).
  TJet4Value ValueOf(const unsigned char* page, std::size_t start, std::size_t end,
                     std::size_t column) const {
    const TJet4Column& c = columns_[column];
    const unsigned char* mask = page + end - maskSize_;
    const bool null = ((mask[c.Number / 8] >> (c.Number % 8)) & 1) == 0;
    if (c.YesNo) return {0, null ? 1 : 0};
    std::size_t at = CountSize + c.FixedOffset;  // after the column count
    std::size_t size = c.Size;
    if (!c.Fixed) {
      // Its offset, counted back from the variable count; the next one back
      // is where its value ends.
      const unsigned char* offset = mask - 2 * CountSize - CountSize * c.VarNumber;
      at = Get16(offset);
      size = Get16(offset - CountSize) - at;
    }
    if (null || size == 0) return {0, 0};
    return {static_cast<int>(start + at), static_cast<int>(size)};
  }

 private:
  // The size of the column count, also of the variable count and each offset.
  static constexpr std::size_t CountSize = 2;

  std::vector<TJet4Column> columns_;
  bool varColumns_ = false;
  // What judges a row that holds all: its variable columns (numbered 0 to
  // varCount_ - 1 when varDense_), the size of its null mask, where its last
  // fixed value ends after the row's start, and the mask bytes the columns' bits need.
  std::size_t varCount_ = 0;
  bool varDense_ = true;
  std::size_t maskSize_ = 0;
  std::size_t fixedEnd_ = 0;
  std::size_t maskBytesNeeded_ = 0;
};

// The row layout of a table whose definition libmdb has read.
TJet4RowLayout Jet4RowLayoutOf(const MdbTableDef& table);
