#pragma once

#include <cstddef>
#include <cstdint>

// The row table of a data page of an Access file: after the row count, each
// row's start on the page with its flags, the rows stored from the page's
// end towards the table.

// What the check of a row table needs of the file's format.
struct TDataPageFormat {
  std::size_t PageSize = 0;
  std::size_t RowCountOffset = 0;
  std::size_t LeastRow = 0;  // a row's column count and one byte of its null mask
};

// A first look at the key of each row as the row table is checked: a fixed
// value KeyAt bytes after the row's start. A row whose key does not fit the
// page is always kept. Either a long integer key, kept when its number n has
// Marked[n - Front] != 0 (n - Front < Span), or any other, kept when
// Wanted(Context, its bytes) holds.
struct TKeyLook {
  std::size_t KeyAt = 0;
  std::size_t KeySize = 0;
  std::int64_t Front = 0;
  std::uint64_t Span = 0;
  const unsigned char* Marked = nullptr;
  bool (*Wanted)(const void* context, const unsigned char* key) = nullptr;
  const void* Context = nullptr;
};

// What CheckRowTable returns for a table that does not fit.
constexpr std::size_t RowTableDoesNotFit = static_cast<std::size_t>(-1);
// libmdb reads no more rows of a page.
constexpr unsigned MaxRowsOnPage = 1000;
constexpr unsigned DeletedRowFlag = 0x4000;
constexpr unsigned LookupRowFlag = 0x8000;
constexpr std::size_t RowOffsetMask = 0x1FFF;

// Checks the row table of a page: it fits the page, and each row that is
// not deleted lies after it and before the row stored in front of it,
// holding at least LeastRow bytes. With a look, each such row it keeps is
// put in `kept` (room for MaxRowsOnPage rows), in stored order. The number
// of rows kept, or RowTableDoesNotFit.
std::size_t CheckRowTable(const unsigned char* page, const TDataPageFormat& format,
                          const TKeyLook* look, unsigned* kept);
