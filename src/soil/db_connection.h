#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/access_database.h"

// The soil data layer's database client: a connection to a database of one
// kind and the queries run on it.

enum class TDatabaseKind : int { InterBase = 0, Access = 1 };

// "InterBase" or "Access".
std::string DatabaseKindName(TDatabaseKind kind);

// One connection. Only Access files can be opened; an InterBase database is
// refused with a message.
class TDConnection {
 public:
  explicit TDConnection(TDatabaseKind kind = TDatabaseKind::Access) : kind_(kind) {}

  TDatabaseKind Kind() const { return kind_; }
  // Changes the kind; only while closed.
  void SetKind(TDatabaseKind kind);
  // The database file; only while closed.
  const std::string& Database() const { return database_; }
  void SetDatabase(const std::string& database);

  bool Connected() const { return file_ != nullptr; }
  // Opens the database; fails with EError when it cannot be read.
  void Open();
  void Close() { file_.reset(); }
  // The open database (an assertion fails when closed).
  const TAccessDatabase& File() const;

 private:
  TDatabaseKind kind_;
  std::string database_;
  std::unique_ptr<TAccessDatabase> file_;
};

// What a query's SQL text asks of the tables, in a form run here: libmdb's own
// SQL knows no joins, ordering or named parameters, so the filtering, joining
// and ordering happen in code. No SQL is ever built from outside input.
struct TTableRead {
  std::string Table{};
  std::vector<std::string> Fields{};  // the result's fields; empty for every column ("*")
  // When set, only rows whose FilterField equals the named parameter.
  std::string FilterField{};
  std::string FilterParameter{};
  // When set, an inner join with JoinTable on JoinField = JoinTable.JoinField:
  // every row appears once per matching row of JoinTable.
  std::string JoinTable{};
  std::string JoinField{};
  // When set, the rows are ordered by it (ascending, NULL first, stable).
  std::string OrderField{};
};

// One field of the current row.
class TDField {
 public:
  TDField(const std::string& name, const TAccessValue& value) : name_(name), value_(&value) {}
  // NULL reads as 0 or the empty text; text that is no number, a real outside
  // the integer range or a value of another type fails with EConvertError.
  std::int32_t AsInteger() const;
  double AsFloat() const;
  std::string AsString() const;
  bool IsNull() const { return value_->Kind == TAccessValue::TKind::Null; }

 private:
  std::string name_;
  const TAccessValue* value_;
};

// One query: an SQL text (kept for the log, and stating what Read returns),
// named parameters, and a cursor over the result rows.
class TDQuery {
 public:
  explicit TDQuery(TDConnection& connection) : connection_(&connection) {}

  std::vector<std::string> SQL;
  TTableRead Read;
  // A query handed out by the data module is in use until it is closed.
  bool InUse = false;

  void SetParameter(const std::string& name, std::int64_t value) { params_[name] = value; }
  void ClearParameters() { params_.clear(); }

  // Runs Read on the open connection; fails with EError.
  void Open();
  void Close();
  bool Active() const { return active_; }

  void First() { current_ = 0; }
  void Next() { ++current_; }
  bool Eof() const { return current_ >= rows_.size(); }
  std::size_t RecordCount() const { return rows_.size(); }
  // A field of the current row; an unknown field fails with EError.
  TDField FieldByName(const std::string& name) const;

 private:
  std::int64_t Parameter(const std::string& name) const;
  void Reset();

  TDConnection* connection_;  // not owned
  std::map<std::string, std::int64_t> params_;
  std::vector<std::string> fieldNames_;
  std::vector<std::vector<TAccessValue>> rows_;
  std::size_t current_ = 0;
  bool active_ = false;
};
