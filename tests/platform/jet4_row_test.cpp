#include "platform/jet4_row.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/access_database.h"
#include "platform/temp_folder.h"
#include "support/example_soils.h"
#include "support/large_soil_database.h"
#include "support/soil_database_writer.h"
#include "support/test_paths.h"

namespace {

constexpr std::size_t Jet4PageSize = 4096;
constexpr std::size_t RowCountOffset = 0x0C;

std::size_t Get16(const unsigned char* p) {
  return static_cast<std::size_t>(p[0] | (p[1] << 8));
}

// Every row libmdb fetches from every table of a Jet 4 file (the system
// tables too) is placed directly as well: each value must lie where libmdb
// bound it. A user table must give as many rows through TAccessDatabase,
// which reads it directly, as libmdb fetched.
void ExpectPlacedAsLibmdbPlacesThem(const std::string& path) {
  SCOPED_TRACE(path);
  MdbHandle* mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
  ASSERT_NE(mdb, nullptr);
  ASSERT_NE(mdb_read_catalog(mdb, MDB_TABLE), nullptr);
  const TAccessDatabase db(path);
  std::size_t placed = 0;
  for (unsigned t = 0; t < mdb->num_catalog; ++t) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, t));
    if (entry->object_type != MDB_TABLE) continue;
    MdbTableDef* table = mdb_read_table(entry);
    ASSERT_NE(table, nullptr) << entry->object_name;
    mdb_read_columns(table);
    mdb_rewind_table(table);
    const TJet4RowLayout layout = Jet4RowLayoutOf(*table);
    std::vector<TJet4Value> values;
    std::size_t rows = 0;
    while (mdb_fetch_row(table)) {
      ++rows;
      const auto* page = reinterpret_cast<const unsigned char*>(mdb->pg_buf);
      const unsigned row = table->cur_row - 1;
      const std::size_t start = Get16(page + RowCountOffset + 2 + 2 * row) & 0x1FFF;
      const std::size_t end =
          row == 0 ? Jet4PageSize : Get16(page + RowCountOffset + 2 * row) & 0x1FFF;
      const TJet4Row found = layout.Place(page, start, end, values);
      ASSERT_NE(found, TJet4Row::Damaged) << entry->object_name << " row " << rows;
      if (found == TJet4Row::Unusual) continue;  // read by libmdb itself
      ++placed;
      for (unsigned i = 0; i < table->num_cols; ++i) {
        const auto* column = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
        SCOPED_TRACE(std::string(entry->object_name) + "." + column->name);
        EXPECT_EQ(values[i].Length, column->cur_value_len);
        if (column->col_type != MDB_BOOL && column->cur_value_len != 0) {
          EXPECT_EQ(values[i].Start, column->cur_value_start);
        }
      }
    }
    if (db.HasTable(entry->object_name) &&
        (entry->flags & 0x80000002) == 0) {  // a user table, as the catalog reader finds them
      EXPECT_EQ(db.ReadTable(entry->object_name, {}).size(), rows) << entry->object_name;
    }
    mdb_free_tabledef(table);
  }
  mdb_close(mdb);
  EXPECT_GT(placed, 0u);
}

}  // namespace

TEST(Jet4RowTest, ValuesLieWhereLibmdbPutsThem) {
  TTempFolder folder;
  TSoilDatabaseWriter example;
  FillExampleSoils(example, true);
  example.Write(folder.File("example.mdb"));
  ExpectPlacedAsLibmdbPlacesThem(folder.File("example.mdb"));
  WriteLargeSoilDatabase(folder.File("large.mdb"), 2000);
  ExpectPlacedAsLibmdbPlacesThem(folder.File("large.mdb"));
  const std::string sample = SharedDir() + "/access-samples/testV2000.mdb";
  if (!std::filesystem::exists(sample)) GTEST_SKIP() << "no Access samples in " << SharedDir();
  ExpectPlacedAsLibmdbPlacesThem(sample);
}

// A row is judged whole: a layout that leads outside the row is damage,
// whichever values are asked for, and a null bit beyond the row's mask is
// left to libmdb.
TEST(Jet4RowTest, LayoutOutsideTheRowIsDamage) {
  // Columns: a long integer (fixed, bit 0) and a text (variable, bit 1).
  const TJet4RowLayout layout({{true, false, 0, 0, 4, 0}, {false, false, 1, 0, 0, 0}}, true);
  // Column count 2, the long integer 7, the text "ab", the end offset of
  // the text, its start offset, one variable column, the null mask.
  const std::vector<unsigned char> good = {2, 0, 7, 0, 0, 0, 'a', 'b', 8, 0, 6, 0, 1, 0, 0x03};
  std::vector<TJet4Value> values;
  ASSERT_EQ(layout.Place(good.data(), 0, good.size(), values), TJet4Row::Placed);
  EXPECT_EQ(values[0].Start, 2);
  EXPECT_EQ(values[0].Length, 4);
  EXPECT_EQ(values[1].Start, 6);
  EXPECT_EQ(values[1].Length, 2);

  struct TCase {
    const char* Name;
    std::size_t At;
    unsigned char Byte;
    TJet4Row Expected;
  } cases[] = {
      {"text ends beyond the row", 8, 40, TJet4Row::Damaged},
      {"text ends before it starts", 10, 9, TJet4Row::Damaged},
      {"more variable columns than columns", 12, 3, TJet4Row::Damaged},
      {"null mask longer than the row", 0, 200, TJet4Row::Damaged},
      {"text NULL", 14, 0x01, TJet4Row::Placed},
  };
  for (const TCase& c : cases) {
    auto bytes = good;
    bytes[c.At] = c.Byte;
    EXPECT_EQ(layout.Place(bytes.data(), 0, bytes.size(), values), c.Expected) << c.Name;
  }
  auto nullText = good;
  nullText[14] = 0x01;
  layout.Place(nullText.data(), 0, nullText.size(), values);
  EXPECT_EQ(values[1].Length, 0);

  const TJet4RowLayout laterBit({{true, false, 0, 0, 4, 0}, {false, false, 9, 0, 0, 0}}, true);
  EXPECT_EQ(laterBit.Place(good.data(), 0, good.size(), values), TJet4Row::Unusual);
}

// A row that holds all columns is judged by a quicker look than Place's: it
// may only ever say so of a row Place places, with the same values. Every
// byte of a row (two fixed values, three texts, one of them NULL) is set to
// values that move its offsets, counts and mask.
TEST(Jet4RowTest, RowsThatHoldAllAreRowsPlacePlaces) {
  // A long integer (bit 0), a double (bit 1), three texts (bits 2 to 4).
  const TJet4RowLayout layout({{true, false, 0, 0, 4, 0},
                               {true, false, 1, 4, 8, 0},
                               {false, false, 2, 0, 0, 0},
                               {false, false, 3, 0, 0, 1},
                               {false, false, 4, 0, 0, 2}},
                              true);
  // Column count 5, the long integer, the double, texts "ab" and "cde" (the
  // third NULL, empty), their offsets from the last back (the end 19, then
  // 19, 16, 14), three variable columns, the null mask.
  const std::vector<unsigned char> good = {5, 0,  7, 0,  0,   0,   1,   2,   3,   4,
                                           5, 6,  7, 8,  'a', 'b', 'c', 'd', 'e', 19,
                                           0, 19, 0, 16, 0,   14,  0,   3,   0,   0x0F};
  std::vector<TJet4Value> placed;
  ASSERT_TRUE(layout.HoldsAll(good.data(), 0, good.size()));
  ASSERT_EQ(layout.Place(good.data(), 0, good.size(), placed), TJet4Row::Placed);
  EXPECT_EQ(placed[3].Start, 16);
  EXPECT_EQ(placed[3].Length, 3);
  EXPECT_EQ(placed[4].Length, 0);

  int wholeRows = 0;
  for (std::size_t at = 0; at < good.size(); ++at)
    for (int byte : {0, 1, 2, 3, 4, 5, 6, 13, 14, 15, 16, 17, 18, 19, 20, 29, 30, 0x7F, 0xFF}) {
      auto row = good;
      row[at] = static_cast<unsigned char>(byte);
      if (!layout.HoldsAll(row.data(), 0, row.size())) continue;
      ++wholeRows;
      SCOPED_TRACE("byte " + std::to_string(at) + " = " + std::to_string(byte));
      ASSERT_EQ(layout.Place(row.data(), 0, row.size(), placed), TJet4Row::Placed);
      for (std::size_t column = 0; column < placed.size(); ++column) {
        const TJet4Value value = layout.ValueOf(row.data(), 0, row.size(), column);
        EXPECT_EQ(value.Start, placed[column].Start) << column;
        EXPECT_EQ(value.Length, placed[column].Length) << column;
      }
    }
  EXPECT_GT(wholeRows, 100);  // values and NULLs changed, offsets moved within bounds
}
