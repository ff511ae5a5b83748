// The row table check of a data page, and its first look at each row's key.
#include "platform/data_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr std::size_t PageSize = 4096;
constexpr std::size_t RowCountOffset = 0x0C;
const TDataPageFormat Jet4Format{PageSize, RowCountOffset, 3};

// A page whose row table holds these entries, with a long integer key after
// each live row's column count: 10 for the first row, 11 for the next, ...
std::vector<unsigned char> PageWith(const std::vector<unsigned>& entries) {
  std::vector<unsigned char> page(PageSize, 0);
  page[RowCountOffset] = static_cast<unsigned char>(entries.size());  // fewer than 256
  for (std::size_t i = 0; i < entries.size(); ++i) {
    page[RowCountOffset + 2 + 2 * i] = static_cast<unsigned char>(entries[i] & 0xFF);
    page[RowCountOffset + 3 + 2 * i] = static_cast<unsigned char>(entries[i] >> 8);
    const std::size_t keyAt = (entries[i] & RowOffsetMask) + 2;
    if (keyAt + 4 <= PageSize) page[keyAt] = static_cast<unsigned char>(10 + i);
  }
  return page;
}

}  // namespace

// Deleted rows are passed over but bound the row after them, a row marked
// as a lookup is a row like any other, and every live row must lie between
// the table and the row in front of it. A look keeps the live rows whose key
// it asks for, with the whole numbers marked or any key judged by a call.
TEST(DataPageTest, RowTableFitsAndLookKeepsTheRowsAskedFor) {
  constexpr unsigned deleted = DeletedRowFlag;
  constexpr unsigned lookup = LookupRowFlag;
  struct TCase {
    const char* Name;
    std::vector<unsigned> Entries;
    bool Fits;
    std::vector<unsigned> Kept;  // keys 10 and 12 asked for
  } cases[] = {
      {"plain", {4000, 3000, 2000}, true, {0, 2}},
      {"middle row deleted", {4000, deleted | 3000, 2000}, true, {0, 2}},
      {"first row deleted", {deleted | 4000, 3000, 2000}, true, {2}},
      {"lookup row", {4000, 3000, lookup | 2000}, true, {0, 2}},
      {"rows touching, the first one's key beyond the page kept to be judged",
       {4093, 4090},
       true,
       {0}},
      {"row too short", {4094}, false, {}},
      {"rows overlapping", {4000, 3998}, false, {}},
      {"row inside the table", {4000, 0x10}, false, {}},
      {"deleted row beyond the page", {deleted | 5000, 3000}, false, {}},
      {"row after a deleted one overlaps it", {4000, deleted | 3500, 3600}, false, {}},
      {"row after a deleted one below it", {4000, deleted | 3500, 3400}, true, {0, 2}},
      {"key beyond the page kept to be judged", {4093, 3000, 2000}, true, {0, 2}},
      {"unused bit", {0x2000 | 4000, 3000}, true, {0}},
  };
  const unsigned char marked[] = {1, 0, 1};
  TKeyLook whole;
  whole.KeyAt = 2;
  whole.KeySize = 4;
  whole.Front = 10;
  whole.Span = 3;
  whole.Marked = marked;
  TKeyLook any = whole;
  any.Marked = nullptr;
  any.Wanted = [](const void*, const unsigned char* key) { return key[0] == 10 || key[0] == 12; };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<unsigned char> page = PageWith(c.Entries);
    std::vector<unsigned> kept(MaxRowsOnPage);
    const std::size_t noLook = CheckRowTable(page.data(), Jet4Format, nullptr, kept.data());
    EXPECT_EQ(noLook, c.Fits ? 0 : RowTableDoesNotFit);
    for (const TKeyLook* look : {&whole, &any}) {
      const std::size_t count = CheckRowTable(page.data(), Jet4Format, look, kept.data());
      if (!c.Fits) {
        EXPECT_EQ(count, RowTableDoesNotFit);
        continue;
      }
      ASSERT_NE(count, RowTableDoesNotFit);
      EXPECT_EQ(std::vector<unsigned>(kept.begin(), kept.begin() + static_cast<long>(count)),
                c.Kept);
    }
  }
}
