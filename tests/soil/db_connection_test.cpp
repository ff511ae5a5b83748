#include "soil/db_connection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/temp_folder.h"
#include "support/jet4_writer.h"
#include "support/soil_database_writer.h"

namespace {

// Two materials (one not referenced), values of both and of a material that
// does not exist, stress points out of order.
class QueryTest : public testing::Test {
 protected:
  void SetUp() override {
    TSoilDatabaseWriter w;
    int clay = w.AddMaterial("Clay", "", 20);
    int sand = w.AddMaterial("Sand", "", 10);
    w.SetValue(clay, "SoilGamDry", 17);
    w.SetValue(sand, "SoilGamDry", 19);
    w.SetValue(clay, "SoilPhi", 25);
    w.AddValue(99, 1, 1.0);  // material 99 does not exist
    int curve = w.AddStressTable("Curve");
    w.AddStressPoint(curve, 3, 30, 0, 0, 0);
    w.AddStressPoint(curve, 1, 10, 0, 0, 0);
    w.AddStressPoint(2, 2, 99, 0, 0, 0);  // another table
    w.AddStressPoint(curve, 2, 20, 0, 0, 0);
    w.Write(folder_.File("soil.mdb"));
    connection_.SetDatabase(folder_.File("soil.mdb"));
    connection_.Open();
  }

  std::vector<double> Column(TDQuery& q, const std::string& field) {
    std::vector<double> values;
    for (q.First(); !q.Eof(); q.Next()) values.push_back(q.FieldByName(field).AsFloat());
    return values;
  }

  TTempFolder folder_;
  TDConnection connection_;
};

}  // namespace

TEST_F(QueryTest, FiltersByParameterAndOrders) {
  TDQuery q(connection_);
  q.Read = {.Table = "SigmaTauValues",
            .FilterField = "ST_NR",
            .FilterParameter = "StressTableNr",
            .OrderField = "SV_VALNR"};
  q.SetParameter("StressTableNr", 1);
  q.Open();
  EXPECT_EQ(Column(q, "SV_SIGMA"), (std::vector<double>{10, 20, 30}));
  EXPECT_EQ(Column(q, "sv_valnr"), (std::vector<double>{1, 2, 3}));

  TDQuery materials(connection_);
  materials.Read = {.Table = "MATERIALS", .Fields = {"MA_NR", "MA_NAME"}, .OrderField = "MA_INDEX"};
  materials.Open();
  materials.First();
  EXPECT_EQ(materials.FieldByName("MA_NAME").AsString(), "Sand");
  EXPECT_EQ(materials.FieldByName("MA_NR").AsInteger(), 2);
  // Only the fields of the select list are fields of the result.
  EXPECT_THROW(materials.FieldByName("MA_INDEX"), EError);
}

// Ordered as Access orders: NULL first, numbers by value, texts ignoring
// case; rows with equal keys keep their stored order.
TEST(QueryOrderTest, NullFirstThenByValueStably) {
  using T = TJetColumnType;
  TJetTable table{"Ordered", {{"NR", T::LongInteger}, {"D", T::Double}, {"W", T::Integer}, {"S", T::Text, 10}}, {}};
  const TJetValue null;
  const std::vector<std::vector<TJetValue>> rows = {
      {std::int64_t{1}, 2.5, std::int64_t{7}, std::string("b")},
      {std::int64_t{2}, null, null, std::string("A")},
      {std::int64_t{3}, -1.0, std::int64_t{-7}, null},
      {std::int64_t{4}, 2.5, std::int64_t{7}, std::string("a")},
      {std::int64_t{5}, null, std::int64_t{0}, std::string("B")}};
  table.Rows = rows;
  TTempFolder folder;
  WriteJet4Database(folder.File("order.mdb"), {table});
  TDConnection connection;
  connection.SetDatabase(folder.File("order.mdb"));
  connection.Open();
  TDQuery q(connection);
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {
      {"D", {2, 5, 3, 1, 4}}, {"W", {2, 3, 5, 1, 4}}, {"S", {3, 2, 4, 1, 5}}};
  for (const auto& [field, expected] : cases) {
    q.Read = {.Table = "Ordered", .Fields = {"NR", "S"}, .OrderField = field};
    q.Open();
    const std::size_t nr = q.FieldIndex("nr");
    std::vector<int> found;
    for (q.First(); !q.Eof(); q.Next()) found.push_back(q.Field(nr).AsInteger());
    EXPECT_EQ(found, expected) << field;
  }
  q.First();
  EXPECT_EQ(q.FieldByName("S").AsString(), "");  // a NULL text
  EXPECT_FALSE(q.TextOf(q.FieldIndex("S")).has_value());
  EXPECT_FALSE(q.TextOf(q.FieldIndex("NR")).has_value());  // a number is no text
  q.Next();
  EXPECT_EQ(q.FieldByName("S").AsString(), "A");
  EXPECT_EQ(q.TextOf(q.FieldIndex("S")), "A");
  q.Next();
  EXPECT_EQ(q.TextOf(q.FieldIndex("S")), "a");  // the view follows the record
}

// Rows already in order keep it; a NaN among the keys orders no two keys
// consistently, so the rows go where the sort puts them even when each key
// seems in order beside its neighbours.
TEST(QueryOrderTest, RowsInOrderStayAndNaNKeysAreSorted) {
  using T = TJetColumnType;
  TJetTable table{"Keys", {{"NR", T::LongInteger}, {"D", T::Double}}, {}};
  table.Rows = {{std::int64_t{1}, 1.0},
                {std::int64_t{2}, std::nan("")},
                {std::int64_t{3}, 0.0},
                {std::int64_t{4}, 0.0}};
  TTempFolder folder;
  WriteJet4Database(folder.File("keys.mdb"), {table});
  TDConnection connection;
  connection.SetDatabase(folder.File("keys.mdb"));
  connection.Open();
  TDQuery q(connection);
  const std::vector<std::pair<std::string, std::vector<int>>> cases = {{"NR", {1, 2, 3, 4}},
                                                                       {"D", {3, 4, 1, 2}}};
  for (const auto& [field, expected] : cases) {
    q.Read = {.Table = "Keys", .Fields = {"NR"}, .OrderField = field};
    q.Open();
    std::vector<int> found;
    for (q.First(); !q.Eof(); q.Next()) found.push_back(q.Field(0).AsInteger());
    EXPECT_EQ(found, expected) << field;
  }
}

TEST_F(QueryTest, InnerJoinDropsRowsWithoutMatch) {
  TDQuery q(connection_);
  q.Read = {.Table = "parametervalues",
            .Fields = {"ma_nr", "pn_nr", "pv_value"},
            .FilterField = "ma_nr",
            .FilterParameter = "MaterialNr",
            .JoinTable = "materials",
            .JoinField = "ma_nr"};
  q.SetParameter("MaterialNr", 1);
  q.Open();
  EXPECT_EQ(Column(q, "pv_value"), (std::vector<double>{17, 25}));
  q.SetParameter("MaterialNr", 99);  // values of a material that does not exist
  q.Open();
  EXPECT_EQ(q.RecordCount(), 0u);
  q.Close();
  EXPECT_FALSE(q.Active());
}

// The join only filters: however often a key stands in the joined table, a row
// appears once. 300 copies of one material with 300 value rows once gave
// 90,000 rows.
TEST(QueryJoinTest, DuplicateKeysInTheJoinedTableDoNotMultiplyRows) {
  TSoilDatabaseWriter w;
  int clay = w.AddMaterial("Clay");
  for (int i = 0; i < 300; ++i) w.AddValue(clay, 1, i);
  auto tables = w.Tables();
  for (auto& table : tables)
    if (table.Name == "MATERIALS") table.Rows.resize(300, table.Rows.front());
  TTempFolder folder;
  WriteJet4Database(folder.File("dup.mdb"), tables);
  TDConnection connection;
  connection.SetDatabase(folder.File("dup.mdb"));
  connection.Open();
  TDQuery q(connection);
  q.Read = {.Table = "parametervalues",
            .Fields = {"ma_nr", "pn_nr", "pv_value"},
            .FilterField = "ma_nr",
            .FilterParameter = "MaterialNr",
            .JoinTable = "materials",
            .JoinField = "ma_nr"};
  q.SetParameter("MaterialNr", clay);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 300u);
  q.First();
  EXPECT_EQ(q.FieldByName("pv_value").AsFloat(), 0.0);  // stored order
}

TEST_F(QueryTest, ParameterListFiltersByAnyOfItsValues) {
  TDQuery q(connection_);
  q.Read = {.Table = "parametervalues",
            .Fields = {"ma_nr", "pv_value"},
            .FilterField = "ma_nr",
            .FilterParameter = "MaterialNrs"};
  q.SetParameterList("MaterialNrs", {2, 99});
  q.Open();
  EXPECT_EQ(Column(q, "pv_value"), (std::vector<double>{19, 1}));
  q.SetParameterList("MaterialNrs", {});
  q.Open();
  EXPECT_EQ(q.RecordCount(), 0u);
}

// The file is opened once; reconnecting to it, also after a failed attempt,
// opens it again only when it changed.
TEST_F(QueryTest, ConnectionReadsTheFileOnceUntilItChanges) {
  EXPECT_EQ(connection_.FileReads(), 1);
  connection_.Close();
  connection_.Open();
  EXPECT_EQ(connection_.FileReads(), 1);
  EXPECT_EQ(connection_.FileOpens(), 1);
  connection_.Close();

  // Damaged behind a sound header: each attempt fails on the same bytes.
  auto damaged = Jet4DatabaseImage(TSoilDatabaseWriter().Tables());
  damaged[2 * 4096] = 0x01;  // the catalog's definition page is no definition
  {
    std::ofstream out(connection_.Database(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(damaged.data()),
              static_cast<std::streamsize>(damaged.size()));
  }
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_THROW(connection_.Open(), EError);
  EXPECT_EQ(connection_.FileReads(), 2);
  EXPECT_EQ(connection_.FileOpens(), 1);
  EXPECT_FALSE(connection_.Connected());
}

TEST_F(QueryTest, MissingParameterTableOrField) {
  TDQuery q(connection_);
  q.Read = {.Table = "SigmaTauValues", .FilterField = "ST_NR", .FilterParameter = "Nr"};
  EXPECT_THROW(q.Open(), EError);
  q.Read = {.Table = "NoSuchTable"};
  EXPECT_THROW(q.Open(), EAccessDatabaseError);
  q.Read = {.Table = "MATERIALS", .Fields = {"MA_NR", "NO_SUCH_FIELD"}};
  EXPECT_THROW(q.Open(), EAccessDatabaseError);
}

TEST(FieldTest, Conversions) {
  using TKind = TAccessValue::TKind;
  TAccessValue null;
  TAccessValue whole{TKind::Integer, -7, 0, ""};
  TAccessValue real{TKind::Real, 0, 2.5, ""};
  TAccessValue huge{TKind::Real, 0, 1e300, ""};
  TAccessValue text{TKind::Text, 0, 0, "12"};
  TAccessValue word{TKind::Text, 0, 0, "Clay"};
  EXPECT_EQ(TDField("f", null).AsInteger(), 0);
  EXPECT_EQ(TDField("f", null).AsString(), "");
  EXPECT_EQ(TDField("f", whole).AsFloat(), -7.0);
  EXPECT_EQ(TDField("f", whole).AsString(), "-7");
  EXPECT_EQ(TDField("f", real).AsInteger(), 2);  // a half to the even neighbour
  EXPECT_EQ(TDField("f", text).AsInteger(), 12);
  EXPECT_THROW(TDField("f", huge).AsInteger(), EConvertError);
  EXPECT_THROW(TDField("f", word).AsFloat(), EConvertError);
}

TEST(ConnectionTest, RefusesInterBaseAndUnreadableFiles) {
  TDConnection interBase(TDatabaseKind::InterBase);
  interBase.SetDatabase("soil.gdb");
  EXPECT_THROW(interBase.Open(), EError);
  EXPECT_FALSE(interBase.Connected());
  TDConnection access;
  access.SetDatabase("/no/such/file.mdb");
  EXPECT_THROW(access.Open(), EAccessDatabaseError);
  EXPECT_FALSE(access.Connected());
}
