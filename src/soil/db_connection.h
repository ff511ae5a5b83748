#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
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

  bool Connected() const { return connected_; }
  // Opens the database; fails with EError when it cannot be read. The file is
  // opened once and its pages read as they are needed: a later Open of the
  // same, unchanged file (another attempt after a failure, or a reconnect)
  // uses the file opened before, and the database opened on it when that
  // open succeeded.
  void Open();
  // Ends the connection; the database opened stays for the next Open.
  void Close() { connected_ = false; }
  // Ends the connection and closes the file: the next Open opens it again.
  void Release();
  // The open database (an assertion fails when closed).
  const TAccessDatabase& File() const;
  // How often the database file was opened (one refused by its header is
  // not counted).
  int FileReads() const { return fileReads_; }
  // How often a database was opened on that file (successfully).
  int FileOpens() const { return fileOpens_; }

 private:
  // The open database file, opened anew only when the file changed (the
  // database opened on the old one goes with it).
  TAccessFileHandle OpenFile();

  TDatabaseKind kind_;
  std::string database_;
  bool connected_ = false;
  // The database opened on accessFile_, kept while it is unchanged.
  std::unique_ptr<TAccessDatabase> file_;
  // The file opened last, with its size and time when it was opened.
  TAccessFileHandle accessFile_;
  std::uintmax_t fileSize_ = 0;
  std::filesystem::file_time_type fileTime_{};
  int fileReads_ = 0;
  int fileOpens_ = 0;
};

// What a query's SQL text asks of the tables, in a form run here: libmdb's own
// SQL knows no joins, ordering or named parameters, so the filtering, joining
// and ordering happen in code. No SQL is ever built from outside input.
struct TTableRead {
  std::string Table{};
  std::vector<std::string> Fields{};  // the result's fields; empty for every column ("*")
  // When set, only rows whose FilterField equals the named parameter (or one
  // of its values, for a parameter given as a list).
  std::string FilterField{};
  std::string FilterParameter{};
  // When set, an inner join with JoinTable on JoinField = JoinTable.JoinField
  // that selects no column of JoinTable: a row appears once when JoinTable has
  // a matching row, however many it has. Duplicate keys in JoinTable would
  // otherwise multiply the rows (n duplicates of a key give n times its rows)
  // and make the read quadratic in a damaged or hostile file.
  std::string JoinTable{};
  std::string JoinField{};
  // When set, the rows are ordered by it (ascending, NULL first, stable).
  std::string OrderField{};
};

// One field of the current row.
class TDField {
 public:
  TDField(const std::string& name, TAccessValue value) : name_(name), value_(std::move(value)) {}
  // NULL reads as 0 or the empty text; text that is no number, a real outside
  // the integer range or a value of another type fails with EConvertError.
  std::int32_t AsInteger() const;
  double AsFloat() const;
  std::string AsString() const;
  bool IsNull() const { return value_.Kind == TAccessValue::TKind::Null; }

 private:
  std::string name_;
  TAccessValue value_;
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

  void SetParameter(const std::string& name, std::int64_t value) { params_[name] = {value}; }
  // A parameter that stands for a list of values ("IN (...)").
  void SetParameterList(const std::string& name, std::set<std::int64_t> values) {
    params_[name] = std::move(values);
  }
  void ClearParameters() { params_.clear(); }

  // Runs Read on the open connection; fails with EError.
  void Open();
  void Close();
  bool Active() const { return active_; }

  void First() { current_ = 0; }
  void Next() { ++current_; }
  bool Eof() const { return current_ >= order_.size(); }
  std::size_t RecordCount() const { return order_.size(); }
  // A field of the current row; an unknown field fails with EError.
  TDField FieldByName(const std::string& name) const;
  // The same by the field's number (FieldIndex), found once for every row.
  std::size_t FieldIndex(const std::string& name) const;
  TDField Field(std::size_t index) const;
  // The text of a text field of the current record, without a copy; none for
  // a value of another kind (NULL included), which Field reads.
  std::optional<std::string_view> TextOf(std::size_t index) const {
    const TCell& cell = CurrentCell(index);
    if (cell.Kind != TAccessValue::TKind::Text) return std::nullopt;
    return rows_.Text(cell);
  }
  // The whole number of a field of the current record held as one; none
  // for a value of another kind, which Field reads.
  std::optional<std::int64_t> WholeOf(std::size_t index) const {
    const TCell& cell = CurrentCell(index);
    if (cell.Kind != TAccessValue::TKind::Integer) return std::nullopt;
    return cell.Integer;
  }

 private:
  using TCell = TAccessRows::TCell;
  void Order(std::size_t field);
  bool Precedes(const TCell& x, const TCell& y) const;
  // The cell of the field of the current record; fails without a record or
  // for a field number out of range.
  const TCell& CurrentCell(std::size_t index) const {
    if (Eof()) Check(false, "No current record");
    Check(index < fieldNames_.size(), "Field number out of range");
    return rows_.Cell(order_[current_], index);
  }

  const std::set<std::int64_t>& Parameter(const std::string& name) const;
  void Reset();

  TDConnection* connection_;  // not owned
  std::map<std::string, std::set<std::int64_t>> params_;
  std::vector<std::string> fieldNames_;
  // The result rows as read, and their numbers in result order.
  TAccessRows rows_;
  std::vector<std::size_t> order_;
  std::size_t current_ = 0;
  bool active_ = false;
};
