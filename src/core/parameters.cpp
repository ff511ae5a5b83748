#include "core/parameters.h"

#include <cmath>
#include <utility>

#include "platform/numbers.h"
#include "platform/text.h"

namespace {

constexpr int kCapacityStep = 10;
// Widths and decimals beyond this are no format any definition could mean.
constexpr int kMaxFormatNumber = 1000;

std::string RemoveChar(std::string text, char c) {
  std::erase(text, c);
  return text;
}

std::string PrecisionMessage(const char* which, const std::string& name) {
  return std::string("Precision of ") + which + " value of parameter " + name + " is too high";
}

// The real value of a bound or default text ('.' as separator, exponent allowed).
double RealOf(const std::string& text) {
  double value = 0.0;
  if (!TryParseReal(text, value)) throw EParameterError("Invalid floating point value");
  return value;
}

}  // namespace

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

std::string ParameterNotFoundMessage(const std::string& name) {
  return "Parameter name '" + ReplaceText(name, "'", "''") + "' not found";
}

TDParameters::TDParameters() {
  ClearDefinitions();
}

void TDParameters::Clear() {
  ClearDefinitions();
}

void TDParameters::ClearDefinitions() {
  parameters_.clear();
  positions_.clear();
  capacity_ = kCapacityStep;
  keepAmpersand_ = true;
}

const TParameterData& TDParameters::Parameter(int index) const {
  Check(index >= 0, "Index too small: " + std::to_string(index));
  Check(index < Count(), "Index too large: " + std::to_string(index));
  return parameters_[static_cast<std::size_t>(index)];
}

void TDParameters::Reserve(int more) {
  if (more <= 0) return;
  std::size_t wanted = parameters_.size() + static_cast<std::size_t>(more);
  parameters_.reserve(wanted);
  positions_.reserve(wanted);
}

int TDParameters::FindParameter(const std::string& name) const {
  if (name.empty()) throw EParameterError("Empty search string");
  auto found = positions_.find(name);
  return found == positions_.end() ? -1 : found->second;
}

const TParameterData& TDParameters::Definition(const std::string& name) const {
  int index = FindParameter(name);
  if (index < 0) throw EParameterError(ParameterNotFoundMessage(name));
  return parameters_[static_cast<std::size_t>(index)];
}

const TParameterData& TDParameters::TrimmedDefinition(const std::string& name) const {
  std::string trimmed = Trim(name);
  Check(!trimmed.empty(), "Assertion failure");
  return Definition(trimmed);
}

TParameterData& TDParameters::TrimmedDefinition(const std::string& name) {
  return const_cast<TParameterData&>(std::as_const(*this).TrimmedDefinition(name));
}

// Definitions.

void TDParameters::AddParameter(const std::string& name, const std::string& minimum,
                                const std::string& maximum, const std::string& defaultValue,
                                const std::string& format, std::uint8_t flag,
                                std::unique_ptr<const TParameterInfo> setInfo) {
  Check(!Trim(format).empty(), "Assertion failure");
  if (Trim(name).empty()) throw EParameterError(ParameterNotFoundMessage(name));
  // One lookup both refuses a duplicate and records the new position.
  auto [position, added] = positions_.try_emplace(name, Count());
  if (!added) throw EParameterError("Parameter already exists");
  // The reported capacity grows in steps of ten; the storage itself grows the
  // vector's own way, since reserving ten more at a time moved every definition
  // again each tenth add (a registry of 300 definitions took millions of copies).
  if (Count() == capacity_) {
    while (capacity_ <= Count()) capacity_ += kCapacityStep;
  }
  TParameterData data;
  data.Name = name;
  data.Minimum = minimum;
  data.Maximum = maximum;
  data.Default = defaultValue;
  data.Format = format;
  data.Flag = flag;
  data.SetInfo = std::move(setInfo);
  try {
    parameters_.push_back(std::move(data));
    Validate(name);
  } catch (...) {
    // A rejected definition does not stay behind.
    if (Count() > position->second) parameters_.pop_back();
    positions_.erase(position);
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

void TDParameters::MakeDistributionSet(TParameterSetInfoType& setInfo) {
  setInfo.Items.clear();
  setInfo.Add(1, MakeTSL("Geen", "None"));
  setInfo.Add(3, MakeTSL("Normaal", "Normal"));
  setInfo.Add(4, MakeTSL("Log normaal", "Log normal"));
}

void TDParameters::AddDistribution(const std::string& name, const std::string& defaultValue) {
  auto setInfo = std::make_unique<TParameterSetInfoType>();
  MakeDistributionSet(*setInfo);
  AddSet(name, defaultValue, "t", std::move(setInfo));
}

// Validation.

void TDParameters::Validate(const std::string& name) const {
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

void TDParameters::ValidateNumber(const std::string& name) const {
  const TParameterData& data = Definition(name);
  double minimum = RealOf(data.Minimum);
  double maximum = RealOf(data.Maximum);
  double defaultValue = RealOf(data.Default);
  double step = std::pow(10.0, -ParseFormat(data.Format).Decimals);
  double eps = step / 1000.0;
  if (minimum - eps > defaultValue || defaultValue > maximum + eps)
    throw EParameters("Default value of parameter " + name + " is out of range");
  auto checkPrecision = [&](double value, const char* which) {
    double integral = 0.0;
    double fraction = std::fabs(std::modf(value, &integral));
    if (fraction > 0.0 && fraction < step - eps) throw EParameters(PrecisionMessage(which, name));
  };
  checkPrecision(minimum, "minimum");
  checkPrecision(maximum, "maximum");
  checkPrecision(defaultValue, "default");
}

void TDParameters::ValidateSet(const std::string& /*name*/) const {}

// Texts and numbers of a definition.

std::string TDParameters::GetMinimumText(const std::string& name) const {
  return Definition(name).Minimum;
}

std::string TDParameters::GetMaximumText(const std::string& name) const {
  return Definition(name).Maximum;
}

std::string TDParameters::GetDefaultText(const std::string& name) const {
  return Definition(name).Default;
}

std::string TDParameters::GetFormat(const std::string& name) const {
  return Definition(name).Format;
}

int TDParameters::GetMinimumInt(const std::string& name) const {
  return ParseInt(Definition(name).Minimum);
}

int TDParameters::GetMaximumInt(const std::string& name) const {
  return ParseInt(Definition(name).Maximum);
}

int TDParameters::GetDefaultInt(const std::string& name) const {
  return ParseInt(Definition(name).Default);
}

bool TDParameters::GetDefaultBool(const std::string& name) const {
  return GetDefaultInt(name) != 0;
}

double TDParameters::GetMinimumFloat(const std::string& name) const {
  return RealOf(Definition(name).Minimum);
}

double TDParameters::GetMaximumFloat(const std::string& name) const {
  return RealOf(Definition(name).Maximum);
}

double TDParameters::GetDefaultFloat(const std::string& name) const {
  return RealOf(Definition(name).Default);
}

// Formats.

TParameterFormat TDParameters::ParseFormat(std::string_view format) {
  enum class TState { Width, Decimals, Done };
  TParameterFormat result;
  std::string text = Trim(RemoveChar(std::string(format), ' '));
  TState state = TState::Width;
  for (char c : text) {
    if (state == TState::Done) throw EParameterError("Illegal character in FormatString");
    if (c >= '0' && c <= '9') {
      int& number = (state == TState::Width) ? result.Width : result.Decimals;
      number = number * 10 + (c - '0');
      if (number > kMaxFormatNumber) throw EParameterError("Illegal character in FormatString");
      continue;
    }
    if (c == '.') {
      state = TState::Decimals;
      continue;
    }
    static constexpr std::string_view kLetters = "dfegbst";
    std::size_t letter = kLetters.find(c);
    if (letter == std::string_view::npos)
      throw EParameterError("Illegal character in FormatString");
    result.Kind = static_cast<TParameterKind>(letter);
    state = TState::Done;
  }
  return result;
}

TParameterKind TDParameters::GetKind(const std::string& name) const {
  return ParseFormat(Definition(name).Format).Kind;
}

int TDParameters::GetWidth(const std::string& name) const {
  return ParseFormat(Definition(name).Format).Width;
}

int TDParameters::GetDecimals(const std::string& name) const {
  return ParseFormat(Definition(name).Format).Decimals;
}

int TDParameters::GetDisplayLength(const std::string& name) const {
  TParameterFormat format = ParseFormat(Definition(name).Format);
  switch (format.Kind) {
    case TParameterKind::Fixed:
      return format.Width + format.Decimals + 1;
    case TParameterKind::Exponent:
      return format.Width + format.Decimals + 3;
    default:
      return format.Width;
  }
}

std::string TDParameters::FormatNumber(const std::string& name, double value) const {
  TParameterFormat format = ParseFormat(Definition(name).Format);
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
      return "NAN";
  }
}

std::string TDParameters::FormatValue(const std::string& name, double value) const {
  return FormatNumber(name, value);
}

std::string TDParameters::FormatValueDot(const std::string& name, double value) const {
  return FormatNumber(name, value);
}

// Captions.

std::string TDParameters::GetCaption(const std::string& name, int language) const {
  const TParameterData& data = TrimmedDefinition(name);
  if (!data.HasCaptions) return "N??" + name + "??";
  // There is no language repository: a key stands for its own text.
  if (!data.LabelKey.empty()) return data.LabelKey;
  Check(language >= 0 && language < static_cast<int>(data.Label.size()), "Assertion failure");
  return data.Label[static_cast<std::size_t>(language)];
}

std::string TDParameters::GetCaptionClean(const std::string& name, int language) const {
  std::string caption = RemoveChar(GetCaption(name, language), '@');
  return keepAmpersand_ ? caption : RemoveChar(caption, '&');
}

std::string TDParameters::GetCaptionPlain(const std::string& name, int language) const {
  return RemoveChar(GetCaptionClean(name, language), '&');
}

std::string TDParameters::GetHint(const std::string& name, int language) const {
  const TParameterData& data = TrimmedDefinition(name);
  Check(data.HasCaptions, "Assertion failure");
  if (!data.HintKey.empty()) return RemoveChar(data.HintKey, '@');
  Check(language >= 0 && language < static_cast<int>(data.Hint.size()), "Assertion failure");
  return RemoveChar(data.Hint[static_cast<std::size_t>(language)], '@');
}

void TDParameters::SetCaptions(const std::string& name, const TSL& label, const TSL& unit,
                               const TSL& hint) {
  TParameterData& data = TrimmedDefinition(name);
  data.Label = label;
  data.Unit = unit;
  data.Hint = hint;
  data.HasCaptions = true;
}

void TDParameters::SetLabel(const std::string& name, const TSL& label) {
  TParameterData& data = TrimmedDefinition(name);
  data.Label = label;
  data.HasCaptions = true;
}

void TDParameters::SetCaptionKeys(const std::string& name, const std::string& labelKey,
                                  const std::string& unitKey, const std::string& hintKey) {
  TParameterData& data = TrimmedDefinition(name);
  data.LabelKey = labelKey;
  data.UnitKey = unitKey;
  data.HintKey = hintKey;
  data.HasCaptions = true;
}

// Set information and flag.

const TParameterInfo* TDParameters::GetSetInfo(const std::string& name) const {
  return TrimmedDefinition(name).SetInfo.get();
}

std::uint8_t TDParameters::GetFlag(const std::string& name) const {
  return TrimmedDefinition(name).Flag;
}

void TDParameters::SetFlag(const std::string& name, std::uint8_t value) {
  TrimmedDefinition(name).Flag = value;
}

// Lines.

std::string TDParameters::NameValueText(const std::string& name,
                                        const TParameterValue& value) const {
  using TType = TParameterValue::TType;
  TType type = value.Type();
  switch (GetKind(name)) {
    case TParameterKind::Integer:
    case TParameterKind::Fixed:
    case TParameterKind::Exponent:
    case TParameterKind::General:
      Check(type == TType::Real || type == TType::Integer, "Assertion failure");
      return name + "=" + FormatValueDot(name, value.AsReal());
    case TParameterKind::Boolean:
      Check(type == TType::Boolean, "Assertion failure");
      return name + (value.AsBoolean() ? "=1" : "=0");
    case TParameterKind::Text:
      Check(type == TType::Text, "Assertion failure");
      return name + "=" + value.AsText();
    case TParameterKind::Enumeration:
      Check(type == TType::Byte, "Assertion failure");
      return name + "=" + std::to_string(value.AsInteger());
  }
  throw EAssertionFailed("Unknown parameter type");
}

void TDParameters::WriteNameValue(TTextFile& f, const std::string& name,
                                  const TParameterValue& value) const {
  f.WriteLn(NameValueText(name, value));
}

void TDParameters::WriteValueLine(TTextFile& f, const std::string& name, double value) const {
  f.WriteLn(FormatValueDot(name, value) + " = " + name);
}
