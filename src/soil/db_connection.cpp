#include "soil/db_connection.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
  database_ = database;
}

void TDConnection::Open() {
  if (Connected()) return;
  if (kind_ != TDatabaseKind::Access) throw EError("InterBase databases are not supported");
  file_ = std::make_unique<TAccessDatabase>(database_);
}

const TAccessDatabase& TDConnection::File() const {
  Check(Connected(), "The connection is not open");
  return *file_;
}

std::int32_t TDField::AsInteger() const {
  std::int64_t whole = 0;
  switch (value_->Kind) {
    case TKind::Null:
      return 0;
    case TKind::Integer:
      whole = value_->Integer;
      break;
    case TKind::Real:
      if (!std::isfinite(value_->Real) || std::fabs(value_->Real) > 2147483647.0)
        throw EConvertError("Field '" + name_ + "' holds a value out of the integer range");
      whole = RoundHalfEvenInt(value_->Real);
      break;
    case TKind::Text:
      if (!TryParseInt(value_->Text, whole))
        throw EConvertError("'" + value_->Text + "' is not a valid integer value");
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
  switch (value_->Kind) {
    case TKind::Null:
      return 0.0;
    case TKind::Integer:
      return static_cast<double>(value_->Integer);
    case TKind::Real:
      return value_->Real;
    case TKind::Text:
      if (!TryParseReal(value_->Text, real))
        throw EConvertError("'" + value_->Text + "' is not a valid floating point value");
      return real;
    case TKind::Other:
      break;
  }
  throw EConvertError("Field '" + name_ + "' cannot be read as a number");
}

std::string TDField::AsString() const {
  switch (value_->Kind) {
    case TKind::Integer:
      return std::to_string(value_->Integer);
    case TKind::Real:
      return FloatToStrF(value_->Real, TFloatFormat::General, 15, 0);
    case TKind::Text:
      return value_->Text;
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
  const double wanted = filtered ? static_cast<double>(Parameter(Read.FilterParameter)) : 0.0;

  std::map<double, int> joinCounts;
  if (joined)
    db.ScanTable(Read.JoinTable, {Read.JoinField}, [&](const std::vector<TAccessValue>& row) {
      double key = 0;
      if (NumberOf(row[0], key)) ++joinCounts[key];
    });

  db.ScanTable(Read.Table, columns, [&](const std::vector<TAccessValue>& row) {
    double key = 0;
    if (filtered && !(NumberOf(row[filter], key) && key == wanted)) return;
    int copies = 1;
    if (joined) {
      auto match = NumberOf(row[join], key) ? joinCounts.find(key) : joinCounts.end();
      copies = match == joinCounts.end() ? 0 : match->second;
    }
    for (int i = 0; i < copies; ++i) rows_.push_back(row);
  });
  if (ordered)
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const auto& a, const auto& b) { return Before(a[order], b[order]); });
  active_ = true;
  current_ = 0;
}

void TDQuery::Close() {
  Reset();
  InUse = false;
}

void TDQuery::Reset() {
  rows_.clear();
  fieldNames_.clear();
  current_ = 0;
  active_ = false;
}

TDField TDQuery::FieldByName(const std::string& name) const {
  Check(!Eof(), "No current record");
  for (std::size_t i = 0; i < fieldNames_.size(); ++i)
    if (SameText(fieldNames_[i], name)) return TDField(fieldNames_[i], rows_[current_][i]);
  throw EError("Field '" + name + "' not found");
}

std::int64_t TDQuery::Parameter(const std::string& name) const {
  auto found = params_.find(name);
  if (found == params_.end()) throw EError("Parameter '" + name + "' not found");
  return found->second;
}
