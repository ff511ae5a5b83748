#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/signal_cleanup.h"
#include "platform/temp_folder.h"
#include "soil/db_connection.h"

// Every failure of the soil data layer: the dated message naming the step.
XML2STI_DECLARE_ERROR(EDataModuleError, EError);

// One row of PARAMETERNAMES with what the soil registry says of the name.
struct TParameterProperty {
  int PN_NR = 0;
  std::string PN_NAME;  // trimmed
  int Kind = 3;         // the registry's kind code; 3 when it does not know the name
  int Flag = 0;         // the registry's flag; 0 when it does not know the name
};

// A name with its number (material, parameter or stress table).
struct TNameNumber {
  std::string Name;
  int Number = 0;
};

struct TParameterValueRow {
  int MA_NR = 0;
  int PN_NR = 0;
  double PV_VALUE = 0.0;
};

struct TSigmaTauValueRow {
  int ST_NR = 0;
  int SV_VALNR = 0;
  double SV_SIGMA = 0.0;
  double SV_TDES = 0.0;
  double SV_TCHAR = 0.0;
  double SV_TMVAL = 0.0;
};

// A database path with its root replaced by the first line of "Database.dir"
// in that root, when the root has such a file; otherwise the path unchanged.
// The root of "\\server\share\..." is "\\server\share\", that of "C:\..." is
// "C:\".
std::string MapDatabasePath(const std::string& path);

// The soil data layer: one connection, a pool of queries, and the reads of the
// soil tables. Every failure is dated, logged in the module's own temporary
// folder (removed with the module) and raised as EDataModuleError.
class TDSoilDataModule {
 public:
  TDSoilDataModule();
  ~TDSoilDataModule();
  TDSoilDataModule(const TDSoilDataModule&) = delete;
  TDSoilDataModule& operator=(const TDSoilDataModule&) = delete;

  // Sets the database and derives the kind from its extension: ".mdb" Access,
  // ".gdb" and ".fdb" InterBase; any other extension keeps the kind.
  void SetDatabaseName(const std::string& name);
  const std::string& DatabaseName() const { return databaseName_; }
  TDatabaseKind DatabaseKind() const { return databaseKind_; }
  void SetDatabaseKind(TDatabaseKind kind) { databaseKind_ = kind; }

  // The parameter property list, filled by ReadParameterProperties.
  std::vector<TParameterProperty> ParameterProperties;
  // The entry of a parameter number, or none.
  const TParameterProperty* FindParameterProperty(int parameterNr) const;

  // Opens the connection when it is closed: up to three attempts.
  void Connect();
  void Disconnect();
  // Disconnects and lets the database file's bytes go (read again when next
  // connected).
  void ReleaseFile() { connection_.Release(); }
  bool Connected() const { return connection_.Connected(); }
  // How often the database file was read into memory (once per conversion
  // unless it changes in between).
  int FileReads() const { return connection_.FileReads(); }
  // How often it was opened as a database (as often, on the same terms).
  int FileOpens() const { return connection_.FileOpens(); }
  // Closes the open queries and the connection, sets kind and database, and
  // reopens both when the connection was open. InterBase is refused.
  void Switch(TDatabaseKind kind, const std::string& database);

  // The reads. Each connects first and leaves the connection as it is.
  std::vector<TNameNumber> ReadSigmaTauNames();  // ordered by ST_NR
  std::vector<TNameNumber> ReadMaterials();      // ordered by MA_INDEX
  std::vector<TNameNumber> ReadParameterNames();
  // Fills ParameterProperties; connects and disconnects.
  void ReadParameterProperties();
  // The value rows of these materials, in stored order, in one pass over the
  // values table: its rows of other materials are never kept.
  std::vector<TParameterValueRow> ReadParameterValuesByMaterialKeys(
      const std::set<int>& materialNrs);
  // The points of these stress tables in one pass, ordered by SV_VALNR (rows
  // of one number in stored order).
  std::vector<TSigmaTauValueRow> ReadSigmaTauValuesBySigmaTauNameKeys(
      const std::set<int>& stressTableNrs);

  // An idle query of the pool (neither open nor in use) with its SQL text
  // cleared, or a new one; it is in use until closed.
  TDQuery& GetQuery();
  std::size_t QueryCount() const { return queries_.size(); }

  // The error handler: dates the message, appends it to the log and raises
  // EDataModuleError with the dated text.
  [[noreturn]] void HandleError(const std::string& message);
  std::string LogFileName() const;

 private:
  // Dates and logs a message and returns the dated text.
  std::string LogError(const std::string& message);
  // Runs a read, reporting its failures as the step (e.g. "ReadMaterials: ").
  template <class TRead>
  auto RunStep(const std::string& step, TRead read) -> decltype(read());
  void TryConnect(std::string& lastError);

  std::string databaseName_;
  TDatabaseKind databaseKind_ = TDatabaseKind::Access;
  TDConnection connection_{TDatabaseKind::Access};
  std::vector<std::unique_ptr<TDQuery>> queries_;
  // The log's folder is this module's own (unique per process and module), so
  // processes that share a database never share a log.
  std::unique_ptr<TTempFolder> tempFolder_;
  std::unique_ptr<TRemoveOnSignal> logRemoveOnSignal_;
  std::vector<std::string> logLines_;
};
