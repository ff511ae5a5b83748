// Locale-free formatting and parsing of the numbers of every file.
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/digits.h"
#include "platform/errors.h"

namespace {

// A finite non-negative value as decimal digits: value = 0.d1d2d3... * 10^pointPos.
// `digits` holds no leading zeros (empty for zero).
struct Decimal {
  std::string digits;
  int pointPos = 0;
};

// The first `significant` decimal digits of |value| (correctly rounded by
// to_chars); 800 significant digits are the exact expansion of any double.
Decimal ToDecimal(double value, int significant) {
  std::array<char, 1000> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                              std::chars_format::scientific, significant - 1);
  std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  Decimal d;
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  int exponent = 0;
  const char* expStart = text.data() + e + 1;
  if (*expStart == '+') ++expStart;
  std::from_chars(expStart, text.data() + text.size(), exponent);
  d.pointPos = exponent + 1;
  return d;
}

constexpr int kExactDigits = 800;

// Rounds |value| to `keep` digits counted from its first digit; keep may be 0
// (the value becomes zero or one unit just before its first digit) or negative
// (zero). Ties round away from zero.
Decimal RoundDecimal(double value, int keep) {
  Decimal result;
  if (value == 0.0 || keep < 0) return result;
  keep = std::min(keep, kExactDigits);  // beyond that every digit is exact already
  // 30 guard digits decide every case but an apparent tie, where only the exact
  // expansion tells whether the value is below, at or above half-way.
  Decimal d = ToDecimal(value, keep + 30);
  auto restOf = [keep](const Decimal& x) {
    return std::string_view(x.digits).substr(static_cast<std::size_t>(keep));
  };
  std::string_view rest = restOf(d);
  if (rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos) {
    d = ToDecimal(value, kExactDigits);
    rest = restOf(d);
  }
  bool roundUp = rest[0] >= '5';
  std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
  result.pointPos = d.pointPos;
  if (roundUp) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i > 0) {
      ++kept[i - 1];
    } else {
      kept.insert(kept.begin(), '1');
      ++result.pointPos;
    }
  }
  while (!kept.empty() && kept.back() == '0') kept.pop_back();
  result.digits = kept;
  if (result.digits.empty()) result.pointPos = 0;
  return result;
}

// Rounds |value| to `decimals` decimals.
Decimal RoundToDecimals(double value, int decimals) {
  if (value == 0.0) return {};
  // The position of the first digit, before rounding.
  int pointPos = ToDecimal(value, 40).pointPos;
  return RoundDecimal(value, decimals + pointPos);
}

// Writes a rounded decimal in fixed notation with exactly `decimals` decimals.
std::string FixedText(const Decimal& d, int decimals, bool negative) {
  std::string text;
  if (d.digits.empty()) negative = false;
  if (negative) text.push_back('-');
  if (d.pointPos <= 0) {
    text.push_back('0');
  } else {
    for (int i = 0; i < d.pointPos; ++i)
      text.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)]
                                                           : '0');
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int i = 0; i < decimals; ++i) {
      int index = d.pointPos + i;
      text.push_back(index >= 0 && index < static_cast<int>(d.digits.size())
                         ? d.digits[static_cast<std::size_t>(index)]
                         : '0');
    }
  }
  return text;
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string ExponentText(int exponent, int minDigits, bool alwaysSign) {
  std::string text;
  if (exponent < 0)
    text.push_back('-');
  else if (alwaysSign)
    text.push_back('+');
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  return text + digits;
}

// d.ddd...E<exp> of `d`, the value rounded to `significant` digits.
std::string ScientificText(const Decimal& d, double value, int significant, int minExpDigits,
                           bool alwaysSign, bool trimZeros) {
  bool negative = std::signbit(value) && !d.digits.empty();
  int exponent = d.digits.empty() ? 0 : d.pointPos - 1;
  std::string mantissa = d.digits.empty() ? "0" : d.digits;
  if (!trimZeros) mantissa.resize(static_cast<std::size_t>(significant), '0');
  std::string text = negative ? "-" : "";
  text.push_back(mantissa[0]);
  if (mantissa.size() > 1) text += "." + mantissa.substr(1);
  return text + "E" + ExponentText(exponent, minExpDigits, alwaysSign);
}

std::string ScientificText(double value, int significant, int minExpDigits, bool alwaysSign,
                           bool trimZeros) {
  return ScientificText(RoundDecimal(value, significant), value, significant, minExpDigits,
                        alwaysSign, trimZeros);
}

int ClampPrecision(int precision) {
  if (precision <= 0) return 15;
  return std::min(precision, 18);
}

// The General text of a value from `d`, the value rounded to `precision` digits.
std::string GeneralText(const Decimal& d, double value, int precision, int digits) {
  if (d.digits.empty()) return "0";
  bool negative = std::signbit(value);
  if (d.pointPos > precision || std::fabs(value) < 0.00001)
    return ScientificText(d, value, precision, std::clamp(digits, 0, 4), false, true);
  int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.pointPos);
  return FixedText(d, decimals, negative);
}

std::string GeneralText(double value, int precision, int digits) {
  return GeneralText(RoundDecimal(value, precision), value, precision, digits);
}

// A file number must be a real number: infinity or NaN in a model is a fault
// upstream, and writing it would hand the reader a file it cannot use.
void RequireFinite(double value) {
  if (!std::isfinite(value)) throw EConvertError("Cannot write a number that is not finite");
}

// A value that rounds exactly half-way at a digit needs the ties-away rule,
// which std::to_chars (ties to even) does not follow; everything else it
// rounds exactly as the digit path does, and much faster.

// The number of binary digits after the point of a finite value: its exact
// decimal expansion has as many decimals, the last of them a 5.
int BinaryFractionDigits(double value) {
  if (value == 0.0) return 0;
  int exponent = 0;
  const double mantissa = std::frexp(std::fabs(value), &exponent);
  const auto whole = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
  const int lowest = exponent - 53 + std::countr_zero(whole);
  return lowest < 0 ? -lowest : 0;
}

constexpr int kFastMaxDecimals = 40;

// Digits before the point of a fixed text (a leading "0" of a value below
// one counts).
int IntegerDigits(std::string_view text) {
  const std::size_t start = text[0] == '-' ? 1 : 0;
  const std::size_t point = text.find('.');
  return static_cast<int>((point == std::string_view::npos ? text.size() : point) - start);
}

// The digits of a fixed text from the first non-zero one to the last non-zero one.
int SignificantDigits(std::string_view text) {
  const std::size_t first = text.find_first_of("123456789");
  if (first == std::string_view::npos) return 0;
  const std::size_t last = text.find_last_of("123456789");
  const std::size_t point = text.find('.');
  const bool across = point != std::string_view::npos && first < point && point < last;
  return static_cast<int>(last - first + 1 - (across ? 1 : 0));
}

// The fixed text of a value as the fast path writes it, in a buffer of its own.
class TFixedText {
 public:
  std::string_view Text() const { return {buffer_.data(), size_}; }

 private:
  friend bool FastFixed(double value, int decimals, TFixedText& text);
  std::array<char, 320 + kFastMaxDecimals> buffer_;  // written up to size_ only
  std::size_t size_ = 0;
};

// Writes |value| with `decimals` decimals, with a minus sign when it is
// negative and does not round to zero; false when the value lies half-way
// (or there are too many decimals) and the digit path must decide.
bool FastFixed(double value, int decimals, TFixedText& text) {
  if (decimals > kFastMaxDecimals || BinaryFractionDigits(value) == decimals + 1) return false;
  char* begin = text.buffer_.data();
  *begin = '-';
  auto result = std::to_chars(begin + 1, begin + text.buffer_.size(), std::fabs(value),
                              std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return false;
  const bool negative =
      std::signbit(value) && std::find_if(begin + 1, result.ptr, [](char c) {
                               return c >= '1' && c <= '9';
                             }) != result.ptr;
  const std::size_t size = static_cast<std::size_t>(result.ptr - begin);
  if (!negative) std::memmove(begin, begin + 1, size - 1);
  text.size_ = negative ? size : size - 1;
  return true;
}

// The 23 characters of FormatScientific23; false when the digit path must
// decide (a value half-way at the 15th digit, one whose rounding carries
// into a new leading digit, or a whole number too large to check).
bool FastScientific23(double value, std::string& text) {
  if (value == 0.0) {
    text = " 0.00000000000000E+0000";
    return true;
  }
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e19) return false;
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, 14);
  if (result.ec != std::errc()) return false;
  const std::string_view digits(buffer.data(), 16);  // d.dddddddddddddd
  if (digits == "1.00000000000000") return false;     // maybe carried from 9.99...
  int exponent = 0;
  const char* e = buffer.data() + 17;
  if (*e == '+') ++e;
  std::from_chars(e, result.ptr, exponent);
  const int fraction = BinaryFractionDigits(value);
  if (fraction > 0) {
    // Half-way when the last exact decimal is the 16th significant digit.
    if (exponent + fraction == 15) return false;
  } else {
    std::uint64_t whole = static_cast<std::uint64_t>(magnitude);
    while (whole % 10 == 0) whole /= 10;
    if (whole % 10 == 5 && whole >= 1000000000000000ULL && whole < 10000000000000000ULL)
      return false;
  }
  text.clear();
  text.push_back(std::signbit(value) ? '-' : ' ');
  text.append(digits);
  text += exponent < 0 ? "E-" : "E+";
  const int shown = std::abs(exponent);  // below 400
  for (int unit : {1000, 100, 10, 1}) text.push_back(static_cast<char>('0' + shown / unit % 10));
  return true;
}

// 5^d for the decimals the exact path handles: 5^27 is below 2^63, so a
// 53-bit significand times it stays below 2^116.
constexpr int kExactMaxDecimals = 27;

constexpr std::array<std::uint64_t, kExactMaxDecimals + 1> PowersOfFive() {
  std::array<std::uint64_t, kExactMaxDecimals + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 5;
  }
  return powers;
}

constexpr std::array<std::uint64_t, kExactMaxDecimals + 1> kPowersOfFive = PowersOfFive();

// |value| * 10^decimals rounded to a whole number, half-way away from zero,
// from the binary form |value| = m * 2^e: m * 5^d * 2^(e+d) is a shift of a
// 128-bit product. False when the result needs more than 64 bits or there
// are more decimals than the table has.
[[gnu::always_inline]] inline bool ScaledWhole(double value, int decimals, std::uint64_t& whole) {
  if (decimals < 0 || decimals > kExactMaxDecimals) return false;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t significand = biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
  const int shift = (biased == 0 ? -1074 : biased - 1075) + decimals;
  __extension__ typedef unsigned __int128 U128;  // GCC and Clang have it on every 64-bit target
  const U128 scaled =
      static_cast<U128>(significand) * kPowersOfFive[static_cast<std::size_t>(decimals)];
  U128 rounded = 0;
  if (shift >= 0) {
    if (shift >= 64 || (scaled >> (64 - shift)) != 0) return false;
    rounded = scaled << shift;
  } else if (shift > -117) {
    const int drop = -shift;
    rounded = scaled >> drop;
    if ((scaled >> (drop - 1) & 1) != 0) ++rounded;  // the dropped part is half or more
  }
  if ((rounded >> 64) != 0) return false;
  whole = static_cast<std::uint64_t>(rounded);
  return true;
}

// A whole number of units of 10^-decimals as fixed text. Its digits are
// written from the last one, the point put in on the way: no division by a
// power of ten chosen at run time.
struct TScaled {
  std::uint64_t whole;
  int decimals;
  bool negative;

  TScaled(std::uint64_t wholeUnits, int decimalCount, bool isNegative)
      : whole(wholeUnits), decimals(decimalCount), negative(isNegative && wholeUnits != 0) {}

  int Length() const {
    const int integerDigits = std::max(DigitCount(whole) - decimals, 1);
    return integerDigits + (decimals > 0 ? decimals + 1 : 0) + (negative ? 1 : 0);
  }
  // The text written backwards so that it ends at `end`; returns its start.
  char* PutBackwards(char* end) const {
    char* p = end;
    std::uint64_t rest = whole;
    int left = decimals;
    for (; left >= 2; left -= 2) {
      p -= 2;
      std::memcpy(p, &kDigitPairs[2 * (rest % 100)], 2);
      rest /= 100;
    }
    if (left == 1) {
      *--p = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    if (decimals > 0) *--p = '.';
    p = PutDigitsBackwards(p, rest);
    if (negative) *--p = '-';
    return p;
  }
};

// The fixed text of a finite value rounded by ScaledWhole, written backwards
// so that it ends at `end`; returns where it starts, or nullptr where
// ScaledWhole cannot round (the paths above write those). Needs room for
// kPutFixedLongest characters before `end`.
char* ExactFixed(double value, int decimals, char* end) {
  std::uint64_t whole = 0;
  if (!ScaledWhole(value, decimals, whole)) return nullptr;
  return TScaled(whole, decimals, std::signbit(value)).PutBackwards(end);
}

// RoundDecimal of a finite non-zero value to `keep` (1..18) digits by
// ScaledWhole; false where that cannot round it (the digit path does).
bool RoundSignificant(double value, int keep, Decimal& d) {
  int binaryExponent = 0;
  std::frexp(value, &binaryExponent);
  // The first digit's power of ten is this or one more: 2^(e-1) <= |value| < 2^e.
  const auto power =
      static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
  std::uint64_t limit = 1;
  for (int i = 0; i < keep; ++i) limit *= 10;
  std::uint64_t whole = 0;
  int first = power;
  if (!ScaledWhole(value, keep - 1 - first, whole)) return false;
  if (whole >= limit) {
    // One digit more before the point, or rounded up into it: either way the
    // value rounded one place further left has the digits. (A second carry
    // would need the value near 10^(first+1), beyond the power of two that
    // put the estimate low; the digit path would take it.)
    ++first;
    if (!ScaledWhole(value, keep - 1 - first, whole) || whole >= limit) return false;
  }
  char text[24];
  char* end = std::to_chars(text, text + sizeof text, whole).ptr;
  while (end > text + 1 && end[-1] == '0') --end;
  d.digits.assign(text, end);
  d.pointPos = first + 1;
  return true;
}

}  // namespace

std::string FormatFixedByDigits(double value, int width, int decimals) {
  RequireFinite(value);
  decimals = std::max(decimals, 0);
  Decimal d = RoundToDecimals(value, decimals);
  return PadLeft(FixedText(d, decimals, std::signbit(value)), width);
}

void AppendFixed(std::string& out, double value, int width, int decimals) {
  RequireFinite(value);
  decimals = std::max(decimals, 0);
  // A field that fits the buffer is written there whole, blanks and all, so
  // that one append does.
  constexpr int kBufferedWidth = 48;
  std::array<char, kBufferedWidth + kPutFixedLongest + kPutSlack> buffer;
  if (width <= kBufferedWidth) {
    if (const char* end = PutFixed(buffer.data(), value, width, decimals)) {
      out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
      return;
    }
  }
  char* const end = buffer.data() + buffer.size();
  if (const char* start = ExactFixed(value, decimals, end)) {
    out += PadLeft(std::string(start, static_cast<std::size_t>(end - start)), width);
    return;
  }
  TFixedText text;
  out += FastFixed(value, decimals, text) ? PadLeft(std::string(text.Text()), width)
                                          : FormatFixedByDigits(value, width, decimals);
}

std::string FormatFixed(double value, int width, int decimals) {
  std::string text;
  AppendFixed(text, value, width, decimals);
  return text;
}

std::string FormatInt(std::int64_t value, int width) {
  return PadLeft(std::to_string(value), width);
}

char* PutFixed(char* out, double value, int width, int decimals, int lead) {
  lead = std::max(lead, 0);
  decimals = std::max(decimals, 0);
  std::uint64_t whole = 0;
  if (!ScaledWhole(value, decimals, whole)) return nullptr;
  const TScaled text(whole, decimals, std::signbit(value));
  const int length = text.Length();
  char* const end = out + lead + std::max(width, length);
  PutBlanks(out, end - length);
  text.PutBackwards(end);
  return end;
}

std::string FormatScientific23ByDigits(double value) {
  RequireFinite(value);
  std::string text = ScientificText(value, 15, 4, true, false);
  if (text[0] != '-') text.insert(0, " ");
  return text;
}

std::string FormatScientific23(double value) {
  RequireFinite(value);
  std::string text;
  if (!FastScientific23(value, text)) return FormatScientific23ByDigits(value);
  return text;
}

std::string FloatToStrFByDigits(double value, TFloatFormat format, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  precision = ClampPrecision(precision);
  switch (format) {
    case TFloatFormat::Exponent:
      return ScientificText(value, precision, std::clamp(digits, 0, 4), true, false);
    case TFloatFormat::Fixed: {
      digits = std::clamp(digits, 0, 18);
      Decimal bySignificant = RoundDecimal(value, precision);
      if (bySignificant.pointPos > precision) return GeneralText(value, precision, 0);
      Decimal byDecimals = RoundToDecimals(value, digits);
      // Round once, at whichever position comes first.
      const Decimal& d =
          (static_cast<int>(byDecimals.digits.size()) > precision) ? bySignificant : byDecimals;
      return FixedText(d, digits, std::signbit(value));
    }
    case TFloatFormat::General:
      break;
  }
  return GeneralText(value, precision, digits);
}

std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits) {
  if (format == TFloatFormat::Fixed && std::isfinite(value)) {
    // Rounded at the decimals when those cut before the precision does.
    const int decimals = std::clamp(digits, 0, 18);
    std::array<char, 64> buffer;
    char* const end = buffer.data() + buffer.size();
    TFixedText fast;
    std::string_view text;
    if (const char* start = ExactFixed(value, decimals, end))
      text = std::string_view(start, static_cast<std::size_t>(end - start));
    else if (FastFixed(value, decimals, fast))
      text = fast.Text();
    if (!text.empty() && IntegerDigits(text) < ClampPrecision(precision) &&
        SignificantDigits(text) <= ClampPrecision(precision))
      return std::string(text);
  }
  if (format == TFloatFormat::General && std::isfinite(value) && value != 0.0) {
    Decimal d;
    if (RoundSignificant(value, ClampPrecision(precision), d))
      return GeneralText(d, value, ClampPrecision(precision), digits);
  }
  return FloatToStrFByDigits(value, format, precision, digits);
}

std::int64_t RoundHalfEvenInt(double value) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
    throw EConvertError("Value out of range for an integer");
  return static_cast<std::int64_t>(rounded);
}

namespace {

// A decimal digit, whatever the machine's locale says.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view StripBlanks(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  return text;
}

bool LooksNumeric(std::string_view text) {
  // from_chars accepts "inf"/"nan"; a number here starts with a digit or a point
  // after an optional sign.
  std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
  return i < text.size() && (IsDigit(text[i]) || text[i] == '.');
}

// The powers of ten up to the 15 digits of a short decimal, each exact.
constexpr std::array<double, 16> kExactPowersOfTen = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads the common short form "-ddd.ddd" (at most 15 digits, each side of a
// point non-empty) without from_chars. Its digits as a whole number and the
// power of ten are both exact doubles, so the one correctly rounded division
// gives the very value from_chars gives. False for any other form.
bool TryShortDecimal(std::string_view text, double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t digits = 0;
  const char* const wholeStart = p;
  for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
  const auto wholeCount = static_cast<std::size_t>(p - wholeStart);
  std::size_t decimals = 0;
  if (p != end && *p == '.' && wholeCount > 0) {
    const char* const fractionStart = ++p;
    for (; p != end && IsDigit(*p); ++p)
      digits = digits * 10 + static_cast<std::uint64_t>(*p - '0');
    decimals = static_cast<std::size_t>(p - fractionStart);
    if (decimals == 0) return false;
  }
  // Past 15 digits the whole number may be inexact (and may have wrapped).
  if (p != end || wholeCount == 0 || wholeCount + decimals > 15) return false;
  const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[decimals];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool TryParseReal(std::string_view text, double& value) {
  // Most numbers of a document are short decimals without blanks.
  if (TryShortDecimal(text, value)) return true;
  const std::size_t givenSize = text.size();
  text = StripBlanks(text);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text[0] == '-') return false;
  }
  if (!LooksNumeric(text)) return false;
  // Without its blanks or plus sign it may be a short decimal after all.
  if (text.size() != givenSize && TryShortDecimal(text, value)) return true;
  double parsed = 0;
  auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
  if (end != text.data() + text.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    // Underflow (a negative exponent) reads as zero; overflow is no number we can use.
    std::size_t e = text.find_first_of("eE");
    if (e == std::string_view::npos || e + 1 >= text.size() || text[e + 1] != '-') return false;
    parsed = 0.0;
  } else if (ec != std::errc()) {
    return false;
  }
  value = parsed;
  return true;
}

bool TryParseInt(std::string_view text, std::int64_t& value) {
  text = StripBlanks(text);
  if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    // "+-5" is no integer: one sign at most.
    if (!text.empty() && text[0] == '-') return false;
  }
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '-'))
    return false;
  std::int64_t parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

double ParseReal(std::string_view text) {
  double value = 0;
  if (!TryParseReal(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}

int ParseInt(std::string_view text) {
  std::int64_t value = 0;
  if (!TryParseInt(text, value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return static_cast<int>(value);
}
