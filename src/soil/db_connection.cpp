#include "soil/db_connection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "platform/numbers.h"
#include "platform/text.h"

namespace {

using TKind = TAccessValue::TKind;

// The value as a number, for comparing keys; false for NULL and non-numbers.
bool NumberOf(const TAccessValue& value, double& number) {
  if (value.Kind == TKind::Integer) {
    number = static_cast<double>(value.Integer);
    return true;
  }
  if (value.Kind == TKind::Real) {
    number = value.Real;
    return true;
  }
  return false;
}

// Ascending order as Access sorts: NULL first, then numbers, then texts.
bool Before(const TAccessValue& a, const TAccessValue& b) {
  auto rank = [](const TAccessValue& v) {
    return v.Kind == TKind::Null ? 0 : v.Kind == TKind::Text ? 2 : v.Kind == TKind::Other ? 3 : 1;
  };
  if (rank(a) != rank(b)) return rank(a) < rank(b);
  double x = 0;
  double y = 0;
  if (NumberOf(a, x) && NumberOf(b, y)) return x < y;
  if (a.Kind == TKind::Text) return UpperCase(a.Text) < UpperCase(b.Text);
  return false;
}

// The keys equal to a parameter's values: a key equals a value only when it
// is that whole number, so a value no double holds exactly matches no key.
// With `only`, just the values among those.
std::vector<double> WantedKeys(const std::set<std::int64_t>& values, const std::set<double>* only) {
  std::vector<double> keys;
  for (std::int64_t value : values) {
    const auto key = static_cast<double>(value);
    if (std::fabs(key) < 9.0e18 && static_cast<std::int64_t>(key) == value &&
        (only == nullptr || only->count(key) != 0))
      keys.push_back(key);
  }
  return keys;
}

std::size_t IndexOfName(std::vector<std::string>& names, const std::string& name) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return i;
  names.push_back(name);
  return names.size() - 1;
}

}  // namespace

std::string DatabaseKindName(TDatabaseKind kind) {
  return kind == TDatabaseKind::Access ? "Access" : "InterBase";
}

void TDConnection::SetKind(TDatabaseKind kind) {
  Check(!Connected(), "The database kind cannot change while connected");
  kind_ = kind;
}

void TDConnection::SetDatabase(const std::string& database) {
  Check(!Connected(), "The database cannot change while connected");
  if (database != database_) {
    file_.reset();
    accessFile_.reset();
  }
  database_ = database;
}

void TDConnection::Open() {
  if (Connected()) return;
  if (kind_ != TDatabaseKind::Access) throw EError("InterBase databases are not supported");
  TAccessFileHandle accessFile = OpenFile();
  if (file_ == nullptr) {
    file_ = std::make_unique<TAccessDatabase>(database_, std::move(accessFile));
    ++fileOpens_;
  }
  connected_ = true;
}

TAccessFileHandle TDConnection::OpenFile() {
  namespace fs = std::filesystem;
  std::error_code sizeError, timeError;
  const std::uintmax_t size = fs::file_size(database_, sizeError);
  const fs::file_time_type time = fs::last_write_time(database_, timeError);
  const bool unchanged = !sizeError && !timeError && size == fileSize_ && time == fileTime_;
  if (accessFile_ != nullptr && unchanged) return accessFile_;
  file_.reset();  // the database on the old file goes with it
  accessFile_.reset();
  accessFile_ = std::make_shared<const TAccessFile>(database_);
  ++fileReads_;
  fileSize_ = size;
  fileTime_ = time;
  return accessFile_;
}

void TDConnection::Release() {
  Close();
  file_.reset();
  accessFile_.reset();
}

const TAccessDatabase& TDConnection::File() const {
  Check(Connected(), "The connection is not open");
  return *file_;
}

std::int32_t TDField::AsInteger() const {
  std::int64_t whole = 0;
  switch (value_.Kind) {
    case TKind::Null:
      return 0;
    case TKind::Integer:
      whole = value_.Integer;
      break;
    case TKind::Real:
      if (!std::isfinite(value_.Real) || std::fabs(value_.Real) > 2147483647.0)
        throw EConvertError("Field '" + name_ + "' holds a value out of the integer range");
      whole = RoundHalfEvenInt(value_.Real);
      break;
    case TKind::Text:
      if (!TryParseInt(value_.Text, whole))
        throw EConvertError("'" + value_.Text + "' is not a valid integer value");
      break;
    case TKind::Other:
      throw EConvertError("Field '" + name_ + "' cannot be read as an integer");
  }
  if (whole < std::numeric_limits<std::int32_t>::min() ||
      whole > std::numeric_limits<std::int32_t>::max())
    throw EConvertError("Field '" + name_ + "' holds a value out of the integer range");
  return static_cast<std::int32_t>(whole);
}

double TDField::AsFloat() const {
  double real = 0.0;
  switch (value_.Kind) {
    case TKind::Null:
      return 0.0;
    case TKind::Integer:
      return static_cast<double>(value_.Integer);
    case TKind::Real:
      return value_.Real;
    case TKind::Text:
      if (!TryParseReal(value_.Text, real))
        throw EConvertError("'" + value_.Text + "' is not a valid floating point value");
      return real;
    case TKind::Other:
      break;
  }
  throw EConvertError("Field '" + name_ + "' cannot be read as a number");
}

std::string TDField::AsString() const {
  switch (value_.Kind) {
    case TKind::Integer:
      return std::to_string(value_.Integer);
    case TKind::Real:
      return FloatToStrF(value_.Real, TFloatFormat::General, 15, 0);
    case TKind::Text:
      return value_.Text;
    default:
      return "";
  }
}

void TDQuery::Open() {
  Reset();
  const TAccessDatabase& db = connection_->File();
  std::vector<std::string> columns = Read.Fields;
  if (columns.empty())
    for (const auto& c : db.Columns(Read.Table)) columns.push_back(c.Name);
  fieldNames_ = columns;
  const bool filtered = !Read.FilterField.empty();
  const bool joined = !Read.JoinTable.empty();
  const bool ordered = !Read.OrderField.empty();
  const std::size_t filter = filtered ? IndexOfName(columns, Read.FilterField) : 0;
  const std::size_t join = joined ? IndexOfName(columns, Read.JoinField) : 0;
  const std::size_t order = ordered ? IndexOfName(columns, Read.OrderField) : 0;
  const std::set<std::int64_t> noValues;
  const std::set<std::int64_t>& wanted = filtered ? Parameter(Read.FilterParameter) : noValues;

  // The keys JoinTable holds, each once (NaN equals no key); when one column
  // both filters and joins, only those of the keys asked for.
  const bool oneKey = filtered && joined && join == filter;
  std::set<double> joinKeys;
  if (joined) {
    TAccessDatabase::TKeyFilter asked;
    if (oneKey) asked.push_back({Read.JoinField, WantedKeys(wanted, nullptr)});
    const TAccessRows joinRows = db.ReadRows(Read.JoinTable, {Read.JoinField}, asked);
    for (std::size_t row = 0; row < joinRows.RowCount(); ++row) {
      double key = 0;
      if (NumberOf(joinRows.Value(joinRows.Cell(row, 0)), key) && !std::isnan(key))
        joinKeys.insert(key);
    }
  }

  // The reader reads the key columns of a row first and the rest only for
  // the rows asked for here; a column that both filters and joins is asked
  // for the keys that pass both.
  TAccessDatabase::TKeyFilter keys;
  if (filtered) keys.push_back({columns[filter], WantedKeys(wanted, oneKey ? &joinKeys : nullptr)});
  if (joined && !oneKey) keys.push_back({columns[join], {joinKeys.begin(), joinKeys.end()}});
  rows_ = db.ReadRows(Read.Table, columns, keys);
  order_.resize(rows_.RowCount());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  if (ordered) Order(order);
  active_ = true;
  current_ = 0;
}

// Sorts the rows by one field, stably. Rows stored in their order (as a
// table of materials usually is) stay as they are after one look at each,
// with no copy of their keys; not with a NaN among the keys, which orders no
// two keys consistently, so that only the sort can say where the rows go.
void TDQuery::Order(std::size_t field) {
  const std::size_t rows = order_.size();
  auto keyOf = [&](std::size_t row) -> const TCell& { return rows_.Cell(row, field); };
  bool inOrder = true;
  const TCell* previous = nullptr;
  for (std::size_t row = 0; row < rows && inOrder; ++row) {
    const TCell& key = keyOf(row);
    inOrder = !(key.Kind == TKind::Real && std::isnan(key.Real)) &&
              (previous == nullptr || !Precedes(key, *previous));
    previous = &key;
  }
  if (inOrder) return;
  std::vector<TCell> keys(rows);
  for (std::size_t row = 0; row < rows; ++row) keys[row] = keyOf(row);
  std::stable_sort(order_.begin(), order_.end(),
                   [&](std::size_t a, std::size_t b) { return Precedes(keys[a], keys[b]); });
}

// The values of numbers and NULLs are compared as kept; a text is taken out
// only when compared with a text.
bool TDQuery::Precedes(const TCell& x, const TCell& y) const {
  if (x.Kind == TKind::Integer && y.Kind == TKind::Integer)  // as Before compares them
    return static_cast<double>(x.Integer) < static_cast<double>(y.Integer);
  if (x.Kind == TKind::Real && y.Kind == TKind::Real) return x.Real < y.Real;
  if (x.Kind == TKind::Null || y.Kind == TKind::Null)
    return x.Kind == TKind::Null && y.Kind != TKind::Null;
  return Before(rows_.Value(x), rows_.Value(y));
}

void TDQuery::Close() {
  Reset();
  InUse = false;
}

void TDQuery::Reset() {
  rows_ = TAccessRows();
  order_.clear();
  fieldNames_.clear();
  current_ = 0;
  active_ = false;
}

TDField TDQuery::FieldByName(const std::string& name) const {
  if (Eof()) Check(false, "No current record");  // the message is made only when it fails
  return Field(FieldIndex(name));
}

std::size_t TDQuery::FieldIndex(const std::string& name) const {
  for (std::size_t i = 0; i < fieldNames_.size(); ++i)
    if (SameText(fieldNames_[i], name)) return i;
  throw EError("Field '" + name + "' not found");
}

TDField TDQuery::Field(std::size_t index) const {
  const TCell& cell = CurrentCell(index);  // checks the index before the name is taken
  return TDField(fieldNames_[index], rows_.Value(cell));
}

const std::set<std::int64_t>& TDQuery::Parameter(const std::string& name) const {
  auto found = params_.find(name);
  if (found == params_.end()) throw EError("Parameter '" + name + "' not found");
  return found->second;
}
