// The named-parameter registry: definitions, their lookup, formats and lines.
#include "core/parameters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace {

// The step in which the reported capacity grows: a registry of 23 definitions reports 30, whether
// it was filled through Append or through AddEach.
constexpr int kCapacityStep = 10;

std::string RemoveChar(std::string text, char c) {
  std::erase(text, c);
  return text;
}

std::string PrecisionMessage(const char* which, std::string_view name) {
  return std::string("Precision of ") + which + " value of parameter " + std::string(name) +
         " is too high";
}

// The real value of a bound or default text ('.' as separator, exponent allowed).
double RealOf(std::string_view text) {
  double value = 0.0;
  if (!TryParseReal(text, value)) throw EParameterError("Invalid floating point value");
  return value;
}

}  // namespace

// Slot 0 takes the Dutch text, and each of the four other slots takes the English one.
TSL MakeTSL(const std::string& dutch, const std::string& english) {
  return {dutch, english, english, english, english};
}

TSL MakeTSL(const std::string& english) {
  return MakeTSL(english, english);
}

int TParameterSetInfoType::IndexOfValue(std::int32_t value) const {
  for (std::size_t i = 0; i < Items.size(); ++i)
    if (Items[i].Value == value) return static_cast<int>(i);
  return -1;
}

std::string ParameterNotFoundMessage(std::string_view name) {
  // Single quotes in the name are doubled, so it's appears as 'it''s'.
  return "Parameter name '" + ReplaceText(name, "'", "''") + "' not found";
}

TDParameters::TDParameters() {
  // Going through ClearDefinitions makes a new registry start in the same state as a cleared one.
  ClearDefinitions();
}

void TDParameters::Clear() {
  ClearDefinitions();
}

void TDParameters::ClearDefinitions() {
  // Pointers to table rows are dropped, but the rows themselves belong to their tables.
  // Definitions, texts and set information the registry made itself are destroyed here, so views
  // into them taken before a clear no longer hold.
  parameters_.clear();
  positions_.clear();
  ownDefinitions_.clear();
  ownTexts_.clear();
  ownInfos_.clear();
  capacity_ = kCapacityStep;
  // After a clear, captions keep their '&' again (see GetCaptionClean).
  keepAmpersand_ = true;
}

const TParameterData& TDParameters::Parameter(int index) const {
  Check(index >= 0, [&] { return "Index too small: " + std::to_string(index); });
  Check(index < Count(), [&] { return "Index too large: " + std::to_string(index); });
  return *parameters_[static_cast<std::size_t>(index)];
}

// Only storage is reserved; capacity_, the reported capacity, is left as it is.
void TDParameters::Reserve(int more) {
  if (more <= 0) return;
  std::size_t wanted = parameters_.size() + static_cast<std::size_t>(more);
  parameters_.reserve(wanted);
  positions_.reserve(wanted);
}

namespace {

bool NameBefore(const auto& position, std::string_view name) {
  return position.Name < name;
}

}  // namespace

// Binary search over positions_, which is kept sorted by exact, case-sensitive name. The result is
// an index into parameters_, whose order is insertion order, or -1.
int TDParameters::FindParameter(std::string_view name) const {
  if (name.empty()) throw EParameterError("Empty search string");
  auto found = std::lower_bound(positions_.begin(), positions_.end(), name, NameBefore<TPosition>);
  return found != positions_.end() && found->Name == name ? found->Index : -1;
}

const TParameterData* TDParameters::FindDefinition(std::string_view name) const {
  int index = FindParameter(name);
  return index < 0 ? nullptr : parameters_[static_cast<std::size_t>(index)];
}

const TParameterData& TDParameters::Definition(std::string_view name) const {
  const TParameterData* data = FindDefinition(name);
  if (data == nullptr) throw EParameterError(ParameterNotFoundMessage(name));
  return *data;
}

const TParameterData& TDParameters::TrimmedDefinition(std::string_view name) const {
  std::string_view trimmed = TrimmedView(name);
  // A name of spaces only fails the assertion; otherwise " Foo " finds "Foo".
  Check(!trimmed.empty(), "Assertion failure");
  return Definition(trimmed);
}

// Copy-on-write: a definition the registry already owns is changed in place. A table row is copied
// into ownDefinitions_ and its slot in parameters_ is repointed at the copy. positions_ needs no
// change, because the copy's Name views the same text.
TParameterData& TDParameters::ChangedDefinition(std::string_view name) {
  std::string_view trimmed = TrimmedView(name);
  const TParameterData& data = TrimmedDefinition(name);
  for (TParameterData& own : ownDefinitions_)
    if (&own == &data) return own;
  // A table's row stays as it is; the registry changes a copy of its own.
  TParameterData& copy = ownDefinitions_.emplace_front(data);
  // emplace_front leaves earlier copies where they are, so the pointers to them in parameters_
  // stay valid.
  parameters_[static_cast<std::size_t>(FindParameter(trimmed))] = &copy;
  return copy;
}

std::string_view TDParameters::Keep(std::string_view text) {
  // Empty text needs no storage. Any other text is copied into ownTexts_ and lives until the next
  // clear.
  if (text.empty()) return {};
  return ownTexts_.emplace_front(text);
}

TCaption TDParameters::Keep(const TSL& caption) {
  std::string_view dutch = Keep(caption[0]);
  // When the English text equals the Dutch one, the stored Dutch text is shared instead of being
  // stored twice.
  return {dutch, caption[1] == caption[0] ? dutch : Keep(caption[1])};
}

// Definitions.

void TDParameters::Append(const TParameterData* data) {
  // positions_ stays sorted: the new name goes in at its lower bound, and an exact match at that
  // place is a duplicate.
  auto place =
      std::lower_bound(positions_.begin(), positions_.end(), data->Name, NameBefore<TPosition>);
  if (place != positions_.end() && place->Name == data->Name)
    throw EParameterError("Parameter already exists");
  // The reported capacity grows in steps of ten; the storage itself grows the
  // vector's own way.
  if (Count() == capacity_) {
    while (capacity_ <= Count()) capacity_ += kCapacityStep;
  }
  // Adding "B" and then "A" gives parameters_ [B, A] and positions_ [{A, 1}, {B, 0}].
  positions_.insert(place, {data->Name, Count()});
  parameters_.push_back(data);
}

namespace {

const TParameterData& RowOf(const TParameterData& row) {
  return row;
}
const TParameterData& RowOf(const TParameterData* row) {
  return *row;
}

}  // namespace

void TDParameters::AddRows(std::span<const TParameterData> rows) {
  // Rows are referred to, not copied: each pointer points into the caller's span, which must
  // outlive the registry.
  AddEach(rows);
}

void TDParameters::AddRows(std::span<const TParameterData* const> rows) {
  AddEach(rows);
}

// All new positions are merged into a copy of positions_, sorted once and checked for equal
// neighbours. Only after that check are positions_ and parameters_ replaced, so a duplicate,
// whether against old or new names, leaves the registry as it was. With 3 definitions present and
// rows [X, Y], X gets index 3 and Y index 4, matching the order in which they are pushed.
template <class TRows>
void TDParameters::AddEach(const TRows& rows) {
  // Sorted once as a whole, with the duplicate check on the neighbours, so a
  // table of hundreds of rows costs no moving of the ones placed before.
  std::vector<TPosition> positions = positions_;
  positions.reserve(positions.size() + rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    positions.push_back({RowOf(rows[i]).Name, Count() + static_cast<int>(i)});
  std::sort(positions.begin(), positions.end(),
            [](const TPosition& a, const TPosition& b) { return a.Name < b.Name; });
  auto same = [](const TPosition& a, const TPosition& b) { return a.Name == b.Name; };
  if (std::adjacent_find(positions.begin(), positions.end(), same) != positions.end())
    throw EParameterError("Parameter already exists");
  positions_ = std::move(positions);
  parameters_.reserve(parameters_.size() + rows.size());
  for (const auto& row : rows) parameters_.push_back(&RowOf(row));
  while (capacity_ < Count()) capacity_ += kCapacityStep;
}

// Fills an empty registry from rows whose name order is given: placesByName lists the row indexes
// from the smallest name up. Rows [B, A, C] need places [1, 0, 2].
void TDParameters::AddRows(std::span<const TParameterData* const> rows,
                           std::span<const std::uint16_t> placesByName) {
  Check(Count() == 0 && placesByName.size() == rows.size(), "Assertion failure");
  positions_.reserve(rows.size());
  for (std::uint16_t place : placesByName) {
    const std::string_view name = rows[place]->Name;
    // Each name must be strictly greater than the one before it: an equal name is a duplicate, and
    // a smaller one means a wrong order. Either way positions_ is emptied, and parameters_ has not
    // been filled yet, so the registry stays empty.
    if (!positions_.empty() && !(positions_.back().Name < name)) {
      const bool duplicate = positions_.back().Name == name;
      positions_.clear();
      if (duplicate) throw EParameterError("Parameter already exists");
      throw EAssertionFailed("Assertion failure");  // the places are not in name order
    }
    positions_.push_back({name, static_cast<int>(place)});
  }
  parameters_.assign(rows.begin(), rows.end());
  while (capacity_ < Count()) capacity_ += kCapacityStep;
}

void TDParameters::AddParameter(const std::string& name, const std::string& minimum,
                                const std::string& maximum, const std::string& defaultValue,
                                const std::string& format, std::uint8_t flag,
                                std::unique_ptr<const TParameterInfo> setInfo) {
  // A blank format fails the assertion; a blank name is reported as a name that was not found.
  Check(!TrimmedView(format).empty(), "Assertion failure");
  if (TrimmedView(name).empty()) throw EParameterError(ParameterNotFoundMessage(name));
  if (FindParameter(name) >= 0) throw EParameterError("Parameter already exists");
  TParameterData data;
  data.Name = Keep(name);
  data.Minimum = Keep(minimum);
  data.Maximum = Keep(maximum);
  data.Default = Keep(defaultValue);
  data.Format = Keep(format);
  // An unparsable format leaves ParsedFormat empty. Validate then parses the text again and
  // throws, and the definition is taken back.
  data.ParsedFormat = FormatOf(data.Format);
  data.Flag = flag;
  data.SetInfo = setInfo.get();
  // The registry takes ownership of set information only when some is given; data.SetInfo points
  // into it.
  if (setInfo) ownInfos_.push_front(std::move(setInfo));
  Append(&ownDefinitions_.emplace_front(data));
  try {
    Validate(name);
  } catch (...) {
    // A rejected definition does not stay behind.
    parameters_.pop_back();
    // After the pop, Count() equals the rejected definition's index. With 4 definitions before the
    // call, the new one had index 4, so the position with Index 4 is the one erased.
    positions_.erase(std::find_if(positions_.begin(), positions_.end(),
                                  [&](const TPosition& p) { return p.Index == Count(); }));
    throw;
  }
}

void TDParameters::AddNumber(const std::string& name, const std::string& minimum,
                             const std::string& maximum, const std::string& defaultValue,
                             const std::string& format) {
  AddParameter(name, minimum, maximum, defaultValue, format, 0, nullptr);
}

void TDParameters::AddPlain(const std::string& name, const std::string& defaultValue,
                            const std::string& format) {
  AddParameter(name, "", "", defaultValue, format, 0, nullptr);
}

void TDParameters::AddSet(const std::string& name, const std::string& defaultValue,
                          const std::string& format,
                          std::unique_ptr<const TParameterInfo> setInfo) {
  AddParameter(name, "", "", defaultValue, format, 0, std::move(setInfo));
}

void TDParameters::AddDistribution(const std::string& name, const std::string& defaultValue) {
  // Each distribution definition gets its own copy of kDistributionSet, owned by the registry,
  // whereas parameter_rows::Distribution points at the shared set.
  AddSet(name, defaultValue, "t", std::make_unique<TParameterSetInfoType>(kDistributionSet));
}

// Validation.

void TDParameters::Validate(std::string_view name) const {
  // Only fixed-point definitions have their bounds and default checked here. Integer, exponent,
  // general, text and boolean formats pass unchecked.
  switch (GetKind(name)) {
    case TParameterKind::Fixed:
      ValidateNumber(name);
      break;
    case TParameterKind::Enumeration:
      ValidateSet(name);
      break;
    default:
      break;
  }
}

void TDParameters::ValidateEach() const {
  // Stops at the first definition that fails, going in insertion order.
  for (const TParameterData* data : parameters_) Validate(data->Name);
}

void TDParameters::ValidateNumber(std::string_view name) const {
  const TParameterData& data = Definition(name);
  // All three texts must read as reals, or "Invalid floating point value" is thrown.
  double minimum = RealOf(data.Minimum);
  double maximum = RealOf(data.Maximum);
  double defaultValue = RealOf(data.Default);
  // With 2 decimals, step is 0.01 and eps is 0.00001. A default up to eps outside the bounds still
  // passes. A value with a fraction of 0.005, which is below step - eps, is reported as too
  // precise.
  double step = std::pow(10.0, -RowFormat(data).Decimals);
  double eps = step / 1000.0;
  if (minimum - eps > defaultValue || defaultValue > maximum + eps)
    throw EParameters("Default value of parameter " + std::string(name) + " is out of range");
  auto checkPrecision = [&](double value, const char* which) {
    double integral = 0.0;
    double fraction = std::fabs(std::modf(value, &integral));
    if (fraction > 0.0 && fraction < step - eps) throw EParameters(PrecisionMessage(which, name));
  };
  checkPrecision(minimum, "minimum");
  checkPrecision(maximum, "maximum");
  checkPrecision(defaultValue, "default");
}

void TDParameters::ValidateSet(std::string_view /*name*/) const {}

// Texts and numbers of a definition.

std::string TDParameters::GetMinimumText(std::string_view name) const {
  return std::string(Definition(name).Minimum);
}

std::string TDParameters::GetMaximumText(std::string_view name) const {
  return std::string(Definition(name).Maximum);
}

std::string TDParameters::GetDefaultText(std::string_view name) const {
  return std::string(Definition(name).Default);
}

std::string TDParameters::GetFormat(std::string_view name) const {
  return std::string(Definition(name).Format);
}

int TDParameters::GetMinimumInt(std::string_view name) const {
  return ParseInt(Definition(name).Minimum);
}

int TDParameters::GetMaximumInt(std::string_view name) const {
  return ParseInt(Definition(name).Maximum);
}

int TDParameters::DefaultIntOf(const TParameterData& row) {
  // These two take a row rather than a name, so a caller that already holds the row skips the
  // lookup.
  return ParseInt(row.Default);
}

double TDParameters::DefaultFloatOf(const TParameterData& row) {
  return RealOf(row.Default);
}

int TDParameters::GetDefaultInt(std::string_view name) const {
  return DefaultIntOf(Definition(name));
}

bool TDParameters::GetDefaultBool(std::string_view name) const {
  return GetDefaultInt(name) != 0;
}

double TDParameters::GetMinimumFloat(std::string_view name) const {
  return RealOf(Definition(name).Minimum);
}

double TDParameters::GetMaximumFloat(std::string_view name) const {
  return RealOf(Definition(name).Maximum);
}

double TDParameters::GetDefaultFloat(std::string_view name) const {
  return DefaultFloatOf(Definition(name));
}

// Formats.

TParameterFormat TDParameters::ParseFormat(std::string_view format) {
  const std::optional<TParameterFormat> parsed = FormatOf(format);
  if (!parsed) throw EParameterError("Illegal character in FormatString");
  return *parsed;
}

TParameterFormat TDParameters::RowFormat(const TParameterData& data) {
  // A row whose format was parsed when the row was made uses that result. A row without one has
  // its format text parsed on each call, which throws for an illegal format.
  return data.ParsedFormat ? *data.ParsedFormat : ParseFormat(data.Format);
}

TParameterKind TDParameters::GetKind(std::string_view name) const {
  return RowFormat(Definition(name)).Kind;
}

int TDParameters::GetWidth(std::string_view name) const {
  return RowFormat(Definition(name)).Width;
}

int TDParameters::GetDecimals(std::string_view name) const {
  return RowFormat(Definition(name)).Decimals;
}

int TDParameters::GetDisplayLength(std::string_view name) const {
  TParameterFormat format = RowFormat(Definition(name));
  switch (format.Kind) {
    case TParameterKind::Fixed:
      // For a fixed format, width 6 with 2 decimals gives 9; an exponent format adds 3 instead of
      // 1.
      return format.Width + format.Decimals + 1;
    case TParameterKind::Exponent:
      return format.Width + format.Decimals + 3;
    default:
      return format.Width;
  }
}

std::string TDParameters::FormatNumber(const TParameterFormat& format, double value) {
  switch (format.Kind) {
    case TParameterKind::Integer:
      return std::to_string(RoundHalfEvenInt(value));
    case TParameterKind::Fixed:
      return FloatToStrF(value, TFloatFormat::Fixed, format.Width, format.Decimals);
    case TParameterKind::Exponent:
      return FloatToStrF(value, TFloatFormat::Exponent, format.Width, format.Decimals);
    case TParameterKind::General:
      return FloatToStrF(value, TFloatFormat::General, format.Width, format.Decimals);
    default:
      // Boolean, text and enumeration formats give "NAN" here; WriteValue handles those kinds
      // itself.
      return "NAN";
  }
}

std::string TDParameters::FormatValue(std::string_view name, double value) const {
  return FormatNumber(RowFormat(Definition(name)), value);
}

std::string TDParameters::FormatValueDot(std::string_view name, double value) const {
  // Gives the same text as FormatValue, since both go through FormatNumber.
  return FormatNumber(RowFormat(Definition(name)), value);
}

// Captions.

std::string TDParameters::GetCaption(std::string_view name, int language) const {
  const TParameterData& data = TrimmedDefinition(name);
  if (!data.HasCaptions) return "N??" + std::string(name) + "??";
  // There is no language repository: a key stands for its own text.
  if (!data.LabelKey.empty()) return std::string(data.LabelKey);
  Check(language >= 0 && language < static_cast<int>(TCaption::Languages), "Assertion failure");
  return std::string(data.Label[static_cast<std::size_t>(language)]);
}

std::string TDParameters::GetCaptionClean(std::string_view name, int language) const {
  // '@' is always removed, and '&' only when keepAmpersand_ is false; GetCaptionPlain removes '&'
  // in either case.
  std::string caption = RemoveChar(GetCaption(name, language), '@');
  return keepAmpersand_ ? caption : RemoveChar(caption, '&');
}

std::string TDParameters::GetCaptionPlain(std::string_view name, int language) const {
  return RemoveChar(GetCaptionClean(name, language), '&');
}

std::string TDParameters::GetHint(std::string_view name, int language) const {
  const TParameterData& data = TrimmedDefinition(name);
  // Unlike GetCaption, this fails for a definition without captions instead of giving a
  // placeholder.
  Check(data.HasCaptions, "Assertion failure");
  if (!data.HintKey.empty()) return RemoveChar(std::string(data.HintKey), '@');
  Check(language >= 0 && language < static_cast<int>(TCaption::Languages), "Assertion failure");
  return RemoveChar(std::string(data.Hint[static_cast<std::size_t>(language)]), '@');
}

void TDParameters::SetCaptions(std::string_view name, const TSL& label, const TSL& unit,
                               const TSL& hint) {
  // Goes through ChangedDefinition, so a table row is never written to. The texts are kept by the
  // registry, so the caller's strings need not outlive the call.
  TParameterData& data = ChangedDefinition(name);
  data.Label = Keep(label);
  data.Unit = Keep(unit);
  data.Hint = Keep(hint);
  data.HasCaptions = true;
}

void TDParameters::SetLabel(std::string_view name, const TSL& label) {
  TParameterData& data = ChangedDefinition(name);
  data.Label = Keep(label);
  data.HasCaptions = true;
}

void TDParameters::SetCaptionKeys(std::string_view name, const std::string& labelKey,
                                  const std::string& unitKey, const std::string& hintKey) {
  TParameterData& data = ChangedDefinition(name);
  // An empty key is kept as an empty view, so GetCaption and GetHint fall back to the language
  // texts.
  data.LabelKey = Keep(labelKey);
  data.UnitKey = Keep(unitKey);
  data.HintKey = Keep(hintKey);
  data.HasCaptions = true;
}

// Set information and flag.

const TParameterInfo* TDParameters::GetSetInfo(std::string_view name) const {
  return TrimmedDefinition(name).SetInfo;
}

std::uint8_t TDParameters::GetFlag(std::string_view name) const {
  return TrimmedDefinition(name).Flag;
}

void TDParameters::SetFlag(std::string_view name, std::uint8_t value) {
  // Also copy-on-write: the flag of a table row changes on the registry's copy.
  ChangedDefinition(name).Flag = value;
}

// Lines.

void TDParameters::WriteValue(std::string& line, const TParameterData& data,
                              const TParameterValue& value) {
  using TType = TParameterValue::TType;
  TType type = value.Type();
  // The value's type must match the format kind. Numeric formats take an integer or real value, a
  // boolean writes '1' or '0', and an enumeration writes its byte as a decimal number.
  TParameterFormat format = RowFormat(data);
  switch (format.Kind) {
    case TParameterKind::Integer:
    case TParameterKind::Fixed:
    case TParameterKind::Exponent:
    case TParameterKind::General:
      Check(type == TType::Real || type == TType::Integer, "Assertion failure");
      line += FormatNumber(format, value.AsReal());
      return;
    case TParameterKind::Boolean:
      Check(type == TType::Boolean, "Assertion failure");
      line += value.AsBoolean() ? '1' : '0';
      return;
    case TParameterKind::Text:
      Check(type == TType::Text, "Assertion failure");
      line += value.AsText();
      return;
    case TParameterKind::Enumeration:
      Check(type == TType::Byte, "Assertion failure");
      line += std::to_string(value.AsInteger());
      return;
  }
  // Reached only for a kind outside the switch.
  throw EAssertionFailed("Unknown parameter type");
}

std::string TDParameters::NameValueText(std::string_view name, const TParameterValue& value) const {
  const TParameterData& data = Definition(name);
  // Uses the name as passed: for "Count" with an integer format and value 3, the result is
  // "Count=3".
  std::string line(name);
  line += '=';
  WriteValue(line, data, value);
  return line;
}

void TDParameters::WriteNameValue(TTextFile& f, std::string_view name,
                                  const TParameterValue& value) const {
  WriteDefinitionValue(f, Definition(name), value);
}

void TDParameters::WriteDefinitionValue(TTextFile& f, const TParameterData& data,
                                        const TParameterValue& value) {
  // The value alone is short enough to need no heap; the name goes straight in.
  std::string text;
  WriteValue(text, data, value);
  // Same layout as NameValueText, but the name is taken from the definition.
  f.Write(data.Name);
  f.Write("=");
  f.WriteLn(text);
}

void TDParameters::WriteValueLine(TTextFile& f, std::string_view name, double value) const {
  // The reverse order, value first: "<value> = <name>", the layout of the list header "N = number
  // of items".
  f.Write(FormatValueDot(name, value));
  f.Write(" = ");
  f.WriteLn(name);
}
