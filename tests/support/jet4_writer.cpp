/*
 * Builds a whole database file image in the Jet 4 page format from table descriptions and can
 * write it to disk. Jet4DatabaseImage lays out a header page and one page of usage maps. These are
 * followed by the catalog table and then each given table, each as a definition page with its data
 * pages after it. EncodeRow turns each row into bytes, PackRows groups rows per page, and DataPage
 * places them. The catalog is filled twice, because its rows name definition pages that only the
 * layout fixes. Jet4DefinitionPage and Jet4DataPages scan a finished image to find a table's pages
 * again.
 */
#include "support/jet4_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

#include "platform/errors.h"

namespace {

// Every page, the header included, has this size, so an image is always a whole number of pages.
constexpr std::size_t PageSize = 4096;
constexpr std::size_t DataPageHeader = 14;   // type, flag, free space, table page, 4 unknown, rows
constexpr std::size_t MaxRowsPerPage = 255;  // a row pointer keeps the row number in one byte
constexpr std::uint32_t CatalogPage = 2;     // readers look for the catalog table here
constexpr std::uint32_t MapPage = 1;

// Parent numbers and flags of the catalog, as Access writes them.
constexpr std::int64_t TablesContainer = 0x0F000001;
constexpr std::int64_t DatabasesContainer = 0x0F000002;
constexpr std::int64_t RelationshipsContainer = 0x0F000003;
constexpr std::int64_t RootContainer = 0x0F000000;
// The cast makes the flag negative in the 64-bit value; AppendFixed keeps its low 32 bits, so the
// bytes written are those of 0x80000000.
constexpr std::int64_t SystemObject = static_cast<std::int32_t>(0x80000000u);
constexpr double CreationDate = 36526.0;  // 01-01-2000; fixed, so output is reproducible

using TBytes = std::vector<unsigned char>;

// Least significant byte first: 0x1234 is written as 0x34, 0x12; bits above 16 are dropped.
void Put16(TBytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<unsigned char>(v & 0xFF);
  b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

// The low half goes first, so the four bytes are in little-endian order.
void Put32(TBytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

void Append16(TBytes& b, std::uint32_t v) {
  b.resize(b.size() + 2);
  Put16(b, b.size() - 2, v);
}

void Append32(TBytes& b, std::uint32_t v) {
  b.resize(b.size() + 4);
  Put32(b, b.size() - 4, v);
}

// The double's 64 bits are written low word first, which gives the whole value in little-endian
// order.
void AppendDouble(TBytes& b, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  Append32(b, static_cast<std::uint32_t>(bits & 0xFFFFFFFFu));
  Append32(b, static_cast<std::uint32_t>(bits >> 32));
}

// UTF-8 to UCS-2 little endian (characters beyond the basic plane as surrogate
// pairs). Returns the number of 16-bit units.
std::size_t AppendUcs2(TBytes& out, const std::string& text) {
  std::size_t units = 0;
  auto emit = [&](std::uint32_t unit) {
    Append16(out, unit);
    ++units;
  };
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte decides how many continuation bytes follow: 0 below 0x80, then 1, 2 or 3 for
    // the 110, 1110 and 11110 prefixes. Any other lead, a stray continuation byte included, gives
    // -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // i + extra at or past the end means the sequence would run beyond the text.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size())
      throw EError("Text is not valid UTF-8: " + text);
    // The mask keeps the lead byte's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07
    // for four-byte sequences.
    std::uint32_t code = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) throw EError("Text is not valid UTF-8: " + text);
      code = (code << 6) | (next & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // U+1F600 becomes 0xF600 after the subtraction, which gives 0xD800 + 0x3D = 0xD83D and 0xDC00
    // + 0x200 = 0xDE00. A surrogate pair counts as two units against a column's length.
    if (code >= 0x10000) {
      code -= 0x10000;
      emit(0xD800 + (code >> 10));
      emit(0xDC00 + (code & 0x3FF));
    } else {
      emit(code);
    }
  }
  return units;
}

bool IsFixed(TJetColumnType type) {
  return type == TJetColumnType::Integer || type == TJetColumnType::LongInteger ||
         type == TJetColumnType::Double || type == TJetColumnType::DateTime;
}

// Only fixed types reach this function, so the default case serves Double and DateTime.
std::size_t FixedSize(TJetColumnType type) {
  switch (type) {
    case TJetColumnType::Integer:
      return 2;
    case TJetColumnType::LongInteger:
      return 4;
    default:
      return 8;
  }
}

unsigned char TypeCode(TJetColumnType type) {
  switch (type) {
    case TJetColumnType::Integer:
      return 0x03;
    case TJetColumnType::LongInteger:
      return 0x04;
    case TJetColumnType::Double:
      return 0x07;
    case TJetColumnType::DateTime:
      return 0x08;
    case TJetColumnType::Binary:
      return 0x09;
    case TJetColumnType::Text:
      return 0x0A;
    case TJetColumnType::LongBinary:
      return 0x0B;
    case TJetColumnType::Memo:
      return 0x0C;
  }
  return 0;
}

// The length stored in a column entry: a Text column takes two bytes per character, so 255 gives
// 510; Memo and LongBinary store 0.
std::uint32_t StoredLength(const TJetColumn& c) {
  if (IsFixed(c.Type)) return static_cast<std::uint32_t>(FixedSize(c.Type));
  if (c.Type == TJetColumnType::Text) return static_cast<std::uint32_t>(2 * c.Length);
  if (c.Type == TJetColumnType::Binary) return 510;
  return 0;
}

std::string Where(const TJetTable& table, const TJetColumn& column) {
  return "table \"" + table.Name + "\", column \"" + column.Name + "\"";
}

// A fixed column's bytes; NULL is stored as zeros.
void AppendFixed(TBytes& out, const TJetTable& table, const TJetColumn& column,
                 const TJetValue& value) {
  if (std::holds_alternative<std::monostate>(value)) {
    // A NULL still takes the column's full width, so the fixed columns after it keep their
    // offsets; the null mask tells it apart from a zero.
    out.resize(out.size() + FixedSize(column.Type), 0);
    return;
  }
  if (column.Type == TJetColumnType::Double || column.Type == TJetColumnType::DateTime) {
    if (const auto* real = std::get_if<double>(&value)) return AppendDouble(out, *real);
    // A whole number is accepted for a real column and converted.
    if (const auto* whole = std::get_if<std::int64_t>(&value))
      return AppendDouble(out, static_cast<double>(*whole));
    throw EError("A real is needed in " + Where(table, column));
  }
  const auto* whole = std::get_if<std::int64_t>(&value);
  if (whole == nullptr) throw EError("A whole number is needed in " + Where(table, column));
  // Only the low bits survive: -1 is stored as 0xFFFF in an Integer column and 0xFFFFFFFF in a
  // LongInteger one.
  auto bits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(*whole) & 0xFFFFFFFFu);
  if (column.Type == TJetColumnType::Integer)
    Append16(out, bits & 0xFFFF);
  else
    Append32(out, bits);
}

void AppendVariable(TBytes& out, const TJetTable& table, const TJetColumn& column,
                    const TJetValue& value) {
  // A NULL variable value adds no bytes, so its offset equals the next one and its length is zero.
  if (std::holds_alternative<std::monostate>(value)) return;
  const auto* text = std::get_if<std::string>(&value);
  // Memo and LongBinary columns can hold no inline value here, so only NULL passes for them.
  if (text == nullptr || column.Type == TJetColumnType::Memo ||
      column.Type == TJetColumnType::LongBinary)
    throw EError("Cannot store this value in " + Where(table, column));
  if (column.Type == TJetColumnType::Binary) {
    if (text->size() > 255) throw EError("Binary value too long in " + Where(table, column));
    out.insert(out.end(), text->begin(), text->end());
    return;
  }
  // The length is counted in 16-bit units after encoding; a throw here discards the whole row.
  if (AppendUcs2(out, *text) > static_cast<std::size_t>(column.Length))
    throw EError("Text too long in " + Where(table, column));
}

// One row: column count, fixed columns, variable columns, then (when the table
// has variable columns) the end of the variable data, their offsets last to
// first and their count, and the null mask (a set bit is a value).
TBytes EncodeRow(const TJetTable& table, const std::vector<TJetValue>& values) {
  const auto& columns = table.Columns;
  if (values.size() != columns.size())
    throw EError("Table \"" + table.Name + "\" has a row with the wrong number of values");
  TBytes row;
  // Every row starts with its column count.
  Append16(row, static_cast<std::uint32_t>(columns.size()));
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (IsFixed(columns[i].Type)) AppendFixed(row, table, columns[i], values[i]);
  std::vector<std::uint32_t> offsets;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (IsFixed(columns[i].Type)) continue;
    // Offsets count from the row's first byte and are taken before the value is appended.
    offsets.push_back(static_cast<std::uint32_t>(row.size()));
    AppendVariable(row, table, columns[i], values[i]);
  }
  if (!offsets.empty()) {
    // For two variable columns at 10 and 14 with data ending at 20, this writes 20, 14, 10 and
    // then 2.
    Append16(row, static_cast<std::uint32_t>(row.size()));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) Append16(row, *it);
    Append16(row, static_cast<std::uint32_t>(offsets.size()));
  }
  // One bit per column, rounded up to whole bytes: 17 columns need 3 bytes.
  TBytes nullMask((columns.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (!std::holds_alternative<std::monostate>(values[i]))
      nullMask[i / 8] = static_cast<unsigned char>(nullMask[i / 8] | (1u << (i % 8)));
  row.insert(row.end(), nullMask.begin(), nullMask.end());
  // A row and its 2-byte pointer must fit after the page header: at most 4096 - 14 - 2 = 4080
  // bytes.
  if (row.size() > PageSize - DataPageHeader - 2)
    throw EError("Table \"" + table.Name + "\" has a row too long for a page");
  return row;
}

// The rows of a table spread over data pages, in order.
std::vector<std::vector<TBytes>> PackRows(const TJetTable& table) {
  std::vector<std::vector<TBytes>> pages;
  std::size_t used = 0;
  for (const auto& values : table.Rows) {
    TBytes row = EncodeRow(table, values);
    // A new page starts when there is none yet, when 255 rows are reached, or when the row and its
    // pointer would pass the 4082 bytes after the header.
    if (pages.empty() || pages.back().size() >= MaxRowsPerPage ||
        used + row.size() + 2 > PageSize - DataPageHeader) {
      pages.emplace_back();
      used = 0;
    }
    used += row.size() + 2;
    pages.back().push_back(std::move(row));
  }
  return pages;
}

// Rows fill the page from its end backwards, in order, while their pointers follow the header in
// the same order.
TBytes DataPage(std::uint32_t tablePage, const std::vector<TBytes>& rows) {
  TBytes page(PageSize, 0);
  page[0] = 0x01;
  page[1] = 0x01;
  // The owning table's definition page sits at offset 4; Jet4DataPages reads it there.
  Put32(page, 4, tablePage);
  Put16(page, 12, static_cast<std::uint32_t>(rows.size()));
  std::size_t end = PageSize;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::size_t start = end - rows[i].size();
    std::copy(rows[i].begin(), rows[i].end(), page.begin() + static_cast<std::ptrdiff_t>(start));
    Put16(page, DataPageHeader + 2 * i, static_cast<std::uint32_t>(start));
    end = start;
  }
  // The free space is the gap between the pointer array and the lowest row: one row of 100 bytes
  // starts at 3996 and leaves 3996 - 14 - 2 = 3980.
  Put16(page, 2, static_cast<std::uint32_t>(end - DataPageHeader - 2 * rows.size()));
  return page;
}

// A page usage map of type 0: the first page it describes, then one bit per page.
TBytes UsageMap(std::uint32_t firstPage, std::uint32_t pageCount) {
  // The bitmap has at least 64 bytes, so a map is at least 69 bytes long; bit i marks page
  // firstPage + i.
  TBytes map(5 + std::max<std::size_t>(64, (pageCount + 7) / 8), 0);
  map[0] = 0x00;
  Put32(map, 1, pageCount == 0 ? 0 : firstPage);
  for (std::uint32_t i = 0; i < pageCount; ++i)
    map[5 + i / 8] = static_cast<unsigned char>(map[5 + i / 8] | (1u << (i % 8)));
  return map;
}

// A table with its place in the image: DefinitionPage is set during layout, and Pages holds its
// rows already grouped per data page.
struct TLaidOutTable {
  const TJetTable* Table;
  bool System;
  std::uint32_t DefinitionPage = 0;
  std::vector<std::vector<TBytes>> Pages;
};

TBytes DefinitionPage(const TLaidOutTable& t, std::uint32_t usedMapRow, std::uint32_t freeMapRow) {
  const auto& columns = t.Table->Columns;
  TBytes page(PageSize, 0);
  page[0] = 0x02;
  page[1] = 0x01;
  Put32(page, 16, static_cast<std::uint32_t>(t.Table->Rows.size()));
  Put32(page, 20, static_cast<std::uint32_t>(t.Table->Rows.size() + 1));  // next autonumber
  page[24] = 0x01;
  page[40] = t.System ? 0x53 : 0x4E;
  // The column counts are written at 41 and 45 and the variable ones at 43.
  auto varCount = static_cast<std::uint32_t>(std::count_if(
      columns.begin(), columns.end(), [](const auto& c) { return !IsFixed(c.Type); }));
  Put16(page, 41, static_cast<std::uint32_t>(columns.size()));
  Put16(page, 43, varCount);
  Put16(page, 45, static_cast<std::uint32_t>(columns.size()));
  // These reference the table's rows on the usage map page: the page number above the low byte and
  // the row in it.
  Put32(page, 55, usedMapRow);
  Put32(page, 59, freeMapRow);

  TBytes body;
  std::uint32_t fixedOffset = 0;
  std::uint32_t varIndex = 0;
  // Each column takes a 25-byte entry. Fixed columns get running offsets: LongInteger,
  // LongInteger, Integer give 0, 4 and 8. Variable columns get their index among the variable
  // columns instead.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const auto& c = columns[i];
    TBytes entry(25, 0);
    entry[0] = TypeCode(c.Type);
    Put16(entry, 5, static_cast<std::uint32_t>(i));
    Put16(entry, 9, static_cast<std::uint32_t>(i));
    Put16(entry, 11, 0x409);  // general sort order
    if (IsFixed(c.Type)) {
      entry[15] = static_cast<unsigned char>(0x01 | (c.AutoNumber ? 0x04 : 0x02));
      Put16(entry, 21, fixedOffset);
      fixedOffset += static_cast<std::uint32_t>(FixedSize(c.Type));
    } else {
      entry[15] = 0x02;
      Put16(entry, 7, varIndex++);
    }
    Put16(entry, 23, StoredLength(c));
    body.insert(body.end(), entry.begin(), entry.end());
  }
  // Names follow all entries, each as its byte length and its UCS-2 bytes: "Id" gives 4 followed
  // by four bytes.
  for (const auto& c : columns) {
    TBytes name;
    AppendUcs2(name, c.Name);
    Append16(body, static_cast<std::uint32_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
  }
  Append16(body, 0xFFFF);  // no variable column owns pages of its own
  // The entries start at offset 63, so all of them and the names must fit in the rest of the page.
  std::size_t end = 63 + body.size();
  if (end > PageSize) throw EError("Table \"" + t.Table->Name + "\" has too many columns");
  std::copy(body.begin(), body.end(), page.begin() + 63);
  Put32(page, 8, static_cast<std::uint32_t>(end - 8));
  Put16(page, 2, static_cast<std::uint32_t>(PageSize - end - 8));
  return page;
}

TJetTable CatalogTable() {
  using T = TJetColumnType;
  // The catalog has 17 columns and no rows until FillCatalog gives it some.
  return {"MSysObjects",
          {{"Id", T::LongInteger},
           {"ParentId", T::LongInteger},
           {"Name", T::Text, 255},
           {"Type", T::Integer},
           {"DateCreate", T::DateTime},
           {"DateUpdate", T::DateTime},
           {"Owner", T::Binary},
           {"Flags", T::LongInteger},
           {"Database", T::Memo},
           {"Connect", T::Memo},
           {"ForeignName", T::Text, 255},
           {"RmtInfoShort", T::Binary},
           {"RmtInfoLong", T::LongBinary},
           {"Lv", T::LongBinary},
           {"LvProp", T::LongBinary},
           {"LvModule", T::LongBinary},
           {"LvExtra", T::LongBinary}},
          {}};
}

std::vector<TJetValue> CatalogRow(std::int64_t id, std::int64_t parent, const std::string& name,
                                  std::int64_t type, std::int64_t flags) {
  // Only id, parent, name, type, the two dates and the flags are set; the other columns keep the
  // vector's default value.
  std::vector<TJetValue> row(17);
  row[0] = id;
  row[1] = parent;
  row[2] = name;
  row[3] = type;
  row[4] = CreationDate;
  row[5] = CreationDate;
  row[7] = flags;
  return row;
}

// The catalog: the containers, the catalog table itself and every user table
// (object type 1) with the page of its definition as its number.
void FillCatalog(TJetTable& catalog, const std::vector<TLaidOutTable>& tables) {
  // The catalog's own row takes CatalogPage as its id, because its definition is on that page.
  catalog.Rows = {
      CatalogRow(TablesContainer, RootContainer, "Tables", 3, SystemObject),
      CatalogRow(DatabasesContainer, RootContainer, "Databases", 3, SystemObject),
      CatalogRow(RelationshipsContainer, RootContainer, "Relationships", 3, SystemObject),
      CatalogRow(0x10000000, DatabasesContainer, "MSysDb", 2, SystemObject),
      CatalogRow(CatalogPage, TablesContainer, "MSysObjects", 1, SystemObject)};
  // The loop starts at 1 because index 0 is the catalog, which already has its row above.
  for (std::size_t i = 1; i < tables.size(); ++i)
    catalog.Rows.push_back(
        CatalogRow(tables[i].DefinitionPage, TablesContainer, tables[i].Table->Name, 1, 0));
}

// The page header: the format's signature, version 1 (Jet 4) and a block that
// Jet keeps RC4-scrambled with a fixed key (the code page, a zero database key
// meaning "not encrypted", and the sort order).
TBytes HeaderPage() {
  TBytes page(PageSize, 0);
  page[1] = 0x01;
  const char signature[] = "Standard Jet DB";
  // sizeof includes the terminating zero, so it is copied too.
  std::memcpy(page.data() + 4, signature, sizeof signature);
  Put32(page, 0x14, 1);
  Put16(page, 0x3C, 1252);
  Put32(page, 0x3E, 0);
  Put32(page, 0x6E, 0x409);

  // The permutation is shuffled by the four-byte key: the key schedule of the RC4 stream cipher.
  std::array<unsigned char, 256> s{};
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<unsigned char>(i);
  const unsigned char key[4] = {0xC7, 0xDA, 0x39, 0x6B};
  unsigned j = 0;
  for (std::size_t i = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % 4]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  unsigned a = 0;
  j = 0;
  // 128 bytes from 0x18 are XORed with the keystream. The code page and sort order fields lie in
  // that range, which is why they are written plain first and only scrambled here.
  for (std::size_t k = 0x18; k < 0x18 + 128; ++k) {
    a = (a + 1) & 0xFF;
    j = (j + s[a]) & 0xFF;
    std::swap(s[a], s[j]);
    page[k] = static_cast<unsigned char>(page[k] ^ s[(s[a] + s[j]) & 0xFF]);
  }
  return page;
}

}  // namespace

std::vector<unsigned char> Jet4DatabaseImage(const std::vector<TJetTable>& tables) {
  // The catalog always comes first, at index 0, marked as a system table.
  TJetTable catalog = CatalogTable();
  std::vector<TLaidOutTable> laidOut{{&catalog, true, 0, {}}};
  for (const auto& t : tables) laidOut.push_back({&t, false, 0, {}});

  // Pages: 0 header, 1 usage maps, 2 the catalog's definition, then per table
  // its definition followed by its data pages. The catalog's size does not
  // depend on the numbers it holds, so a first packing fixes the layout.
  FillCatalog(catalog, laidOut);
  // The first packing uses definition pages still at 0; only the page counts matter here.
  for (auto& t : laidOut) t.Pages = PackRows(*t.Table);
  // Definition pages start at 2, and each table takes one more page per data page. A catalog with
  // one data page occupies pages 2 and 3, so the first user table's definition is on page 4.
  std::uint32_t next = CatalogPage;
  for (auto& t : laidOut) {
    t.DefinitionPage = next;
    next += 1 + static_cast<std::uint32_t>(t.Pages.size());
  }
  const std::uint32_t pageCount = next;
  FillCatalog(catalog, laidOut);
  // The catalog is packed again with the real page numbers, which leaves its page count unchanged.
  laidOut[0].Pages = PackRows(catalog);

  // Map row 0 covers all pages. Then each table gets a used map for its data pages and an empty
  // free map, which puts table i at rows 1 + 2i and 2 + 2i.
  std::vector<TBytes> maps{UsageMap(0, pageCount)};
  for (const auto& t : laidOut) {
    maps.push_back(UsageMap(t.DefinitionPage + 1, static_cast<std::uint32_t>(t.Pages.size())));
    maps.push_back(UsageMap(0, 0));
  }
  std::size_t mapBytes = 0;
  for (const auto& m : maps) mapBytes += m.size() + 2;
  // All maps must fit in the single map page, under the same limits as any data page.
  if (maps.size() > MaxRowsPerPage || mapBytes > PageSize - DataPageHeader)
    throw EError("Too many or too large tables for one usage map page");

  TBytes image = HeaderPage();
  TBytes mapPage = DataPage(MapPage, maps);
  image.insert(image.end(), mapPage.begin(), mapPage.end());
  for (std::size_t i = 0; i < laidOut.size(); ++i) {
    const auto& t = laidOut[i];
    // With MapPage 1 and row 3 the reference becomes 0x103.
    auto mapRow = static_cast<std::uint32_t>(MapPage << 8);
    TBytes definition = DefinitionPage(t, mapRow | static_cast<std::uint32_t>(1 + 2 * i),
                                       mapRow | static_cast<std::uint32_t>(2 + 2 * i));
    image.insert(image.end(), definition.begin(), definition.end());
    for (const auto& rows : t.Pages) {
      TBytes data = DataPage(t.DefinitionPage, rows);
      image.insert(image.end(), data.begin(), data.end());
    }
  }
  return image;
}

void WriteJet4Database(const std::string& fileName, const std::vector<TJetTable>& tables) {
  TBytes image = Jet4DatabaseImage(tables);
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw EInOutError("Cannot create file \"" + fileName + "\"");
  out.write(reinterpret_cast<const char*>(image.data()),
            static_cast<std::streamsize>(image.size()));
  out.close();
  // The state is checked after close, so a failure while flushing is reported too.
  if (!out) throw EInOutError("Cannot write file \"" + fileName + "\"");
}

std::size_t Jet4DefinitionPage(const std::vector<unsigned char>& image,
                               const std::string& columnName) {
  std::string ucs2;
  // Each byte is followed by a zero byte, which matches the UCS-2 form written for names of plain
  // ASCII characters.
  for (char c : columnName) ucs2 += {c, '\0'};
  // The header at page 0 is skipped, so 0 can only mean that no definition page holds the name.
  for (std::size_t page = 1; page < image.size() / PageSize; ++page) {
    const auto* first = reinterpret_cast<const char*>(image.data() + page * PageSize);
    if (first[0] == 0x02 && std::string(first, PageSize).find(ucs2) != std::string::npos)
      return page;
  }
  return 0;
}

std::vector<std::size_t> Jet4DataPages(const std::vector<unsigned char>& image,
                                       std::size_t definitionPage) {
  std::vector<std::size_t> pages;
  for (std::size_t page = 1; page < image.size() / PageSize; ++page) {
    const unsigned char* p = image.data() + page * PageSize;
    // The owner is read little-endian from offset 4, where DataPage put it.
    const std::size_t owner =
        p[4] | (p[5] << 8) | (p[6] << 16) | (static_cast<std::size_t>(p[7]) << 24);
    if (p[0] == 0x01 && owner == definitionPage) pages.push_back(page);
  }
  return pages;
}
