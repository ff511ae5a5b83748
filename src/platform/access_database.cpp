// Reading the tables of Access files through libmdb, with the structures it follows checked first.
#include "platform/access_database.h"

#include <mdbtools.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <set>
#include <string_view>
#include <utility>

#include "platform/data_page.h"
#include "platform/jet4_row.h"
#include "platform/little_endian.h"
#include "platform/text.h"

namespace {

// The few numbers of the two page formats that the checks below need.
struct TJetLayout {
  std::size_t PageSize;
  std::size_t RowCountOffset;  // data page: number of rows, followed by their offsets
  std::size_t NumColsOffset;   // table definition: number of columns
  std::size_t NumRealIdxOffset;
  std::size_t UsageMapOffset;
  std::size_t FreeMapOffset;
  std::size_t ColumnsStart;
  std::size_t RealIdxEntrySize;
  std::size_t ColumnEntrySize;
  std::size_t NameLengthSize;  // bytes of the length in front of a column name
};

constexpr TJetLayout Jet3Layout{2048, 0x08, 25, 31, 35, 39, 43, 8, 18, 1};
constexpr TJetLayout Jet4Layout{4096, 0x0C, 45, 51, 55, 59, 63, 12, 25, 2};
constexpr unsigned MaxColumns = 255;  // Access allows no more
constexpr unsigned MaxIndexes = 1000;
constexpr unsigned char DataPageType = 0x01;

[[noreturn]] void FailFile(const std::string& fileName, const std::string& what) {
  throw EAccessDatabaseError("Access database \"" + fileName + "\" " + what);
}

// The pages libmdb may read while it opens a table, as they were checked.
// libmdb reads pages through a stdio stream; its stream is replaced by one
// that serves these pages only. Any other page reads as zeros and marks the
// read as failed, so libmdb never sees bytes that were not checked, nor a
// read error (on which it prints, or for some pages ends the process).
class TCheckedPages {
 public:
  TCheckedPages(std::size_t pageSize, std::size_t pageCount)
      : pageSize_(pageSize), end_(static_cast<off64_t>(pageSize * pageCount)) {}
  TCheckedPages(const TCheckedPages&) = delete;
  TCheckedPages& operator=(const TCheckedPages&) = delete;

  // Forgets the pages kept (their room stays for the next table).
  void Clear() {
    used_ = 0;
    failed_ = false;
  }
  // Whether libmdb asked for a page not kept since the last Clear.
  bool Failed() const { return failed_; }

  // The page as kept, read from the file the first time it is asked for.
  const unsigned char* Page(std::size_t page, const TAccessFile& file) {
    if (const unsigned char* kept = Find(page)) return kept;
    if (used_ == slots_.size()) slots_.emplace_back();
    TSlot& slot = slots_[used_];
    slot.Bytes.resize(pageSize_);
    file.ReadPage(page, slot.Bytes.data());
    slot.Page = page;
    ++used_;
    return slot.Bytes.data();
  }

  // A stream over the kept pages for libmdb, which closes it.
  FILE* OpenStream() {
    FILE* stream = fopencookie(this, "r", {Read, nullptr, Seek, nullptr});
    // A buffer of one page: libmdb reads a page at a time, each after a seek
    // to the end of the file that empties the buffer. Unbuffered, stdio
    // would ask for the page a byte at a time.
    streamBuffer_.resize(pageSize_);
    if (stream != nullptr && setvbuf(stream, streamBuffer_.data(), _IOFBF, pageSize_) != 0) {
      std::fclose(stream);
      return nullptr;
    }
    return stream;
  }

 private:
  struct TSlot {
    std::size_t Page = 0;
    std::vector<unsigned char> Bytes;
  };

  const unsigned char* Find(std::size_t page) const {
    for (std::size_t i = 0; i < used_; ++i)
      if (slots_[i].Page == page) return slots_[i].Bytes.data();
    return nullptr;
  }

  static ssize_t Read(void* cookie, char* buffer, std::size_t size) {
    auto& self = *static_cast<TCheckedPages*>(cookie);
    std::size_t done = 0;
    while (done < size && self.position_ < self.end_) {
      const auto position = static_cast<std::size_t>(self.position_);
      const std::size_t at = position % self.pageSize_;
      const std::size_t n = std::min(
          {size - done, self.pageSize_ - at, static_cast<std::size_t>(self.end_ - self.position_)});
      if (const unsigned char* kept = self.Find(position / self.pageSize_)) {
        std::memcpy(buffer + done, kept + at, n);
      } else {
        std::memset(buffer + done, 0, n);
        self.failed_ = true;
      }
      done += n;
      self.position_ += static_cast<off64_t>(n);
    }
    return static_cast<ssize_t>(done);
  }

  static int Seek(void* cookie, off64_t* offset, int whence) {
    auto& self = *static_cast<TCheckedPages*>(cookie);
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.position_ : self.end_;
    if (*offset < -base) return -1;
    self.position_ = base + *offset;
    *offset = self.position_;
    return 0;
  }

  std::size_t pageSize_;
  off64_t end_;  // the file's size when it was opened
  off64_t position_ = 0;
  std::vector<TSlot> slots_;
  std::size_t used_ = 0;
  std::vector<char> streamBuffer_;  // stdio's buffer of the stream
  bool failed_ = false;
};

}  // namespace

class TAccessDatabase::TImpl {
 public:
  TImpl(const std::string& fileName, TAccessFileHandle file)
      : fileName_(fileName),
        file_(std::move(file)),
        layout_(file_->PageSize() == Jet3Layout.PageSize ? &Jet3Layout : &Jet4Layout),
        scratch_(layout_->PageSize),
        checked_(layout_->PageSize, file_->PageCount()) {
    OpenHandle();
    ReadCatalog();
  }

  int JetVersion() const { return layout_->PageSize == Jet3Layout.PageSize ? 3 : 4; }

  const std::vector<std::unique_ptr<MdbCatalogEntry>>& UserTables() const { return tables_; }

  MdbCatalogEntry* FindTable(const std::string& name) const {
    for (const auto& entry : tables_)
      if (SameText(entry->object_name, name)) return entry.get();
    return nullptr;
  }

  // A table definition read by libmdb, freed with this object. Its pages are
  // checked before libmdb reads rows from them.
  class TTable {
   public:
    TTable(const TImpl& db, MdbCatalogEntry& entry, const std::string& what)
        : what_(what), entry_(&entry), tablePage_(entry.table_pg) {
      db.checked_.Clear();
      const std::uint32_t usageMap = db.CheckTableDefinition(entry.table_pg, what);
      db.handle_->cur_pg = 0;  // libmdb reads the definition from the checked pages
      def_.reset(mdb_read_table(&entry));
      if (def_ == nullptr || db.checked_.Failed())
        db.Fail("has an unreadable definition of " + what);
      if (def_->columns == nullptr || def_->columns->len == 0) mdb_read_columns(def_.get());
      if (def_->columns == nullptr || def_->columns->len != def_->num_cols || db.checked_.Failed())
        db.Fail("has unreadable columns in " + what);
      dataPages_ = db.MappedPages(usageMap, what);
      rowLayout_ = Jet4RowLayoutOf(*def_);
      placed_.resize(ColumnCount());
      for (unsigned i = 0; i < ColumnCount(); ++i) types_.push_back(Column(i)->col_type);
    }
    TTable(const TImpl& db, const std::string& name) : TTable(db, db.Entry(name), Quoted(name)) {}
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    MdbTableDef* Def() const { return def_.get(); }
    const std::string& What() const { return what_; }
    const MdbCatalogEntry* Entry() const { return entry_; }
    // Named in its messages as `name`.
    void AskedAs(const std::string& name) const { what_ = Quoted(name); }
    std::size_t TablePage() const { return tablePage_; }
    // The pages its page map marks, in the order libmdb would visit them.
    const std::vector<std::size_t>& DataPages() const { return dataPages_; }
    unsigned ColumnCount() const { return def_->columns->len; }
    MdbColumn* Column(unsigned i) const {
      return static_cast<MdbColumn*>(g_ptr_array_index(def_->columns, i));
    }
    // The number of the column of that name; -1 when there is none.
    int FindColumn(const std::string& name) const {
      for (unsigned i = 0; i < ColumnCount(); ++i)
        if (SameText(Column(i)->name, name)) return static_cast<int>(i);
      return -1;
    }
    int Type(unsigned column) const { return types_[column]; }

    // How the row read last was read: by libmdb's row reader, which bound
    // its values to the columns; or here, as a row that holds all columns
    // (ReadWhole), whose values are found when asked for, or by placing them
    // all (PlaceRow).
    enum class TRead { ByLibmdb, Whole, Placed };
    void ReadByLibmdb() const { read_ = TRead::ByLibmdb; }
    // A Jet 4 row at [start, end) of the page, read when it holds all columns.
    bool ReadWhole(const unsigned char* page, std::size_t start, std::size_t end) const {
      if (!rowLayout_.HoldsAll(page, start, end)) return false;
      read_ = TRead::Whole;
      row_ = {page, start, end};
      return true;
    }
    TJet4Row PlaceRow(const unsigned char* page, std::size_t start, std::size_t end) const {
      const TJet4Row placed = rowLayout_.Place(page, start, end, placed_);
      if (placed == TJet4Row::Placed) read_ = TRead::Placed;
      return placed;
    }
    // Where a value of the row read last lies on its page.
    TJet4Value Bound(unsigned column) const {
      if (read_ == TRead::Whole) return rowLayout_.ValueOf(row_.Page, row_.Start, row_.End, column);
      if (read_ == TRead::Placed) return placed_[column];
      const MdbColumn& c = *Column(column);
      return {c.cur_value_start, c.cur_value_len};
    }

   private:
    static std::string Quoted(const std::string& name) { return "table \"" + name + "\""; }
    struct TFreeDefinition {
      void operator()(MdbTableDef* def) const { mdb_free_tabledef(def); }
    };
    mutable std::string what_;
    const MdbCatalogEntry* entry_;
    std::size_t tablePage_;
    std::vector<std::size_t> dataPages_;
    // Freed also when the constructor fails after reading it.
    std::unique_ptr<MdbTableDef, TFreeDefinition> def_;
    TJet4RowLayout rowLayout_;
    std::vector<int> types_;                  // of the columns, in table order
    mutable std::vector<TJet4Value> placed_;  // the values of the row placed last
    mutable TRead read_ = TRead::ByLibmdb;
    struct TRow {
      const unsigned char* Page;
      std::size_t Start;
      std::size_t End;
    };
    mutable TRow row_{};  // the row read last, when whole
  };

  // The table of that name, its definition read the first time it is asked
  // for in any letter case: several queries of one table read it once. Its
  // messages name it as asked last.
  const TTable& Table(const std::string& name) const {
    const MdbCatalogEntry& entry = Entry(name);
    for (const auto& table : opened_)
      if (table->Entry() == &entry) {
        table->AskedAs(name);
        return *table;
      }
    opened_.push_back(std::make_unique<TTable>(*this, name));
    return *opened_.back();
  }

  MdbCatalogEntry& Entry(const std::string& name) const {
    MdbCatalogEntry* entry = FindTable(name);
    if (entry == nullptr)
      throw EAccessDatabaseError("Table \"" + name + "\" does not exist in Access database \"" +
                                 fileName_ + "\"");
    return *entry;
  }

  // Reads a value of the row read last into `to`, which takes it as one of
  // to.Null(), to.Whole(number), to.Real(number), to.Text(characters, valid
  // until the next value is read) and to.Other().
  template <class TTo>
  void Read(const TTable& table, unsigned column, const std::string& what, TTo& to) const {
    const TJet4Value at = table.Bound(column);
    Decode(table.Type(column), at.Start, at.Length, what, to);
  }

  // Takes a value read into a TAccessValue, whose text keeps its room for the next value.
  struct TToValue {
    TAccessValue& Value;
    void Set(TAccessValue::TKind kind, std::int64_t whole, double real) {
      Value.Kind = kind;
      Value.Integer = whole;
      Value.Real = real;
      Value.Text.clear();
    }
    void Null() { Set(TAccessValue::TKind::Null, 0, 0.0); }
    void Whole(std::int64_t whole) { Set(TAccessValue::TKind::Integer, whole, 0.0); }
    void Real(double real) { Set(TAccessValue::TKind::Real, 0, real); }
    void Other() { Set(TAccessValue::TKind::Other, 0, 0.0); }
    void Text(std::string_view text) {
      Set(TAccessValue::TKind::Text, 0, 0.0);
      Value.Text.assign(text);
    }
  };
  // Adds a value read to the rows kept.
  struct TToRows {
    TAccessRows& Rows;
    void Null() { Rows.AddNull(); }
    void Whole(std::int64_t whole) { Rows.AddWhole(whole); }
    void Real(double real) { Rows.AddReal(real); }
    void Other() { Rows.AddOther(); }
    void Text(std::string_view text) { Rows.AddText(text); }
  };

  TAccessValue Value(const TTable& table, unsigned column, const std::string& what) const {
    TAccessValue value;
    ReadValue(value, table, column, what);
    return value;
  }
  void ReadValue(TAccessValue& value, const TTable& table, unsigned column,
                 const std::string& what) const {
    TToValue to{value};
    Read(table, column, what, to);
  }

  // A value of the given type at [start, start + length) of the current page.
  template <class TTo>
  void Decode(int type, int start, int length, const std::string& what, TTo& to) const {
    switch (type) {
      case MDB_BOOL:
        return to.Whole(length == 0 ? 1 : 0);  // libmdb: the null flag
      case MDB_OLE:
      case MDB_MEMO:
      case MDB_REPID:
      case MDB_NUMERIC:
      case MDB_BINARY:
        return length != 0 ? to.Other() : to.Null();
      default:
        break;
    }
    if (length == 0) return to.Null();
    if (start < 0 || length < 0 ||
        static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > layout_->PageSize)
      Fail("has a damaged row in " + what);
    const unsigned char* p = page_ + start;
    switch (type) {
      case MDB_LONGINT:  // the usual number, read as such
        if (length != 4) Fail("has a damaged value in " + what);
        return to.Whole(static_cast<std::int32_t>(Get32(p)));
      case MDB_TEXT: {
        std::string_view text;
        if (!PlainJet4Text(p, static_cast<std::size_t>(length), text))
          text = ConvertedText(p, static_cast<std::size_t>(length));
        return to.Text(text);
      }
      default:
        break;
    }
    const int size = NumberSize(type);
    if (size == 0) return to.Other();
    if (length != size) Fail("has a damaged value in " + what);
    const double number = StoredNumber(type, p);
    if (type == MDB_BYTE || type == MDB_INT) return to.Whole(static_cast<std::int64_t>(number));
    to.Real(number);
  }

  // A Jet 4 text of ASCII characters only (1 to 127, so no embedded NUL),
  // stored compressed (a marker, then a byte each) or as UTF-16: its
  // characters, which libmdb's conversion to UTF-8 (or any charset built on
  // ASCII) gives unchanged. False, with `text` unspecified, for any other.
  bool PlainJet4Text(const unsigned char* p, std::size_t length, std::string_view& text) const {
    if (JetVersion() != 4) return false;
    auto plain = [](unsigned char c) { return c >= 1 && c <= 0x7F; };
    if (length >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
      if (!std::all_of(p + 2, p + length, plain)) return false;
      text = {reinterpret_cast<const char*>(p) + 2, length - 2};
      return true;
    }
    if (length % 2 != 0) return false;
    if (textBuffer_.size() < length / 2) textBuffer_.resize(length / 2);
    char* out = textBuffer_.data();
    for (std::size_t i = 0; i < length / 2; ++i) {
      const unsigned unit = Get16(p + 2 * i);
      if (unit - 1 >= 0x7F) return false;  // 1 to 127 only
      out[i] = static_cast<char>(unit);
    }
    text = {out, length / 2};
    return true;
  }

  // A text as libmdb converts it, up to an embedded NUL.
  std::string_view ConvertedText(const unsigned char* p, std::size_t length) const {
    textBuffer_.assign(length * 3 + 8, '\0');
    const int n = mdb_unicode2ascii(handle_.get(), reinterpret_cast<const char*>(p), length,
                                    textBuffer_.data(), textBuffer_.size());
    const std::size_t size = static_cast<std::size_t>(std::max(0, n));
    return {textBuffer_.data(), strnlen(textBuffer_.data(), size)};
  }

  // A key column of a filtered scan with the numbers asked for (sorted, no
  // NaN). A fixed-size number is read straight from the row (Direct), any
  // other key through libmdb.
  struct TKeyColumn {
    unsigned Index;      // its column's number
    unsigned FixedRank;  // the fixed columns in front of it, in column order
    bool Direct;
    std::vector<double> Numbers;
    // What a direct read takes from the column, copied out of it once.
    int Type;
    std::size_t Offset;  // after the row's column count
    std::size_t Size;
    std::size_t MaskByte;
    unsigned MaskBit;
    // When the numbers are whole and close together (as record numbers are),
    // each number n asked for as Marked[n - front] != 0: a key is judged by
    // one look-up instead of a search.
    std::vector<unsigned char> Marked;

    bool Wanted(double key) const {
      if (!(key >= Numbers.front() && key <= Numbers.back())) return false;
      if (!Marked.empty()) {
        const auto at = static_cast<std::size_t>(key - Numbers.front());
        return Marked[at] != 0 && static_cast<double>(at) + Numbers.front() == key;
      }
      const auto found = std::lower_bound(Numbers.begin(), Numbers.end(), key);
      return *found == key;
    }

    // Marks the numbers when that is exact: whole numbers small enough that
    // every difference and sum on the way is.
    void MarkNumbers() {
      constexpr double exactLimit = 4.0e15;
      constexpr double widestRange = 1 << 20;
      if (Numbers.empty() || !(std::fabs(Numbers.front()) < exactLimit) ||
          !(std::fabs(Numbers.back()) < exactLimit) ||
          Numbers.back() - Numbers.front() >= widestRange)
        return;
      for (double n : Numbers)
        if (n != std::trunc(n)) return;
      Marked.assign(static_cast<std::size_t>(Numbers.back() - Numbers.front()) + 1, 0);
      for (double n : Numbers) Marked[static_cast<std::size_t>(n - Numbers.front())] = 1;
    }
  };

  // The stored size of a fixed-size number type; 0 for any other type.
  static int NumberSize(int type) {
    switch (type) {
      case MDB_BYTE:
        return 1;
      case MDB_INT:
        return 2;
      case MDB_LONGINT:
      case MDB_FLOAT:
        return 4;
      case MDB_MONEY:
      case MDB_DOUBLE:
      case MDB_DATETIME:
        return 8;
      default:
        return 0;
    }
  }

  // A key column is read directly only when its stored size is its type's:
  // any other size is a damaged value, which Decode reports as libmdb reads it.
  TKeyColumn KeyColumn(const TTable& table, unsigned index, std::vector<double> numbers) const {
    const MdbColumn& key = *table.Column(index);
    unsigned rank = 0;
    for (unsigned i = 0; i < index; ++i)
      if (table.Column(i)->is_fixed) ++rank;
    std::erase_if(numbers, [](double n) { return std::isnan(n); });
    std::sort(numbers.begin(), numbers.end());
    const int size = NumberSize(key.col_type);
    const bool direct = key.is_fixed != 0 && size > 0 && key.col_size == size;
    TKeyColumn column{index,
                      rank,
                      direct,
                      std::move(numbers),
                      key.col_type,
                      static_cast<std::size_t>(key.fixed_offset),
                      static_cast<std::size_t>(size),
                      static_cast<std::size_t>(key.col_num) / 8,
                      1u << (key.col_num % 8),
                      {}};
    column.MarkNumbers();
    return column;
  }

  // The number a value is, when it is one.
  static bool NumberOf(const TAccessValue& value, double& number) {
    if (value.Kind == TAccessValue::TKind::Integer) number = static_cast<double>(value.Integer);
    if (value.Kind == TAccessValue::TKind::Real) number = value.Real;
    return value.Kind == TAccessValue::TKind::Integer || value.Kind == TAccessValue::TKind::Real;
  }

  // The first look at each row (not deleted) of a page as its row table is
  // checked, at the place where a direct read finds the key: when the number
  // there is not asked for, the row is not wanted, whatever the rest of its
  // layout (libmdb too reads a fixed column there, or finds it NULL); any
  // other row may be. Most rows of a filtered scan end here, so a long
  // integer key, the usual one, is read as such.
  TKeyLook KeyLook(const TKeyColumn& key) const {
    TKeyLook look;
    look.KeyAt = RowCountSize() + key.Offset;
    look.KeySize = key.Size;
    if (key.Type == MDB_LONGINT && !key.Marked.empty()) {
      look.Front = static_cast<std::int64_t>(key.Numbers.front());
      look.Span = key.Marked.size();
      look.Marked = key.Marked.data();
      return look;
    }
    look.Wanted = [](const void* context, const unsigned char* stored) {
      const auto& column = *static_cast<const TKeyColumn*>(context);
      return column.Wanted(StoredNumber(column.Type, stored));
    };
    look.Context = &key;
    return look;
  }

  // Calls onRow() for each row whose keys are asked for (every row without
  // keys), once it is read, in the order mdb_fetch_row gives them. A row is
  // read (its every value found) only when it is asked for, or when its keys
  // cannot be read directly; every row read is checked first. The pages of a
  // table with no row asked for are checked all the same.
  template <class TOnRow>
  void ForEachWantedRow(const TTable& table, const std::vector<TKeyColumn>& keys,
                        const std::string& what, const TOnRow& onRow) const {
    if (keys.empty()) return ForEachRow(table, onRow);
    MdbTableDef* def = table.Def();
    const bool none =
        def->num_rows == 0 ||
        std::any_of(keys.begin(), keys.end(), [](const auto& k) { return k.Numbers.empty(); });
    const bool direct =
        std::all_of(keys.begin(), keys.end(), [](const auto& k) { return k.Direct; });
    const TRowShape shape{JetVersion() == 3, def->num_var_cols > 0};
    std::vector<unsigned> candidates(MaxRowsOnPage);  // of the current page
    auto readCandidates = [&](unsigned rows, std::size_t count) {
      if (none) return;
      if (!direct) {
        std::iota(candidates.begin(), candidates.begin() + rows, 0u);
        count = rows;
      }
      for (std::size_t i = 0; i < count; ++i) {
        const unsigned row = candidates[i];
        const TRowKeys found = direct ? ReadKeys(shape, keys, row) : TRowKeys::ThroughLibmdb;
        if (found == TRowKeys::NotWanted || !ReadRow(table, row)) continue;
        if (found == TRowKeys::ThroughLibmdb && !CrackedKeysWanted(table, keys, what)) continue;
        onRow();
      }
    };
    const TKeyLook look = KeyLook(keys.front());
    ForEachDataPage(table, none || !direct ? nullptr : &look, candidates.data(), readCandidates);
  }

  // Calls visit for every row libmdb would read from the table, in stored
  // order, as mdb_fetch_row would (which finds no row in a table that counts
  // none; its rows are checked all the same).
  template <class TVisit>
  void ForEachRow(const TTable& table, const TVisit& visit) const {
    const bool none = table.Def()->num_rows == 0;
    ForEachDataPage(table, nullptr, nullptr, [&](unsigned rows, std::size_t /*kept*/) {
      for (unsigned row = 0; row < rows; ++row)
        if (ReadRow(table, row) && !none) visit();
    });
  }

  // Reads each data page of a table and checks it, so that its rows are read
  // from the very bytes checked (see LoadDataPage); then onPage(its row
  // count, the number of rows kept in `kept` by `look`). After the last page
  // the file must be unchanged: pages read from a file rewritten meanwhile
  // could belong to two versions.
  template <class TOnPage>
  void ForEachDataPage(const TTable& table, const TKeyLook* look, unsigned* kept,
                       const TOnPage& onPage) const {
    runCount_ = 0;  // a scan reads its pages anew
    const std::vector<std::size_t>& pages = table.DataPages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::size_t count = LoadDataPage(table, pages, i, look, kept);
      onPage(Get16(page_ + layout_->RowCountOffset), count);
    }
    file_->CheckUnchanged();
  }

  // Data page pages[i], from the run of consecutive pages of the table read
  // with it: a large table costs a read of the file per run of pages instead
  // of one per page. A run read short ends early; a page that cannot be read
  // at all is read alone, which says why.
  const unsigned char* RunPage(const std::vector<std::size_t>& pages, std::size_t i) const {
    const std::size_t size = layout_->PageSize;
    const std::size_t page = pages[i];
    if (page >= runFirst_ && page - runFirst_ < runCount_)
      return run_.get() + (page - runFirst_) * size;
    std::size_t count = 1;
    while (count < RunPages && i + count < pages.size() && pages[i + count] == page + count)
      ++count;
    // Left unfilled: only the pages a read fills are ever touched.
    if (run_ == nullptr) run_ = std::make_unique_for_overwrite<unsigned char[]>(RunPages * size);
    runFirst_ = page;
    runCount_ = file_->ReadPages(page, count, run_.get());
    if (runCount_ == 0) {
      file_->ReadPage(page, run_.get());
      runCount_ = 1;
    }
    return run_.get();
  }

  // libmdb reads a row from its own page buffer: the checked page is copied
  // there first (libmdb may change the buffer while it reads a row).
  bool LibmdbReadRow(const TTable& table, unsigned row) const {
    std::memcpy(handle_->pg_buf, page_, layout_->PageSize);
    handle_->cur_pg = static_cast<guint32>(table.Def()->cur_phys_pg);
    const bool read = mdb_read_row(table.Def(), row) != 0;
    handle_->cur_pg = 0;
    return read;
  }

  // Whether the keys of the row libmdb cracked last are asked for.
  bool CrackedKeysWanted(const TTable& table, const std::vector<TKeyColumn>& keys,
                         const std::string& what) const {
    for (const TKeyColumn& key : keys) {
      double number = 0;
      if (!NumberOf(Value(table, key.Index, what), number) || !key.Wanted(number)) return false;
    }
    return true;
  }

  // Reads a row of the current page into its table's columns, after
  // checking that its values lie inside it; false for a row libmdb passes
  // over (deleted). A Jet 4 row is placed straight from the page (one that
  // holds all columns, as nearly every row does, judged by a quicker look and
  // its values found only when asked for); libmdb
  // reads a Jet 3 row (whose values are placed through jump tables), a
  // deleted row, a row marked as a lookup, and a row the placement leaves to
  // it, as it always has.
  bool ReadRow(const TTable& table, unsigned row) const {
    const unsigned entry = RowEntry(row);
    table.ReadByLibmdb();
    if (JetVersion() == 3 || (entry & DeletedRowFlag) != 0) return LibmdbReadRow(table, row);
    const auto [start, end] = RowBounds(row);
    if ((entry & LookupRowFlag) == 0 && table.ReadWhole(page_, start, end)) return true;
    const TJet4Row placed = table.PlaceRow(page_, start, end);
    if (placed == TJet4Row::Damaged)
      Fail("is damaged: page " + std::to_string(table.Def()->cur_phys_pg) + " of " + table.What() +
           " has damaged rows");
    if (placed == TJet4Row::Placed && (entry & LookupRowFlag) == 0) return true;
    table.ReadByLibmdb();
    return LibmdbReadRow(table, row);
  }

  // The numbers of the named columns of a table (every column for none); a
  // name the table lacks fails.
  std::vector<unsigned> ColumnsOf(const TTable& table, const std::string& tableName,
                                  const std::vector<std::string>& names) const {
    std::vector<unsigned> columns;
    for (const auto& name : names) columns.push_back(ColumnOf(table, tableName, name));
    if (names.empty())
      for (unsigned i = 0; i < table.ColumnCount(); ++i) columns.push_back(i);
    return columns;
  }
  std::vector<TKeyColumn> KeysOf(const TTable& table, const std::string& tableName,
                                 const TKeyFilter& filter) const {
    std::vector<TKeyColumn> keys;
    for (const auto& key : filter)
      keys.push_back(KeyColumn(table, ColumnOf(table, tableName, key.Column), key.Numbers));
    return keys;
  }
  unsigned ColumnOf(const TTable& table, const std::string& tableName,
                    const std::string& name) const {
    const int column = table.FindColumn(name);
    if (column < 0)
      throw EAccessDatabaseError("Column \"" + name + "\" does not exist in table \"" + tableName +
                                 "\" of Access database \"" + fileName_ + "\"");
    return static_cast<unsigned>(column);
  }

  // Refuses the file with a message naming it.
  [[noreturn]] void Fail(const std::string& what) const { FailFile(fileName_, what); }

  // Checks a table definition (and the pages it leads libmdb to) before
  // libmdb reads it.
  // Returns the row of its page usage map.
  std::uint32_t CheckTableDefinition(std::size_t page, const std::string& what) const {
    if (page == 0 || page >= PageCount() || CheckedPage(page)[0] != 0x02)
      Fail("is damaged: the definition of " + what + " is missing");
    std::vector<unsigned char> def = DefinitionBytes(page, what);
    const TJetLayout& l = *layout_;
    unsigned columns = Get16(def.data() + l.NumColsOffset);
    std::uint32_t realIndexes = Get32(def.data() + l.NumRealIdxOffset);
    if (columns == 0 || columns > MaxColumns || realIndexes > MaxIndexes)
      Fail("is damaged: the definition of " + what + " is invalid");
    CheckUsageMap(Get32(def.data() + l.UsageMapOffset), what);
    CheckUsageMap(Get32(def.data() + l.FreeMapOffset), what);
    std::size_t pos =
        l.ColumnsStart + realIndexes * l.RealIdxEntrySize + columns * l.ColumnEntrySize;
    for (unsigned i = 0; i < columns && pos + l.NameLengthSize <= def.size(); ++i)
      pos += l.NameLengthSize + (l.NameLengthSize == 1 ? def[pos] : Get16(def.data() + pos));
    if (pos > def.size()) Fail("is damaged: the definition of " + what + " is cut off");
    return Get32(def.data() + l.UsageMapOffset);
  }

  // Every page the table's page map names must be a data page of that table
  // whose rows lie where libmdb will look for them. libmdb passes over any
  // other page, and any row it cannot place, with no more than a warning on
  // stderr, and those rows would be lost without a word.
  // Data page pages[i] becomes the current page. The rows not deleted that a
  // look keeps, as the row table is checked, go to `kept` (room for every row
  // of a page); their count.
  std::size_t LoadDataPage(const TTable& table, const std::vector<std::size_t>& pages,
                           std::size_t i, const TKeyLook* look, unsigned* kept) const {
    const std::size_t page = pages[i];
    page_ = nullptr;      // no current page until it is read
    handle_->cur_pg = 0;  // libmdb's buffer holds no page of the table
    const unsigned char* p = RunPage(pages, i);
    page_ = p;
    table.Def()->cur_phys_pg = static_cast<guint32>(page);
    if (p[0] != DataPageType || Get32(p + 4) != table.TablePage())
      Fail("is damaged: page " + std::to_string(page) + " of " + table.What() +
           " is not one of its data pages");
    const TDataPageFormat format{layout_->PageSize, layout_->RowCountOffset, RowCountSize() + 1};
    const std::size_t count = CheckRowTable(p, format, look, kept);
    if (count == RowTableDoesNotFit)
      Fail("is damaged: page " + std::to_string(page) + " of " + table.What() +
           " has damaged rows");
    return count;
  }

 private:
  // The user tables of the catalog table (always on page 2). libmdb's own
  // catalog reader also parses every object's property blob and can loop
  // forever on a damaged one; the tables need none of that.
  void ReadCatalog() {
    MdbCatalogEntry catalog{};
    catalog.mdb = handle_.get();
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = 2;
    std::snprintf(catalog.object_name, sizeof catalog.object_name, "%s", "MSysObjects");
    TTable table(*this, catalog, "the catalog");
    const int id = table.FindColumn("Id");
    const int name = table.FindColumn("Name");
    const int type = table.FindColumn("Type");
    const int flags = table.FindColumn("Flags");
    if (id < 0 || name < 0 || type < 0 || flags < 0) Fail("is damaged: the catalog is unreadable");
    const std::string what = "the catalog";
    ForEachRow(table, [&] {
      TAccessValue objectType = Value(table, type, what);
      TAccessValue objectFlags = Value(table, flags, what);
      if (objectType.Kind != TAccessValue::TKind::Integer ||
          (objectType.Integer & 0x7F) != MDB_TABLE || (objectFlags.Integer & 0x80000002) != 0)
        return;
      auto entry = std::make_unique<MdbCatalogEntry>();
      entry->mdb = handle_.get();
      entry->object_type = MDB_TABLE;
      entry->table_pg = static_cast<unsigned long>(Value(table, id, what).Integer & 0x00FFFFFF);
      std::snprintf(entry->object_name, sizeof entry->object_name, "%s",
                    Value(table, name, what).Text.c_str());
      tables_.push_back(std::move(entry));
    });
  }

  // libmdb opened on the first page, then given the stream of checked pages.
  void OpenHandle() {
    file_->ReadPage(0, scratch_.data());
    handle_.reset(mdb_open_buffer(scratch_.data(), scratch_.size(), MDB_NOFLAGS));
    if (handle_ == nullptr) Fail("cannot be opened as an Access database");
    FILE* stream = checked_.OpenStream();
    if (stream == nullptr) Fail("cannot be opened as an Access database");
    std::fclose(handle_->f->stream);
    handle_->f->stream = stream;
  }

  std::size_t PageCount() const { return file_->PageCount(); }
  // A page libmdb reads while it opens the table at hand, kept as checked.
  const unsigned char* CheckedPage(std::size_t page) const { return checked_.Page(page, *file_); }
  // A page looked at here only; valid until the next ScratchPage.
  const unsigned char* ScratchPage(std::size_t page) const {
    file_->ReadPage(page, scratch_.data());
    return scratch_.data();
  }

  // A table definition as one block: the first page whole, then the
  // continuation pages without their 8-byte headers, as libmdb joins them.
  std::vector<unsigned char> DefinitionBytes(std::size_t page, const std::string& what) const {
    const std::size_t size = layout_->PageSize;
    const unsigned char* first = CheckedPage(page);
    std::vector<unsigned char> def(first, first + size);
    std::set<std::size_t> seen{page};
    for (std::size_t next = Get32(first + 4); next != 0;) {
      if (next >= PageCount()) Fail("is damaged: the definition of " + what + " is broken");
      const unsigned char* p = CheckedPage(next);
      if (p[0] != 0x02 || !seen.insert(next).second)
        Fail("is damaged: the definition of " + what + " is broken");
      def.insert(def.end(), p + 8, p + size);
      next = Get32(p + 4);
    }
    return def;
  }

  // The row that holds a page usage map, as [start, end) on its page; the
  // map has been checked by CheckUsageMap.
  std::pair<std::size_t, std::size_t> MapRow(std::uint32_t pageRow) const {
    const TJetLayout& l = *layout_;
    const unsigned char* p = CheckedPage(pageRow >> 8);
    const unsigned row = pageRow & 0xFF;
    const std::size_t start = Get16(p + l.RowCountOffset + 2 + 2 * row) & RowOffsetMask;
    const std::size_t end =
        row == 0 ? l.PageSize : Get16(p + l.RowCountOffset + 2 * row) & RowOffsetMask;
    return {start, end};
  }

  // The pages a usage map marks, in the order libmdb visits them: a map of
  // type 0 holds a first page number and a bitmap of the pages from there on;
  // one of type 1 holds the numbers of map pages, each a bitmap of its share
  // of the file. Page 0, the file header, ends libmdb's walk and is left out.
  std::vector<std::size_t> MappedPages(std::uint32_t pageRow, const std::string& what) const {
    const TJetLayout& l = *layout_;
    const unsigned char* p = CheckedPage(pageRow >> 8);
    const auto [start, end] = MapRow(pageRow);
    std::vector<std::size_t> pages;
    auto addMarked = [&](const unsigned char* bitmap, std::size_t bytes, std::size_t first) {
      for (std::size_t bit = 0; bit < bytes * 8; ++bit) {
        if ((bitmap[bit / 8] & (1u << (bit % 8))) == 0 || first + bit == 0) continue;
        if (first + bit >= PageCount())
          Fail("is damaged: the page map of " + what + " names a page beyond the end");
        pages.push_back(first + bit);
      }
    };
    if (p[start] == 0) {
      addMarked(p + start + 5, end - start - 5, Get32(p + start + 1));
      return pages;
    }
    const std::size_t pagesPerMapPage = (l.PageSize - 4) * 8;
    for (std::size_t k = 0; start + 1 + 4 * k + 4 <= end; ++k)
      if (std::uint32_t mapPage = Get32(p + start + 1 + 4 * k); mapPage != 0)
        addMarked(ScratchPage(mapPage) + 4, l.PageSize - 4, k * pagesPerMapPage);
    return pages;
  }

  // The size of the column count that opens a row.
  std::size_t RowCountSize() const { return JetVersion() == 3 ? 1 : 2; }

  // Where a row of the current page lies, [start, end), as its row table says.
  std::pair<std::size_t, std::size_t> RowBounds(unsigned row) const {
    const TJetLayout& l = *layout_;
    const unsigned char* p = page_;
    const std::size_t start = Get16(p + l.RowCountOffset + 2 + 2 * row) & RowOffsetMask;
    const std::size_t end =
        row == 0 ? l.PageSize : Get16(p + l.RowCountOffset + 2 * row) & RowOffsetMask;
    return {start, end};
  }

  // The entry of a row of the current page in its row table.
  unsigned RowEntry(unsigned row) const {
    return Get16(page_ + layout_->RowCountOffset + 2 + 2 * row);
  }

  // A page usage map is a row (page number << 8 | row number): the row must
  // exist, lie inside its page, and name pages of this file.
  void CheckUsageMap(std::uint32_t pageRow, const std::string& what) const {
    const TJetLayout& l = *layout_;
    std::size_t page = pageRow >> 8;
    unsigned row = pageRow & 0xFF;
    if (page == 0 || page >= PageCount())
      Fail("is damaged: the page map of " + what + " is missing");
    const unsigned char* p = CheckedPage(page);
    unsigned rows = Get16(p + l.RowCountOffset);
    std::size_t tableEnd = l.RowCountOffset + 2 + 2 * static_cast<std::size_t>(rows);
    if (row >= rows || tableEnd > l.PageSize)
      Fail("is damaged: the page map of " + what + " is missing");
    std::size_t start = Get16(p + l.RowCountOffset + 2 + 2 * row) & RowOffsetMask;
    std::size_t end = row == 0 ? l.PageSize : Get16(p + l.RowCountOffset + 2 * row) & RowOffsetMask;
    if (start < tableEnd || end > l.PageSize || start + 5 > end)
      Fail("is damaged: the page map of " + what + " is invalid");
    if (p[start] == 1) {
      for (std::size_t at = start + 1; at + 4 <= end; at += 4)
        if (Get32(p + at) >= PageCount())
          Fail("is damaged: the page map of " + what + " is invalid");
    } else if (p[start] != 0) {
      Fail("is damaged: the page map of " + what + " is invalid");
    }
  }

  enum class TRowKeys { Wanted, NotWanted, ThroughLibmdb };

  // Whether the keys of a row of the current page are asked for, read where
  // mdb_crack_row finds them: a fixed column lies at its offset after the
  // column count when the row holds that many fixed columns, and is NULL when
  // its bit in the null mask at the row's end is clear. A deleted row libmdb
  // passes over is not wanted. A row whose layout does not hold its keys
  // inside it is left to libmdb, which reads or passes over it as before.
  // What the rows of a table share: the format's size of the column counts,
  // and whether the rows hold a count of variable columns.
  struct TRowShape {
    bool Jet3;
    bool VarColumns;
  };

  TRowKeys ReadKeys(const TRowShape& shape, const std::vector<TKeyColumn>& keys,
                    unsigned row) const {
    const TJetLayout& l = *layout_;
    const unsigned char* p = page_;
    const unsigned entry = Get16(p + l.RowCountOffset + 2 + 2 * row);
    if ((entry & DeletedRowFlag) != 0) return TRowKeys::NotWanted;
    const std::size_t start = entry & RowOffsetMask;
    const std::size_t next =
        row == 0 ? l.PageSize : Get16(p + l.RowCountOffset + 2 * row) & RowOffsetMask;
    if (next > l.PageSize || start >= next) return TRowKeys::ThroughLibmdb;
    const std::size_t countSize = shape.Jet3 ? 1 : 2;
    const std::size_t size = next - start;
    if (size < countSize) return TRowKeys::ThroughLibmdb;
    const unsigned rowColumns = shape.Jet3 ? p[start] : Get16(p + start);
    const std::size_t maskSize = (rowColumns + 7) / 8;
    const std::size_t varCountSize = shape.VarColumns ? countSize : 0;
    if (countSize + varCountSize + maskSize > size) return TRowKeys::ThroughLibmdb;
    const std::size_t mask = next - maskSize;
    const unsigned rowVarColumns = varCountSize == 0 ? 0
                                   : shape.Jet3      ? p[mask - 1]
                                                     : Get16(p + mask - 2);
    if (rowVarColumns > rowColumns) return TRowKeys::ThroughLibmdb;
    const unsigned rowFixedColumns = rowColumns - rowVarColumns;
    for (const TKeyColumn& key : keys) {
      if (key.FixedRank >= rowFixedColumns) return TRowKeys::NotWanted;  // not in this row: NULL
      if (key.MaskByte >= maskSize) return TRowKeys::ThroughLibmdb;
      if ((p[mask + key.MaskByte] & key.MaskBit) == 0) return TRowKeys::NotWanted;  // NULL
      const std::size_t valueStart = start + countSize + key.Offset;
      if (valueStart + key.Size > mask) return TRowKeys::ThroughLibmdb;
      if (!key.Wanted(StoredNumber(key.Type, p + valueStart))) return TRowKeys::NotWanted;
    }
    return TRowKeys::Wanted;
  }

  // A fixed-size number as Decode reads it (see NumberSize).
  static double StoredNumber(int type, const unsigned char* p) {
    switch (type) {
      case MDB_BYTE:
        return p[0];
      case MDB_INT:
        return static_cast<std::int16_t>(Get16(p));
      case MDB_LONGINT:
        return static_cast<std::int32_t>(Get32(p));
      case MDB_MONEY:
        return static_cast<double>(static_cast<std::int64_t>(Get64(p))) / 10000.0;
      case MDB_FLOAT:
        return std::bit_cast<float>(Get32(p));
      default:  // MDB_DOUBLE, MDB_DATETIME
        return std::bit_cast<double>(Get64(p));
    }
  }

  std::string fileName_;
  TAccessFileHandle file_;
  const TJetLayout* layout_;
  mutable std::vector<unsigned char> scratch_;  // one page
  mutable TCheckedPages checked_;
  struct TCloseHandle {
    void operator()(MdbHandle* handle) const { mdb_close(handle); }
  };
  // Declared after checked_, which serves libmdb's stream, so that it goes first.
  std::unique_ptr<MdbHandle, TCloseHandle> handle_;
  std::vector<std::unique_ptr<MdbCatalogEntry>> tables_;
  // The tables read (Table); declared after the handle and the catalog
  // entries, to which their definitions refer, so that they go first.
  mutable std::vector<std::unique_ptr<TTable>> opened_;
  // Room for the characters of a text read, kept from one text to the next.
  mutable std::vector<char> textBuffer_;
  // The data pages of a table read last with one read (RunPage): runCount_
  // pages from runFirst_, in room for RunPages. The current page, checked,
  // whose rows are read, lies among them.
  static constexpr std::size_t RunPages = 8;
  mutable std::unique_ptr<unsigned char[]> run_;
  mutable std::size_t runFirst_ = 0;
  mutable std::size_t runCount_ = 0;
  mutable const unsigned char* page_ = nullptr;
};

TAccessDatabase::TAccessDatabase(const std::string& fileName)
    : TAccessDatabase(fileName, std::make_shared<const TAccessFile>(fileName)) {}

TAccessDatabase::TAccessDatabase(const std::string& fileName, TAccessFileHandle file)
    : fileName_(fileName), impl_(std::make_unique<TImpl>(fileName, std::move(file))) {}

TAccessDatabase::~TAccessDatabase() = default;

std::vector<std::string> TAccessDatabase::TableNames() const {
  std::vector<std::string> names;
  for (const auto& entry : impl_->UserTables()) names.emplace_back(entry->object_name);
  return names;
}

bool TAccessDatabase::HasTable(const std::string& table) const {
  return impl_->FindTable(table) != nullptr;
}

std::vector<TAccessColumn> TAccessDatabase::Columns(const std::string& table) const {
  const TImpl::TTable& t = impl_->Table(table);
  std::vector<TAccessColumn> columns;
  for (unsigned i = 0; i < t.ColumnCount(); ++i) {
    const MdbColumn* c = t.Column(i);
    columns.push_back({c->name, c->col_type, c->col_size});
  }
  return columns;
}

void TAccessDatabase::ScanTable(const std::string& table, const std::vector<std::string>& columns,
                                const TRowVisitor& visit) const {
  ScanTable(table, columns, TKeyFilter{}, visit);
}

void TAccessDatabase::ScanTable(const std::string& table, const std::vector<std::string>& columns,
                                const TKeyFilter& filter, const TRowVisitor& visit) const {
  const TImpl::TTable& t = impl_->Table(table);
  const std::vector<unsigned> wanted = impl_->ColumnsOf(t, table, columns);
  const std::vector<TImpl::TKeyColumn> keys = impl_->KeysOf(t, table, filter);
  const std::string what = "table \"" + table + "\"";
  std::vector<TAccessValue> values(wanted.size());
  impl_->ForEachWantedRow(t, keys, what, [&] {
    for (std::size_t i = 0; i < wanted.size(); ++i) impl_->ReadValue(values[i], t, wanted[i], what);
    visit(values);
  });
}

TAccessRows TAccessDatabase::ReadRows(const std::string& table,
                                      const std::vector<std::string>& columns,
                                      const TKeyFilter& filter) const {
  const TImpl::TTable& t = impl_->Table(table);
  const std::vector<unsigned> wanted = impl_->ColumnsOf(t, table, columns);
  const std::vector<TImpl::TKeyColumn> keys = impl_->KeysOf(t, table, filter);
  const std::string what = "table \"" + table + "\"";
  TAccessRows rows(wanted.size());
  impl_->ForEachWantedRow(t, keys, what, [&] {
    TImpl::TToRows to{rows};
    for (unsigned column : wanted) impl_->Read(t, column, what, to);
    rows.EndRow();
  });
  return rows;
}

std::vector<std::vector<TAccessValue>> TAccessDatabase::ReadTable(
    const std::string& table, const std::vector<std::string>& columns) const {
  std::vector<std::vector<TAccessValue>> rows;
  ScanTable(table, columns, [&](const std::vector<TAccessValue>& row) { rows.push_back(row); });
  return rows;
}
