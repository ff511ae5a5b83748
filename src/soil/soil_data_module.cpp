/*
 * Reads soil data from a database through one connection and a pool of reusable queries, maps
 * database paths through a "Database.dir" file, and logs and raises failures. Each public read
 * runs its work inside RunStep: it connects first, then leases a query through TQueryLease
 * (GetQuery marks it in use, the lease closes it), and any other exception becomes a dated, logged
 * EDataModuleError. Connect retries TryConnect up to three times, and TryConnect maps the path and
 * calls Switch. Log lines build up in logLines_, and every logged error rewrites the whole log
 * file.
 */
#include "soil/soil_data_module.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <thread>

#include "platform/clock.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "soil/soil_parameters.h"

namespace {

// A read: its SQL text, and what that text asks of the tables in the form run
// by TDQuery.
struct TQueryText {
  // SQL text in pieces, copied into the leased query's SQL; Read is copied alongside it.
  std::vector<std::string> SQL;
  TTableRead Read;
};

const TQueryText SigmaTauNamesQuery{
    {"SELECT ST_NAME, ST_NR FROM SIGMATAUNAMES ORDER BY ST_NR"},
    {.Table = "SIGMATAUNAMES", .Fields = {"ST_NAME", "ST_NR"}, .OrderField = "ST_NR"}};

const TQueryText MaterialsQuery{
    {"SELECT MA_NR, MA_NAME FROM MATERIALS ORDER BY MA_INDEX"},
    {.Table = "MATERIALS", .Fields = {"MA_NR", "MA_NAME"}, .OrderField = "MA_INDEX"}};

const TQueryText ParameterPropertiesQuery{
    {"Select PN_NR, PN_NAME from ParameterNames"},
    {.Table = "ParameterNames", .Fields = {"PN_NR", "PN_NAME"}}};

const TQueryText ParameterNamesQuery{{"SELECT PN_NR, PN_NAME  FROM ParameterNames"},
                                     {.Table = "ParameterNames", .Fields = {"PN_NR", "PN_NAME"}}};

// "1,5,7".
std::string NumberList(const std::set<int>& numbers) {
  std::string list;
  // The comma goes in only once the list is non-empty. The set gives ascending numbers without
  // duplicates, so {7,1,5} becomes "1,5,7".
  for (int number : numbers) list += (list.empty() ? "" : ",") + std::to_string(number);
  return list;
}

// The material numbers go in as a parameter of the read; the SQL text shows
// them. One material reads as "where pv.ma_nr=M".
TQueryText ParameterValuesQuery(const std::set<int>& materialNrs) {
  // For example {3} gives "  where pv.ma_nr=3" and {3,8} gives "  where pv.ma_nr in (3,8)".
  const std::string where = materialNrs.size() == 1
                                ? "  where pv.ma_nr=" + NumberList(materialNrs)
                                : "  where pv.ma_nr in (" + NumberList(materialNrs) + ")";
  // The SQL inner-joins materials, so by that text a value row whose ma_nr has no materials row is
  // not returned.
  return {{"select pv.ma_nr, pn_nr, pv_value", " from parametervalues pv ",
           "inner join materials ma on ma.ma_nr=pv.ma_nr", where},
          {.Table = "parametervalues",
           .Fields = {"ma_nr", "pn_nr", "pv_value"},
           .FilterField = "ma_nr",
           .FilterParameter = "MaterialNrs",
           .JoinTable = "materials",
           .JoinField = "ma_nr"}};
}

// The placeholder and FilterParameter must match the name passed to SetParameterList in
// ReadSigmaTauValuesBySigmaTauNameKeys.
const TQueryText SigmaTauValuesQuery{
    {"SELECT * FROM SigmaTauValues", "WHERE ST_NR IN (:StressTableNrs)", "ORDER BY SV_VALNR"},
    {.Table = "SigmaTauValues",
     .FilterField = "ST_NR",
     .FilterParameter = "StressTableNrs",
     .OrderField = "SV_VALNR"}};

// Widens the numbers to the 64-bit set that SetParameterList takes, keeping the set's order.
std::set<std::int64_t> Wide(const std::set<int>& numbers) {
  return {numbers.begin(), numbers.end()};
}

// A query taken from the pool for one read and closed when the read ends.
class TQueryLease {
 public:
  TQueryLease(TDSoilDataModule& module, const TQueryText& text) : query_(module.GetQuery()) {
    query_.SQL = text.SQL;
    query_.Read = text.Read;
  }
  // The destructor closes the query even when the read throws; per GetQuery's contract, closing is
  // what makes the query idle again.
  ~TQueryLease() { query_.Close(); }
  // Not copyable, so only one lease ever closes a given query.
  TQueryLease(const TQueryLease&) = delete;
  TQueryLease& operator=(const TQueryLease&) = delete;
  TDQuery* operator->() { return &query_; }

 private:
  // Refers to an object owned by a unique_ptr in queries_, so it stays valid when the pool grows.
  TDQuery& query_;
};

// Reads every row of a name list: (trimmed name field, number field).
std::vector<TNameNumber> ReadNames(TDSoilDataModule& module, const TQueryText& text,
                                   const std::string& nameField, const std::string& numberField) {
  TQueryLease query(module, text);
  query->Open();
  // Field indexes are looked up once, not per row.
  const std::size_t name = query->FieldIndex(nameField);
  const std::size_t number = query->FieldIndex(numberField);
  std::vector<TNameNumber> names;
  names.reserve(query->RecordCount());
  for (query->First(); !query->Eof(); query->Next()) {
    // A name is nearly always text and a number a whole number, read here
    // without a copy (the name until trimmed).
    const std::optional<std::string_view> nameText = query->TextOf(name);
    const std::optional<std::int64_t> whole = query->WholeOf(number);
    // A number outside the int32 range, such as 5000000000 (above 2147483647), or a non-text name
    // falls back to the generic AsInteger or AsString conversion.
    const bool smallWhole = whole && *whole >= std::numeric_limits<std::int32_t>::min() &&
                            *whole <= std::numeric_limits<std::int32_t>::max();
    names.push_back(
        {nameText ? std::string(TrimmedView(*nameText)) : Trim(query->Field(name).AsString()),
         smallWhole ? static_cast<int>(*whole) : query->Field(number).AsInteger()});
  }
  return names;
}

// The registry's kind code and flag of a parameter name (3 and 0 when unknown).
TParameterProperty PropertyOf(int number, const std::string& name) {
  // Kind 3 and flag 0 remain when the name is empty or the registry's FindParameter returns a
  // negative index.
  TParameterProperty property{number, name, 3, 0};
  const TDSoilParameters& registry = SoilParameters();
  if (!name.empty() && registry.FindParameter(name) >= 0) {
    property.Kind = static_cast<int>(registry.GetKind(name));
    property.Flag = registry.GetFlag(name);
  }
  return property;
}

// The root of a path: "\\server\share\" or "C:\"; empty when it has none.
std::string PathRoot(const std::string& path) {
  // A UNC root ends at the fourth backslash. For "\\srv\share\db" the backslashes sit at 0, 1, 5
  // and 11, giving "\\srv\share\". Fewer than four gives "", and so does a root of five or fewer
  // characters.
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    int backslashes = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
      if (path[i] == '\\' && ++backslashes == 4) return i + 1 > 5 ? path.substr(0, i + 1) : "";
    return "";
  }
  // Reads path[0] and path[1], so the path needs at least two characters; MapDatabasePath passes
  // only paths longer than 10. "C:\data\x.mdb" gives "C:\".
  bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
  return letter && path[1] == ':' ? path.substr(0, 3) : "";
}

}  // namespace

std::string MapDatabasePath(const std::string& path) {
  std::string trimmed = Trim(path);
  // A path of 10 or fewer characters after trimming is returned as given, untrimmed.
  if (trimmed.size() <= 10) return path;
  std::string root = PathRoot(trimmed);
  std::string mapFile = root + "Database.dir";
  std::error_code ec;
  // The error_code overload makes a filesystem error count as "no map file" instead of throwing.
  if (root.empty() || !std::filesystem::is_regular_file(mapFile, ec)) return path;
  TTextFile f = TTextFile::OpenRead(mapFile);
  // An empty map file leaves the path unchanged.
  if (f.Eof()) return path;
  // The suffix keeps the root's last backslash. With root "C:\" and map line "\\srv\share",
  // "C:\db\soil.mdb" becomes "\\srv\share\db\soil.mdb".
  return f.ReadLine() + trimmed.substr(root.size() - 1);
}

TDSoilDataModule::TDSoilDataModule() = default;

TDSoilDataModule::~TDSoilDataModule() = default;

void TDSoilDataModule::SetDatabaseName(const std::string& name) {
  databaseName_ = name;
  // Any other extension leaves databaseKind_ as it was.
  std::string extension = ExtractFileExt(name);
  if (SameText(extension, ".mdb"))
    databaseKind_ = TDatabaseKind::Access;
  else if (SameText(extension, ".gdb") || SameText(extension, ".fdb"))
    databaseKind_ = TDatabaseKind::InterBase;
}

const TParameterProperty* TDSoilDataModule::FindParameterProperty(int parameterNr) const {
  // Linear search; the first entry with that number wins.
  for (const auto& property : ParameterProperties)
    if (property.PN_NR == parameterNr) return &property;
  return nullptr;
}

void TDSoilDataModule::Connect() {
  if (connection_.Connected()) return;
  std::string lastError;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    // Waits 40 ms before the second attempt and 11 ms before the third.
    if (attempt > 1) std::this_thread::sleep_for(std::chrono::milliseconds(attempt == 2 ? 40 : 11));
    TryConnect(lastError);
    if (connection_.Connected()) return;
  }
  // Only the last attempt's error reaches the message; HandleError logs it and throws.
  HandleError("InitSQLConnection: " + lastError + " Even three attempts do not work.");
}

// One attempt; a failure is logged as its step and kept as the last error.
void TDSoilDataModule::TryConnect(std::string& lastError) {
  // Starts as the unmapped name, so a failure inside MapDatabasePath reports the path as given,
  // under the step "GetInterbasePath: ".
  std::string path = databaseName_;
  std::string step = "GetInterbasePath: ";
  try {
    path = MapDatabasePath(databaseName_);
    step = "Switch: ";
    Switch(databaseKind_, path);
    connection_.Open();
  } catch (const std::exception& e) {
    lastError = std::string(e.what()) + " DBInterbasePath = " + path;
    LogError(step + lastError);
  }
}

void TDSoilDataModule::Disconnect() {
  connection_.Close();
}

void TDSoilDataModule::Switch(TDatabaseKind kind, const std::string& database) {
  // Throws before any query or the connection is touched.
  if (kind != TDatabaseKind::Access) throw EError("InterBase databases are not supported");
  const bool wasOpen = connection_.Connected();
  std::vector<TDQuery*> reopen;
  for (const auto& query : queries_)
    if (query->Active()) {
      reopen.push_back(query.get());
      query->Close();
      // While closed for the switch, these queries stay marked in use, so GetQuery cannot hand
      // them out.
      query->InUse = true;
    }
  connection_.Close();
  connection_.SetKind(kind);
  connection_.SetDatabase(database);
  // A connection that was closed stays closed; the new database is used on the next Connect.
  if (!wasOpen) return;
  connection_.Open();
  for (TDQuery* query : reopen) query->Open();
}

TDQuery& TDSoilDataModule::GetQuery() {
  for (const auto& query : queries_)
    if (!query->Active() && !query->InUse) {
      // Clears the SQL and parameters left over from the query's last use.
      query->SQL.clear();
      query->ClearParameters();
      query->InUse = true;
      return *query;
    }
  // New queries share the module's connection; the pool only grows.
  queries_.push_back(std::make_unique<TDQuery>(connection_));
  queries_.back()->InUse = true;
  return *queries_.back();
}

template <class TRead>
auto TDSoilDataModule::RunStep(const std::string& step, TRead read) -> decltype(read()) {
  try {
    return read();
  } catch (const EDataModuleError&) {
    throw;  // already reported by the step that failed
  } catch (const std::exception& e) {
    // HandleError never returns, so no value is needed after it.
    HandleError(step + e.what());
  }
}

std::vector<TNameNumber> TDSoilDataModule::ReadSigmaTauNames() {
  // Connect runs inside the lambda so that its failures also pass through RunStep.
  return RunStep("ReadSigmaTauNames: ", [&] {
    Connect();
    return ReadNames(*this, SigmaTauNamesQuery, "ST_NAME", "ST_NR");
  });
}

std::vector<TNameNumber> TDSoilDataModule::ReadMaterials() {
  return RunStep("ReadMaterials: ", [&] {
    Connect();
    return ReadNames(*this, MaterialsQuery, "MA_NAME", "MA_NR");
  });
}

std::vector<TNameNumber> TDSoilDataModule::ReadParameterNames() {
  return RunStep("ReadParameterNames: ", [&] {
    Connect();
    return ReadNames(*this, ParameterNamesQuery, "PN_NAME", "PN_NR");
  });
}

void TDSoilDataModule::ReadParameterProperties() {
  // The destructor disconnects when the method leaves, whether RunStep returns or throws.
  struct TDisconnect {
    TDSoilDataModule& Module;
    ~TDisconnect() { Module.Disconnect(); }
  } disconnect{*this};
  // The list is replaced only on success; a throw keeps the previous one.
  ParameterProperties = RunStep("ReadParameterProperties: ", [&] {
    Connect();
    std::vector<TParameterProperty> properties;
    for (const auto& row : ReadNames(*this, ParameterPropertiesQuery, "PN_NAME", "PN_NR"))
      properties.push_back(PropertyOf(row.Number, row.Name));
    return properties;
  });
}

std::vector<TParameterValueRow> TDSoilDataModule::ReadParameterValuesByMaterialKeys(
    const std::set<int>& materialNrs) {
  return RunStep("ReadParameterValuesByMaterialKey: ", [&] {
    Connect();
    // The query text is built per call because it contains the material numbers.
    TQueryLease query(*this, ParameterValuesQuery(materialNrs));
    // The name must match the FilterParameter "MaterialNrs" of ParameterValuesQuery.
    query->SetParameterList("MaterialNrs", Wide(materialNrs));
    query->Open();
    std::vector<TParameterValueRow> rows;
    for (query->First(); !query->Eof(); query->Next())
      rows.push_back({query->FieldByName("ma_nr").AsInteger(),
                      query->FieldByName("pn_nr").AsInteger(),
                      query->FieldByName("pv_value").AsFloat()});
    return rows;
  });
}

std::vector<TSigmaTauValueRow> TDSoilDataModule::ReadSigmaTauValuesBySigmaTauNameKeys(
    const std::set<int>& stressTableNrs) {
  return RunStep("ReadSigmaTauValuesBySigmaTauNameKey: ", [&] {
    Connect();
    TQueryLease query(*this, SigmaTauValuesQuery);
    query->SetParameterList("StressTableNrs", Wide(stressTableNrs));
    query->Open();
    std::vector<TSigmaTauValueRow> rows;
    for (query->First(); !query->Eof(); query->Next())
      rows.push_back(
          {query->FieldByName("ST_NR").AsInteger(), query->FieldByName("SV_VALNR").AsInteger(),
           query->FieldByName("SV_SIGMA").AsFloat(), query->FieldByName("SV_TDES").AsFloat(),
           query->FieldByName("SV_TCHAR").AsFloat(), query->FieldByName("SV_TMVAL").AsFloat()});
    return rows;
  });
}

std::string TDSoilDataModule::LogFileName() const {
  // Empty until the first logged error creates the temporary folder.
  return tempFolder_ == nullptr ? "" : tempFolder_->File("SoilDataModule.log");
}

std::string TDSoilDataModule::LogError(const std::string& message) {
  TTimestamp now = CurrentTimestamp();
  std::string dated = now.Date + " " + now.Time + "  " + message;
  logLines_.push_back(dated);
  // A hint line is added when the message contains "exist" or "not find".
  if (message.find("exist") != std::string::npos || message.find("not find") != std::string::npos)
    logLines_.push_back("You probably selected a non " + DatabaseKindName(databaseKind_) +
                        " database or an old database with the wrong format.");
  // The log only helps: a log that cannot be written (no temporary folder, a
  // full disk) must not hide the error it records, which the caller throws.
  try {
    // The folder and the removal of its log on a signal are set up only on the first error.
    if (tempFolder_ == nullptr) {
      tempFolder_ = std::make_unique<TTempFolder>("xml2sti-soildata");
      logRemoveOnSignal_ = std::make_unique<TRemoveOnSignal>(LogFileName());
    }
    // Writes every line logged so far, replacing the previous file.
    TTextFile log = TTextFile::CreateWrite(LogFileName());
    for (const auto& line : logLines_) log.WriteLn(line);
    log.Close();
  } catch (const EInOutError&) {
  }
  return dated;
}

void TDSoilDataModule::HandleError(const std::string& message) {
  // The exception carries the same dated text that was logged.
  throw EDataModuleError(LogError(message));
}
