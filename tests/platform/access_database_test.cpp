#include "platform/access_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>

#include "platform/temp_folder.h"
#include "support/jet4_writer.h"
#include "support/run_program.h"
#include "support/soil_database_writer.h"
#include "support/test_paths.h"

namespace fs = std::filesystem;

namespace {

using T = TJetColumnType;
using TKind = TAccessValue::TKind;

// A table with every kind of value the soil tables use, over several pages.
TJetTable SampleTable(int rowCount) {
  TJetTable t{"Samples",
              {{"NR", T::LongInteger, 0, true},
               {"NAME", T::Text, 64},
               {"VALUE", T::Double},
               {"SMALL", T::Integer}},
              {}};
  for (int i = 1; i <= rowCount; ++i)
    t.Rows.push_back({std::int64_t{i}, "name " + std::to_string(i), i / 4.0, std::int64_t{-i}});
  return t;
}

std::string WriteFile(const TTempFolder& folder, const std::string& name,
                      const std::vector<unsigned char>& bytes) {
  std::string path = folder.File(name);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Opens the file and reads every column of every table, as a reader of an
// unknown file would.
void ReadEverything(const std::string& path) {
  TAccessDatabase db(path);
  for (const auto& table : db.TableNames()) db.ScanTable(table, {}, [](const auto&) {});
}

bool HaveMdbTools() {
  return fs::exists("/usr/bin/mdb-export");
}

}  // namespace

TEST(AccessDatabaseTest, ReadsBackWhatTheWriterStored) {
  TTempFolder folder;
  TJetTable texts{
      "Texts",
      {{"T", T::Text, 20}, {"D", T::Double}, {"L", T::LongInteger}},
      {{std::string("Klei \xC3\xA9\xE2\x82\xAC"), -1.5e300, std::int64_t{-2147483647 - 1}},
       {TJetValue{}, TJetValue{}, TJetValue{}},
       {std::string(""), 0.1, std::int64_t{2147483647}}}};
  std::string path = folder.File("read.mdb");
  WriteJet4Database(path, {SampleTable(1000), texts});

  TAccessDatabase db(path);
  EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Samples", "Texts"}));
  auto columns = db.Columns("samples");  // names ignore letter case
  ASSERT_EQ(columns.size(), 4u);
  EXPECT_EQ(columns[1].Name, "NAME");
  EXPECT_EQ(columns[1].TypeCode, 10);
  EXPECT_EQ(columns[2].TypeCode, 7);

  auto rows = db.ReadTable("Samples", {"value", "NR", "NAME", "SMALL"});
  ASSERT_EQ(rows.size(), 1000u);  // more rows than one page holds
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(rows[i][0].Real, (i + 1) / 4.0);
    EXPECT_EQ(rows[i][1].Integer, i + 1);
    EXPECT_EQ(rows[i][2].Text, "name " + std::to_string(i + 1));
    EXPECT_EQ(rows[i][3].Integer, -(i + 1));
  }

  rows = db.ReadTable("Texts", {});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0].Text, "Klei \xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(rows[0][1].Real, -1.5e300);
  EXPECT_EQ(rows[0][2].Integer, -2147483647 - 1);
  for (const auto& v : rows[1]) EXPECT_EQ(v.Kind, TKind::Null);
  EXPECT_EQ(rows[2][1].Real, 0.1);
  EXPECT_EQ(rows[2][2].Integer, 2147483647);
}

TEST(AccessDatabaseTest, WriterOutputIsDeterministic) {
  TSoilDatabaseWriter w;
  w.SetValue(w.AddMaterial("Clay"), "SoilGamDry", 17);
  EXPECT_EQ(Jet4DatabaseImage(w.Tables()), Jet4DatabaseImage(w.Tables()));
}

TEST(AccessDatabaseTest, MdbToolsReadTheWrittenSoilDatabase) {
  if (!HaveMdbTools()) GTEST_SKIP() << "mdbtools is not installed";
  TTempFolder folder;
  TSoilDatabaseWriter w;
  int clay = w.AddMaterial("Clay", "Grey clay");
  w.SetValue(clay, "SoilGamDry", 17.5);
  int table = w.AddStressTable("Curve A");
  w.AddStressPoint(table, 1, 0, 5, 4, 6);
  std::string path = folder.File("soil.mdb");
  w.Write(path);

  auto tables = RunProgram("/usr/bin/mdb-tables", {"-1", path});
  EXPECT_EQ(tables.ExitCode, 0);
  EXPECT_EQ(tables.Output,
            "DBINFO\nAPPLICATIONINFO\nMATERIALS\nPARAMETERNAMES\nPARAMETERVALUES\nSIGMATAUNAMES\n"
            "SIGMATAUVALUES\n");

  auto schema = RunProgram("/usr/bin/mdb-schema", {path, "access"});
  EXPECT_EQ(schema.ExitCode, 0);
  EXPECT_NE(schema.Output.find("CREATE TABLE [MATERIALS]"), std::string::npos) << schema.Output;
  EXPECT_NE(schema.Output.find("[MA_NAME]\t\t\tText (128)"), std::string::npos) << schema.Output;
  EXPECT_NE(schema.Output.find("[PV_VALUE]\t\t\tDouble"), std::string::npos) << schema.Output;
  EXPECT_NE(schema.Output.find("[AI_MODULESELECTION]\t\t\tOLE"), std::string::npos);

  struct Case {
    const char* table;
    const char* expected;
  } cases[] = {
      {"MATERIALS", "MA_NR,MA_NAME,MA_DESCR,MA_INDEX\n1,\"Clay\",\"Grey clay\",1\n"},
      {"PARAMETERVALUES", "PV_NR,MA_NR,PN_NR,PV_VALUE\n1,1,1,17.5\n"},
      {"SIGMATAUVALUES",
       "SV_NR,ST_NR,SV_VALNR,SV_SIGMA,SV_TDES,SV_TCHAR,SV_TMVAL\n1,1,1,0,5,4,6\n"},
      {"APPLICATIONINFO", "AI_NR,AI_MODULESELECTION\n"},
  };
  for (const auto& c : cases) {
    auto exported = RunProgram("/usr/bin/mdb-export", {path, c.table});
    EXPECT_EQ(exported.ExitCode, 0) << c.table;
    EXPECT_EQ(exported.Output, c.expected) << c.table;
  }
}

// Files made by Microsoft Access itself (Jet 4 and Jet 3), with indexes, long
// value properties and the system tables Access adds.
TEST(AccessDatabaseTest, ReadsFilesMadeByAccess) {
  for (const char* name : {"testV2000.mdb", "testV1997.mdb"}) {
    std::string path = SharedDir() + "/access-samples/" + name;
    if (!fs::exists(path)) GTEST_SKIP() << "no Access samples in " << SharedDir();
    TAccessDatabase db(path);
    EXPECT_EQ(db.TableNames(), (std::vector<std::string>{"Table1", "Table2", "Table3", "Table4"}));
    EXPECT_EQ(db.Columns("Table2").size(), 89u);
    EXPECT_TRUE(db.ReadTable("Table3", {"a", "b"}).empty());

    auto rows = db.ReadTable("Table1", {"A", "B", "E", "F"});
    ASSERT_EQ(rows.size(), 2u) << name;
    // The two files store the rows in different orders.
    const auto& full = rows[0][0].Text == "abcdefg" ? rows[0] : rows[1];
    const auto& small = rows[0][0].Text == "abcdefg" ? rows[1] : rows[0];
    EXPECT_EQ(full[0].Text, "abcdefg");
    EXPECT_EQ(full[1].Text, "hijklmnop");
    EXPECT_EQ(full[2].Kind, TKind::Integer);
    EXPECT_EQ(full[2].Integer, 333333333);
    EXPECT_EQ(full[3].Kind, TKind::Real);
    EXPECT_DOUBLE_EQ(full[3].Real, 444.555);
    EXPECT_EQ(small[0].Text, "a");
    EXPECT_EQ(small[1].Text, "b");
    EXPECT_EQ(small[2].Integer, 0);
    EXPECT_EQ(small[3].Real, 0.0);
  }
}

namespace {

// The rows a key filter on `key` gives must be the rows of a full scan whose
// key is a number among `numbers`, in the same order and with the same values.
void ExpectFilterLikeFullScan(const TAccessDatabase& db, const std::string& table,
                              const std::string& key, const std::vector<double>& numbers) {
  SCOPED_TRACE(db.FileName() + " " + table + "." + key);
  std::vector<std::string> columns;
  for (const auto& c : db.Columns(table)) columns.push_back(c.Name);
  const auto keyAt = static_cast<std::size_t>(
      std::find(columns.begin(), columns.end(), key) - columns.begin());
  std::set<double> asked;
  for (double number : numbers)
    if (!std::isnan(number)) asked.insert(number);
  auto wanted = [&](const TAccessValue& value) {
    if (value.Kind == TKind::Integer) return asked.count(static_cast<double>(value.Integer)) != 0;
    return value.Kind == TKind::Real && asked.count(value.Real) != 0;
  };
  std::vector<std::vector<TAccessValue>> expected;
  for (const auto& row : db.ReadTable(table, {}))
    if (wanted(row[keyAt])) expected.push_back(row);
  std::vector<std::vector<TAccessValue>> found;
  db.ScanTable(table, {}, {{key, numbers}}, [&](const auto& row) { found.push_back(row); });
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t r = 0; r < found.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c) {
      EXPECT_EQ(found[r][c].Kind, expected[r][c].Kind) << r << " " << columns[c];
      EXPECT_EQ(found[r][c].Integer, expected[r][c].Integer) << r << " " << columns[c];
      EXPECT_EQ(found[r][c].Text, expected[r][c].Text) << r << " " << columns[c];
      if (!std::isnan(expected[r][c].Real)) {
        EXPECT_EQ(found[r][c].Real, expected[r][c].Real) << r << " " << columns[c];
      }
    }
}

// Every multiple of 0.75 in [-3000, 9000], out of order and with a NaN: a
// third of the whole numbers and some quarters.
std::vector<double> SomeNumbers() {
  std::vector<double> numbers{std::nan("")};
  for (int k = 12000; k >= -4000; --k) numbers.push_back(k * 0.75);
  return numbers;
}

}  // namespace

// A key filter reads a fixed number key straight from the row and any other
// key through libmdb; either way it keeps exactly the rows a full scan would.
TEST(AccessDatabaseTest, KeyFilterKeepsTheRowsAFullScanWould) {
  TTempFolder folder;
  TJetTable sparse{"Sparse",
                   {{"A", T::Integer}, {"T", T::Text, 20}, {"K", T::LongInteger}, {"D", T::Double}},
                   {}};
  for (int i = 0; i < 600; ++i)
    sparse.Rows.push_back({i % 5 == 0 ? TJetValue{} : TJetValue{std::int64_t{i}},
                           std::string(static_cast<std::size_t>(i % 7), 'x'),
                           i % 4 == 0 ? TJetValue{} : TJetValue{std::int64_t{i * 7}},
                           i % 6 == 0 ? TJetValue{} : TJetValue{i / 4.0}});
  const std::string path = folder.File("filter.mdb");
  WriteJet4Database(path, {SampleTable(1000), sparse});
  TAccessDatabase db(path);
  for (const char* key : {"NR", "VALUE", "SMALL", "NAME"})
    ExpectFilterLikeFullScan(db, "Samples", key, SomeNumbers());
  for (const char* key : {"A", "T", "K", "D"})
    ExpectFilterLikeFullScan(db, "Sparse", key, SomeNumbers());
  ExpectFilterLikeFullScan(db, "Samples", "NR", {});
  ExpectFilterLikeFullScan(db, "Samples", "NR", {7, 7, 1000.5, -7});
  // Whole numbers close together are looked up, others searched for.
  std::vector<double> everyThird{std::nan("")};
  for (int k = 3000; k >= -1000; --k) everyThird.push_back(3.0 * k);
  for (const std::vector<double>& whole :
       {everyThird, std::vector<double>{0, 999, -1}, std::vector<double>{3, 3 + (1 << 21)}}) {
    ExpectFilterLikeFullScan(db, "Samples", "NR", whole);
    ExpectFilterLikeFullScan(db, "Samples", "SMALL", whole);
    ExpectFilterLikeFullScan(db, "Sparse", "K", whole);
    ExpectFilterLikeFullScan(db, "Sparse", "A", whole);
  }

  // Two keys: a row is kept when each holds one of its numbers.
  std::vector<std::int64_t> numbers;
  db.ScanTable("Samples", {"NR"}, {{"SMALL", {-250, -500, -750, -1000, -3}}, {"NR", {1000, 750, 500, 250, 4}}},
               [&](const auto& row) { numbers.push_back(row[0].Integer); });
  EXPECT_EQ(numbers, (std::vector<std::int64_t>{250, 500, 750, 1000}));
  EXPECT_THROW(
      db.ScanTable("Samples", {"NR"}, {{"MA_NR", {1}}}, [](const auto&) {}),
      EAccessDatabaseError);

  for (const char* name : {"testV2000.mdb", "testV1997.mdb"}) {
    const std::string sample = SharedDir() + "/access-samples/" + name;
    if (!fs::exists(sample)) continue;
    TAccessDatabase made(sample);
    for (const auto& table : {"Table1", "Table2"})
      for (const auto& column : made.Columns(table))
        ExpectFilterLikeFullScan(made, table, column.Name, SomeNumbers());
  }
}

TEST(AccessDatabaseTest, MissingTableOrColumnIsRefused) {
  TTempFolder folder;
  std::string path = folder.File("t.mdb");
  WriteJet4Database(path, {SampleTable(3)});
  TAccessDatabase db(path);
  EXPECT_FALSE(db.HasTable("MATERIALS"));
  EXPECT_THROW(db.ReadTable("MATERIALS", {}), EAccessDatabaseError);
  try {
    db.ReadTable("Samples", {"NR", "MA_NAME"});
    FAIL();
  } catch (const EAccessDatabaseError& e) {
    EXPECT_EQ(e.Message(),
              "Column \"MA_NAME\" does not exist in table \"Samples\" of Access database \"" +
                  path + "\"");
  }
}

TEST(AccessDatabaseTest, RefusesFilesThatAreNoAccessDatabase) {
  TTempFolder folder;
  auto good = Jet4DatabaseImage({SampleTable(300)});
  auto damagedHeader = good;
  damagedHeader[4] = 'X';
  auto unknownVersion = good;
  unknownVersion[0x14] = 9;
  auto noCatalog = good;
  noCatalog[2 * 4096] = 0x01;  // the catalog's definition page is no definition
  auto badMap = good;
  badMap[2 * 4096 + 55] = 0x77;  // the catalog's page map points at a missing row
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* message;
  } cases[] = {
      {"empty.mdb", {}, "is not an Access database"},
      {"text.mdb", {'h', 'e', 'l', 'l', 'o', '\n'}, "is not an Access database"},
      {"header.mdb", damagedHeader, "is not an Access database"},
      {"version.mdb", unknownVersion, "has an unknown format version"},
      {"cut.mdb", {good.begin(), good.begin() + 5000}, "is truncated or damaged"},
      {"short.mdb", {good.begin(), good.begin() + 8192}, "is truncated or damaged"},
      {"catalog.mdb", noCatalog, "is damaged: the definition of the catalog is missing"},
      {"map.mdb", badMap, "is damaged: the page map of the catalog is missing"},
  };
  for (const auto& c : cases) {
    std::string path = WriteFile(folder, c.name, c.bytes);
    try {
      ReadEverything(path);
      ADD_FAILURE() << c.name;
    } catch (const EAccessDatabaseError& e) {
      EXPECT_EQ(e.Message(), "Access database \"" + path + "\" " + c.message);
    }
  }
  EXPECT_THROW(TAccessDatabase(folder.File("missing.mdb")), EAccessDatabaseError);
  EXPECT_THROW(TAccessDatabase(folder.Path()), EAccessDatabaseError);  // a folder
}

// libmdb passes over a damaged page of a table with a warning on stderr, and
// its rows are lost. Such a page is a read error of the database, and
// nothing reaches stderr.
TEST(AccessDatabaseTest, DamagedDataPageIsAReadError) {
  TTempFolder folder;
  const auto good = Jet4DatabaseImage({SampleTable(300)});
  const std::size_t definition = Jet4DefinitionPage(good, "SMALL");
  const std::vector<std::size_t> pages = Jet4DataPages(good, definition);
  ASSERT_GE(pages.size(), 2u);
  const std::size_t page = pages[1];
  const std::size_t at = page * 4096;
  auto damage = [&](const std::function<void(std::vector<unsigned char>&)>& change) {
    auto bytes = good;
    change(bytes);
    return bytes;
  };
  const std::string notData = "is damaged: page " + std::to_string(page) +
                              " of table \"Samples\" is not one of its data pages";
  const std::string badRows =
      "is damaged: page " + std::to_string(page) + " of table \"Samples\" has damaged rows";
  const std::size_t firstRow = at + ((good[at + 0x0E] | (good[at + 0x0F] << 8)) & 0x1FFF);
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    std::string message;
  } cases[] = {
      {"type.mdb", damage([&](auto& b) { b[at] = 0x03; }), notData},
      {"owner.mdb", damage([&](auto& b) { b[at + 4] = 2; }), notData},
      {"zeros.mdb", damage([&](auto& b) { std::fill_n(b.begin() + at, 16, 0); }), notData},
      {"count.mdb", damage([&](auto& b) { b[at + 0x0D] = 0x7F; }), badRows},
      // The end of the first row's text, where its variable columns end.
      {"value.mdb", damage([&](auto& b) {
         b[at + 4096 - 7] = 0xFF;
         b[at + 4096 - 6] = 0x0F;
       }),
       badRows},
      // The first row's column count, so that its null mask would be longer than the row.
      {"columns.mdb", damage([&](auto& b) { b[firstRow + 1] = 0x7F; }), badRows},
      {"offset.mdb", damage([&](auto& b) {
         b[at + 0x0E] = 0x02;
         b[at + 0x0F] = 0;
       }),
       badRows},
  };
  // A scan for some rows checks the page and its row table as a full read
  // does, and the values of a row only when that row is asked for: the first
  // row of the page, which the damaged value or column count is in, or others.
  const double damagedNr = good[firstRow + 2] | (good[firstRow + 3] << 8);  // the first column
  auto scan = [](const TAccessDatabase::TKeyFilter& filter) {
    return [filter](const TAccessDatabase& db) {
      std::size_t rows = 0;
      db.ScanTable("Samples", {"NR"}, filter, [&](const auto&) { ++rows; });
      return rows;
    };
  };
  const struct Read {
    const char* what;
    std::function<std::size_t(const TAccessDatabase&)> rows;
    bool readsTheDamagedRow;
  } reads[] = {
      {"every row", [](const auto& db) { return db.ReadTable("Samples", {"NR"}).size(); }, true},
      {"the damaged row", scan({{"NR", {damagedNr}}}), true},
      {"two other rows", scan({{"NR", {1, 300}}}), false},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFile(folder, c.name, c.bytes);
    for (const Read& read : reads) {
      const bool rowDamage =
          c.name == std::string("value.mdb") || c.name == std::string("columns.mdb");
      const bool refused = !rowDamage || read.readsTheDamagedRow;
      testing::internal::CaptureStderr();
      try {
        const std::size_t rows = read.rows(TAccessDatabase(path));
        EXPECT_FALSE(refused) << c.name << ", " << read.what;
        EXPECT_EQ(rows, 2u) << c.name << ", " << read.what;
      } catch (const EAccessDatabaseError& e) {
        EXPECT_TRUE(refused) << c.name << ", " << read.what;
        EXPECT_EQ(e.Message(), "Access database \"" + path + "\" " + c.message)
            << c.name << ", " << read.what;
      }
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name << ", " << read.what;
    }
  }
  // The undamaged file reads whole.
  EXPECT_EQ(TAccessDatabase(WriteFile(folder, "good.mdb", good)).ReadTable("Samples", {}).size(),
            300u);
}

// A table asked for again, in any letter case, reads from the definition read
// the first time: the same rows, and messages that name it as asked now.
TEST(AccessDatabaseTest, TableAskedForAgainReadsAsTheFirstTime) {
  TTempFolder folder;
  const auto good = Jet4DatabaseImage({SampleTable(300)});
  const TAccessDatabase db(WriteFile(folder, "good.mdb", good));
  auto names = [&db](const std::string& table) {
    std::vector<std::string> texts;
    for (const auto& row : db.ReadTable(table, {"NR", "NAME"}))
      texts.push_back(std::to_string(row[0].Integer) + " " + row[1].Text);
    return texts;
  };
  const std::vector<std::string> all = names("Samples");
  ASSERT_EQ(all.size(), 300u);
  EXPECT_EQ(all[6], "7 name 7");
  EXPECT_EQ(names("SAMPLES"), all);
  EXPECT_EQ(db.ReadRows("samples", {"NAME"}, {{"NR", {7, 200}}}).RowCount(), 2u);
  EXPECT_EQ(db.ReadTable("Samples", {"NR"}).size(), 300u);

  auto damaged = good;
  const std::size_t page = Jet4DataPages(good, Jet4DefinitionPage(good, "SMALL"))[1];
  damaged[page * 4096] = 0x03;  // no data page any more
  const std::string path = WriteFile(folder, "damaged.mdb", damaged);
  const TAccessDatabase broken(path);
  for (const std::string name : {"Samples", "SAMPLES", "Samples"}) {
    try {
      broken.ReadTable(name, {"NR"});
      ADD_FAILURE() << name << " was read";
    } catch (const EAccessDatabaseError& e) {
      EXPECT_EQ(e.Message(), "Access database \"" + path + "\" is damaged: page " +
                                 std::to_string(page) + " of table \"" + name +
                                 "\" is not one of its data pages");
    }
  }
}

// Damage anywhere in a file (cut, overwritten bytes, garbage page headers) must
// end in an error of the general class or in rows read, never in a crash.
TEST(AccessDatabaseTest, SurvivesDamagedFiles) {
  TTempFolder folder;
  TSoilDatabaseWriter w;
  for (int m = 1; m <= 40; ++m) {
    int nr = w.AddMaterial("Material " + std::to_string(m));
    for (int p = 0; p < 10; ++p) w.SetValue(nr, "P" + std::to_string(p), m * p);
  }
  auto good = Jet4DatabaseImage(w.Tables());
  std::mt19937 random(20261213);
  std::string path = folder.File("damaged.mdb");
  int refused = 0;
  for (int round = 0; round < 400; ++round) {
    auto bytes = good;
    std::size_t page = random() % (bytes.size() / 4096);
    switch (round % 4) {
      case 0:
        bytes.resize(random() % bytes.size());
        break;
      case 1:
        for (int k = 0; k < 8; ++k)
          bytes[random() % bytes.size()] = static_cast<unsigned char>(random());
        break;
      case 2:
        for (int k = 0; k < 4; ++k)
          bytes[page * 4096 + random() % 80] = static_cast<unsigned char>(random());
        break;
      default:
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(page * 4096),
                  bytes.begin() + static_cast<std::ptrdiff_t>(page * 4096 + 4096),
                  static_cast<unsigned char>(random()));
    }
    WriteFile(folder, "damaged.mdb", bytes);
    try {
      ReadEverything(path);
    } catch (const EError&) {
      ++refused;
    }
  }
  EXPECT_GT(refused, 50);
}

// The header is judged when the file is opened: a file of several gigabytes
// (sparse, so it costs no disk) that is no Access database is refused without
// more of it ever being read.
TEST(AccessDatabaseTest, HugeFileThatIsNoDatabaseIsRefusedByItsHeader) {
  TTempFolder folder;
  const std::string path = folder.File("huge.mdb");
  std::ofstream(path) << "not a database";
  fs::resize_file(path, std::uintmax_t{8} << 30);
  try {
    TAccessFile file(path);
    FAIL();
  } catch (const EAccessDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Access database \"" + path + "\" is not an Access database");
  }
}

// Pages are read as they are needed, so another process may cut the file
// short or rewrite it while a table is read: the read fails with a message,
// never with a crash or with rows of two versions of the file. A table of
// several pages is changed as its first row is visited.
TEST(AccessDatabaseTest, FileChangedWhileATableIsReadIsAReadError) {
  const std::vector<unsigned char> bytes = Jet4DatabaseImage({SampleTable(300)});
  struct TCase {
    const char* Name;
    std::function<void(const std::string&)> Change;
  };
  const std::vector<TCase> cases = {
      {"cut short", [&](const std::string& path) { fs::resize_file(path, 4 * 4096); }},
      {"emptied", [&](const std::string& path) { fs::resize_file(path, 0); }},
      {"rewritten", [&](const std::string& path) {
         const auto time = fs::last_write_time(path);
         std::ofstream(path, std::ios::binary | std::ios::in | std::ios::out).write("x", 1);
         fs::last_write_time(path, time + std::chrono::seconds(2));  // as a later write would
       }}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempFolder folder;
    const std::string path = WriteFile(folder, "t.mdb", bytes);
    TAccessDatabase db(path);
    int rows = 0;
    try {
      db.ScanTable("Samples", {"NR", "NAME"}, [&](const auto&) {
        if (++rows == 1) c.Change(path);
      });
      FAIL() << rows << " rows read";
    } catch (const EAccessDatabaseError& e) {
      EXPECT_EQ(e.Message(), "Access database \"" + path + "\" changed while it was read");
    }
    // Cut short before a table is opened: its definition can no longer be read.
    if (std::string(c.Name) != "rewritten") {
      EXPECT_THROW(db.ScanTable("Samples", {}, [](const auto&) {}), EAccessDatabaseError);
    }
  }
}

// One open file serves many databases, each checking what it reads; the file
// stays readable when its name goes.
TEST(AccessDatabaseTest, OneOpenFileServesManyDatabases) {
  TTempFolder folder;
  std::string path = WriteFile(folder, "t.mdb", Jet4DatabaseImage({SampleTable(3)}));
  auto file = std::make_shared<const TAccessFile>(path);
  fs::remove(path);
  TAccessDatabase first(path, file);
  TAccessDatabase second(path, file);
  EXPECT_EQ(first.ReadTable("Samples", {"NR"}).size(), 3u);
  EXPECT_EQ(second.ReadTable("Samples", {"NR"}).size(), 3u);
}

// Consecutive pages are read with one read of the file: as many whole pages
// as the file still holds, the same bytes a read of each page gives.
TEST(AccessDatabaseTest, PagesReadTogetherAreThePagesReadAlone) {
  TTempFolder folder;
  const std::string path = WriteFile(folder, "t.mdb", Jet4DatabaseImage({SampleTable(300)}));
  const TAccessFile file(path);
  const std::size_t pages = file.PageCount();
  ASSERT_GE(pages, 4u);
  std::vector<unsigned char> together(4 * 4096);
  std::vector<unsigned char> alone(4096);
  struct TCase {
    std::size_t First;
    std::size_t Count;
    std::size_t Read;
  } cases[] = {{0, 4, 4}, {pages - 3, 4, 3}, {pages - 1, 1, 1}, {pages, 2, 0}, {pages + 5, 1, 0}};
  for (const TCase& c : cases) {
    ASSERT_EQ(file.ReadPages(c.First, c.Count, together.data()), c.Read) << c.First;
    for (std::size_t k = 0; k < c.Read; ++k) {
      file.ReadPage(c.First + k, alone.data());
      EXPECT_TRUE(std::equal(alone.begin(), alone.end(), together.begin() + 4096 * k))
          << c.First + k;
    }
  }
  // Cut short after it was opened: only the pages it still holds whole.
  fs::resize_file(path, (pages - 2) * 4096 + 100);
  EXPECT_EQ(file.ReadPages(pages - 4, 4, together.data()), 2u);
}
