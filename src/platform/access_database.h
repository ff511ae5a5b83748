#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"

// The database client of the soil data: reads tables of Microsoft Access files
// (Jet 3 and Jet 4) with mdbtools' libmdb. libmdb trusts the file it reads, so
// the structures it follows (file header, table definitions, usage maps) are
// checked here first; a file that fails a check is refused with a message
// instead of being handed over.

// A file that is not an Access database, is damaged, or lacks a table or column.
XML2STI_DECLARE_ERROR(EAccessDatabaseError, EError);

// One value of a row: NULL, a whole number (byte, integer, long integer), a real
// (single, double, currency, date as days since 30-12-1899), a text (UTF-8), or
// a value of another type that this client does not interpret.
struct TAccessValue {
  enum class TKind { Null, Integer, Real, Text, Other };
  TKind Kind = TKind::Null;
  std::int64_t Integer = 0;
  double Real = 0.0;
  std::string Text;
};

struct TAccessColumn {
  std::string Name;
  int TypeCode = 0;  // the Jet column type (4 long integer, 7 double, 10 text, ...)
  int Size = 0;      // stored size in bytes
};

class TAccessDatabase {
 public:
  // Opens the file for reading; fails with EAccessDatabaseError when it cannot
  // be read as an Access database.
  explicit TAccessDatabase(const std::string& fileName);
  ~TAccessDatabase();
  TAccessDatabase(const TAccessDatabase&) = delete;
  TAccessDatabase& operator=(const TAccessDatabase&) = delete;

  const std::string& FileName() const { return fileName_; }
  // 3 for Access 97 files, 4 for Access 2000 and later.
  int JetVersion() const;

  // The user tables in catalog order (system tables left out).
  std::vector<std::string> TableNames() const;
  // Table and column names are found ignoring letter case, as Access does.
  bool HasTable(const std::string& table) const;
  std::vector<TAccessColumn> Columns(const std::string& table) const;

  // Calls visit with the values of the named columns (in that order) for every
  // row in stored order. An empty column list means every column. A table or
  // column that does not exist fails with EAccessDatabaseError.
  using TRowVisitor = std::function<void(const std::vector<TAccessValue>&)>;
  void ScanTable(const std::string& table, const std::vector<std::string>& columns,
                 const TRowVisitor& visit) const;
  std::vector<std::vector<TAccessValue>> ReadTable(const std::string& table,
                                                   const std::vector<std::string>& columns) const;

 private:
  class TImpl;
  std::string fileName_;
  std::unique_ptr<TImpl> impl_;
};
