/*
 * Keeps the soil database as in-memory tables, each a name, column definitions and rows of values.
 * The constructor creates the tables empty apart from one DBINFO row. Each Add method looks up its
 * table by name, appends a row whose first value comes from NextKey, and returns that number so
 * that rows in other tables can refer to it. Write hands the tables unchanged to
 * WriteJet4Database.
 */
#include "support/soil_database_writer.h"

#include "platform/errors.h"

namespace {

using T = TJetColumnType;

// The first column of each table: a long integer with the trailing flag set, which the other
// helpers leave at its default.
TJetColumn Key(const std::string& name) {
  return {name, T::LongInteger, 0, true};
}
TJetColumn Long(const std::string& name) {
  return {name, T::LongInteger};
}
TJetColumn Real(const std::string& name) {
  return {name, T::Double};
}
TJetColumn Text(const std::string& name, int length) {
  return {name, T::Text, length};
}

// The next generated number of a table whose first column is its key.
std::int64_t NextKey(const TJetTable& table) {
  // An empty table gives 1, and one with three rows gives 4. This holds because rows are only ever
  // appended, never removed.
  return static_cast<std::int64_t>(table.Rows.size()) + 1;
}

}  // namespace

TSoilDatabaseWriter::TSoilDatabaseWriter() {
  tables_ = {
      {"DBINFO", {Key("DI_NR"), Text("DI_DBNAME", 64), Text("DI_DBVERSION", 64)}, {}},
      {"APPLICATIONINFO", {Key("AI_NR"), {"AI_MODULESELECTION", T::LongBinary}}, {}},
      {"MATERIALS",
       {Key("MA_NR"), Text("MA_NAME", 128), Text("MA_DESCR", 240), Long("MA_INDEX")},
       {}},
      {"PARAMETERNAMES", {Key("PN_NR"), Text("PN_NAME", 64)}, {}},
      {"PARAMETERVALUES", {Key("PV_NR"), Long("MA_NR"), Long("PN_NR"), Real("PV_VALUE")}, {}},
      {"SIGMATAUNAMES", {Key("ST_NR"), Text("ST_NAME", 64)}, {}},
      {"SIGMATAUVALUES",
       {Key("SV_NR"), Long("ST_NR"), Long("SV_VALNR"), Real("SV_SIGMA"), Real("SV_TDES"),
        Real("SV_TCHAR"), Real("SV_TMVAL")},
       {}},
  };
  Table("DBINFO").Rows.push_back(
      {std::int64_t{1}, std::string("Soil database"), std::string("1.0")});
}

TJetTable& TSoilDatabaseWriter::Table(const std::string& name) {
  for (auto& t : tables_)
    if (t.Name == name) return t;
  // An unknown table name throws EError naming it.
  throw EError("No table " + name);
}

int TSoilDatabaseWriter::AddMaterial(const std::string& name, const std::string& description) {
  // NextKey is read before the row exists, so the index equals the number the material is about to
  // get. For example, the second material gets number 2 and index 2.
  return AddMaterial(name, description, static_cast<int>(NextKey(Table("MATERIALS"))));
}

int TSoilDatabaseWriter::AddMaterial(const std::string& name, const std::string& description,
                                     int index) {
  TJetTable& t = Table("MATERIALS");
  std::int64_t nr = NextKey(t);
  t.Rows.push_back({nr, name, description, std::int64_t{index}});
  return static_cast<int>(nr);
}

int TSoilDatabaseWriter::AddParameterName(const std::string& name) {
  TJetTable& t = Table("PARAMETERNAMES");
  std::int64_t nr = NextKey(t);
  t.Rows.push_back({nr, name});
  return static_cast<int>(nr);
}

int TSoilDatabaseWriter::ParameterNumber(const std::string& name) {
  // A linear search where row[1] holds the name and row[0] its number. The first match wins.
  for (const auto& row : Table("PARAMETERNAMES").Rows)
    if (std::get<std::string>(row[1]) == name)
      return static_cast<int>(std::get<std::int64_t>(row[0]));
  return AddParameterName(name);
}

void TSoilDatabaseWriter::AddValue(int materialNr, int parameterNr, double value) {
  TJetTable& t = Table("PARAMETERVALUES");
  // The material and parameter numbers are stored as given, without a check that they exist.
  t.Rows.push_back({NextKey(t), std::int64_t{materialNr}, std::int64_t{parameterNr}, value});
}

int TSoilDatabaseWriter::AddStressTable(const std::string& name) {
  TJetTable& t = Table("SIGMATAUNAMES");
  std::int64_t nr = NextKey(t);
  t.Rows.push_back({nr, name});
  return static_cast<int>(nr);
}

void TSoilDatabaseWriter::AddStressPoint(int tableNr, int valueNr, double sigma, double tauDesign,
                                         double tauCharacteristic, double tauMean) {
  TJetTable& t = Table("SIGMATAUVALUES");
  // valueNr is the caller's own ordering within the stress table, and only the row number is
  // generated.
  t.Rows.push_back({NextKey(t), std::int64_t{tableNr}, std::int64_t{valueNr}, sigma, tauDesign,
                    tauCharacteristic, tauMean});
}
