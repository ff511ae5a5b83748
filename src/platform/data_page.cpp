// Checks the row table of a data page, looking at each row's key on the way.
#include "platform/data_page.h"

#include "platform/little_endian.h"

namespace {

// What Check returns, when asked for a table without flags, for one with a flag.
constexpr std::size_t Flagged = RowTableDoesNotFit - 1;

// A scan for a few rows of a large table spends most of its time in this
// loop, one pass over the table for the check and the look alike. It lives
// in a file of its own so that it keeps all it needs in registers. Asked
// for a table without flags (`noFlags`), as nearly every table is, it takes
// each entry as its row's start and gives up at the first flag.
template <bool noFlags, class TKeep>
std::size_t Check(const unsigned char* page, const TDataPageFormat& format, const TKeep& keep,
                  unsigned* kept) {
  const std::size_t pageSize = format.PageSize;
  const std::size_t least = format.LeastRow;
  const unsigned rows = static_cast<unsigned>(Get16(page + format.RowCountOffset));
  const std::size_t tableEnd = format.RowCountOffset + 2 + 2 * static_cast<std::size_t>(rows);
  if (rows > MaxRowsOnPage || tableEnd > pageSize) return RowTableDoesNotFit;
  const unsigned char* entries = page + format.RowCountOffset + 2;
  // The last start the next row may have: `least` before the row in front
  // (deleted or not), none when that one starts beyond the page.
  auto lastStart = [&](std::size_t inFront) {
    return inFront > pageSize
               ? std::ptrdiff_t{-1}
               : static_cast<std::ptrdiff_t>(inFront) - static_cast<std::ptrdiff_t>(least);
  };
  std::ptrdiff_t highest = lastStart(pageSize);
  std::size_t count = 0;
  for (unsigned row = 0; row < rows; ++row) {
    const std::size_t entry = Get16(entries + 2 * row);
    if (noFlags && entry > RowOffsetMask) return Flagged;
    const std::size_t start = noFlags ? entry : entry & RowOffsetMask;
    if (!noFlags && (entry & DeletedRowFlag) != 0) {
      highest = lastStart(start);
      continue;
    }
    if (start < tableEnd || static_cast<std::ptrdiff_t>(start) > highest) return RowTableDoesNotFit;
    if (keep(start)) kept[count++] = row;
    highest = static_cast<std::ptrdiff_t>(start - least);
  }
  return count;
}

template <class TKeep>
std::size_t Check(const unsigned char* page, const TDataPageFormat& format, const TKeep& keep,
                  unsigned* kept) {
  const std::size_t count = Check<true>(page, format, keep, kept);
  return count == Flagged ? Check<false>(page, format, keep, kept) : count;
}

}  // namespace

std::size_t CheckRowTable(const unsigned char* page, const TDataPageFormat& format,
                          const TKeyLook* look, unsigned* kept) {
  if (look == nullptr)
    return Check(
        page, format, [](std::size_t) { return false; }, kept);
  const unsigned char* keys = page + look->KeyAt;
  // The last start of a row whose key still fits the page.
  const std::ptrdiff_t lastStart = static_cast<std::ptrdiff_t>(format.PageSize) -
                                   static_cast<std::ptrdiff_t>(look->KeyAt + look->KeySize);
  if (look->Marked != nullptr) {
    const std::int64_t front = look->Front;
    const std::uint64_t span = look->Span;
    const unsigned char* marked = look->Marked;
    return Check(
        page, format,
        [=](std::size_t start) {
          if (static_cast<std::ptrdiff_t>(start) > lastStart) return true;
          const auto at =
              static_cast<std::uint64_t>(static_cast<std::int32_t>(Get32(keys + start)) - front);
          return at < span && marked[at] != 0;
        },
        kept);
  }
  return Check(
      page, format,
      [=](std::size_t start) {
        return static_cast<std::ptrdiff_t>(start) > lastStart ||
               look->Wanted(look->Context, keys + start);
      },
      kept);
}
