#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/access_file.h"
#include "platform/access_rows.h"

// The database client of the soil data: reads tables of Microsoft Access files
// (Jet 3 and Jet 4) with mdbtools' libmdb. libmdb trusts the file it reads, so
// the structures it follows (file header, table definitions, usage maps) are
// checked here first; a file that fails a check is refused with a message
// instead of being handed over. libmdb reads no page that was not checked:
// the pages of a table definition are served to it as checked, and each data
// page is checked where it was read before a row of it is read, here or by
// libmdb from a copy of the checked bytes.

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
  // Opens a file opened before (fileName names it in messages); the file is
  // kept open as long as this object. A file that changes while a table is
  // read fails that read with EAccessDatabaseError.
  TAccessDatabase(const std::string& fileName, TAccessFileHandle file);
  ~TAccessDatabase();
  TAccessDatabase(const TAccessDatabase&) = delete;
  TAccessDatabase& operator=(const TAccessDatabase&) = delete;

  const std::string& FileName() const { return fileName_; }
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
  // The numbers a key column of the rows asked for holds: a row is asked
  // for when each key column holds a number (of any numeric type) equal to
  // one of its Numbers. A NULL or a text is no number, nor is NaN.
  struct TKeyNumbers {
    std::string Column;
    std::vector<double> Numbers;
  };
  using TKeyFilter = std::vector<TKeyNumbers>;
  // As above, for the rows the filter asks for only (an empty filter asks for
  // every row). The keys of a row are read first, the rest only for a row
  // asked for; a row not asked for costs little more than reading its keys.
  // The pages and their row tables are checked as for every read, the place
  // of each value in a row only for the rows read, so a damaged value in a
  // row nobody asked for goes unnoticed.
  void ScanTable(const std::string& table, const std::vector<std::string>& columns,
                 const TKeyFilter& filter, const TRowVisitor& visit) const;
  // The values of the named columns (in that order, every column for none)
  // of the rows the filter asks for, in stored order, read as ScanTable reads
  // them straight into the rows kept.
  TAccessRows ReadRows(const std::string& table, const std::vector<std::string>& columns,
                       const TKeyFilter& filter) const;
  std::vector<std::vector<TAccessValue>> ReadTable(const std::string& table,
                                                   const std::vector<std::string>& columns) const;

 private:
  class TImpl;
  std::string fileName_;
  std::unique_ptr<TImpl> impl_;
};
