#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A small writer of Jet 4 (Access 2000) database files: a catalog, one table
// definition per table and its data pages, no indexes, no long values. Enough
// to make soil databases for tests and examples that mdbtools and our own reader
// accept. Everything written is fixed by the input, so the same tables always
// give the same bytes.

enum class TJetColumnType {
  Integer,      // 16-bit integer
  LongInteger,  // 32-bit integer
  Double,
  DateTime,   // days since 30-12-1899, stored as a double
  Text,       // up to Length characters, stored as UCS-2
  Binary,     // short binary, stored in the row
  Memo,       // long text; only NULL can be stored
  LongBinary  // OLE object; only NULL can be stored
};

struct TJetColumn {
  std::string Name;
  TJetColumnType Type = TJetColumnType::LongInteger;
  int Length = 0;           // Text: the maximum number of characters (1..255)
  bool AutoNumber = false;  // a generated long integer key
};

// One stored value: nothing (NULL), a whole number, a real, or a text (UTF-8;
// the bytes themselves for Binary).
using TJetValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct TJetTable {
  std::string Name;
  std::vector<TJetColumn> Columns;
  std::vector<std::vector<TJetValue>> Rows;
};

// The bytes of a database file holding the tables in this order. Fails with
// EError on a table it cannot store (a value of the wrong kind, text too long,
// a table definition larger than one page).
std::vector<unsigned char> Jet4DatabaseImage(const std::vector<TJetTable>& tables);

// Writes Jet4DatabaseImage to a file (replacing it); fails with EInOutError.
void WriteJet4Database(const std::string& fileName, const std::vector<TJetTable>& tables);

// For tests that damage a written image: the page holding the definition of
// the table that has a column of this name (0 when none), and the data pages
// of the table defined on a page.
std::size_t Jet4DefinitionPage(const std::vector<unsigned char>& image,
                               const std::string& columnName);
std::vector<std::size_t> Jet4DataPages(const std::vector<unsigned char>& image,
                                       std::size_t definitionPage);
