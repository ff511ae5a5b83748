#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/digits.h"

// Every number written to or read from a file goes through this module. It never
// consults the machine's locale: the decimal separator is always '.'.
//
// Rounding rule: a value is rounded on its exact binary value; a value lying
// exactly half-way between the two candidates at the last written digit rounds
// away from zero (0.125 with two decimals gives 0.13, -0.125 gives -0.13). A value
// that rounds to zero is written without a minus sign.

// R(w,d): fixed notation with d decimals, right-aligned in w characters (the
// field grows when the number needs more room).
std::string FormatFixed(double value, int width, int decimals);
// The same text appended to `out`, for lines put together number by number.
void AppendFixed(std::string& out, double value, int width, int decimals);
// I(w): integer right-aligned in w characters (growing when needed).
std::string FormatInt(std::int64_t value, int width = 0);

// I(w) and R(w,d) written in place, for the thousands of short number lines
// of a large file (TLineText holds the room they need). Each writes its field
// at `out` and returns the end of it; past the end it may leave up to
// kPutSlack bytes of blanks.

// `lead` blanks, then I(w): lead + max(width, 11) characters at most.
inline char* PutInt(char* out, int value, int width, int lead = 0) {
  if (lead < 0) lead = 0;
  auto magnitude = static_cast<std::uint32_t>(value);
  if (value < 0) magnitude = 0U - magnitude;
  const int length = DigitCount(magnitude) + (value < 0 ? 1 : 0);
  char* const end = out + lead + (width > length ? width : length);
  PutBlanks(out, end - length);
  char* const digits = PutDigitsBackwards(end, magnitude);
  if (value < 0) digits[-1] = '-';
  return end;
}

// `lead` blanks, then R(w,d) as AppendFixed writes it: lead + max(width,
// kPutFixedLongest) characters at most. nullptr, with nothing written, for a
// value this path cannot round (not finite, or too large for its decimals):
// AppendFixed writes those.
constexpr int kPutFixedLongest = 30;
char* PutFixed(char* out, double value, int width, int decimals, int lead = 0);

// Scientific notation in 23 characters: a blank or '-', one digit, '.', 14
// digits, 'E', the exponent sign and four exponent digits.
std::string FormatScientific23(double value);

// The three floating-point notations of the parameter registries.
enum class TFloatFormat { General, Exponent, Fixed };

// precision: significant digits (1..18; 0 or less means 15);
// digits: decimals for Fixed, minimum exponent digits (0..4) for General and Exponent.
//  Fixed:    rounded to the precision and to the decimals, whichever cuts first,
//            and written with exactly `digits` decimals; a value with more integer
//            digits than the precision is written as General.
//  Exponent: d.ddd with precision-1 decimals, 'E', sign always, exponent digits.
//  General:  shortest text of at most `precision` significant digits, trailing
//            zeros removed; scientific ('E', '-' only for negative exponents) when
//            the value is below 0.00001 or has more integer digits than the precision.
std::string FloatToStrF(double value, TFloatFormat format, int precision, int digits);

// The same three, written digit by digit from the exact decimal expansion:
// slower, and the reference the fast paths above are tested against (they
// fall back to these wherever to_chars alone cannot decide).
std::string FormatFixedByDigits(double value, int width, int decimals);
std::string FormatScientific23ByDigits(double value);
std::string FloatToStrFByDigits(double value, TFloatFormat format, int precision, int digits);

// Nearest integer with ties to the even neighbour (2.5 gives 2, 3.5 gives 4).
// Inline: every coordinate stored is rounded through it.
inline double RoundHalfEven(double value) {
  // Below 2^52, adding 2^52 leaves no room for a fraction: the addition rounds
  // to a whole number, half to even, and taking 2^52 away again is exact. A
  // larger value is whole already; so are infinities, and NaN stays NaN. Zero
  // keeps its sign; anything else that rounds to zero is +0.
  constexpr double kNoFractionFrom = 4503599627370496.0;  // 2^52
  if (!(std::fabs(value) < kNoFractionFrom) || value == 0.0) return value;
  return value > 0.0 ? (value + kNoFractionFrom) - kNoFractionFrom
                     : (value - kNoFractionFrom) + kNoFractionFrom;
}
std::int64_t RoundHalfEvenInt(double value);

// Strict parsing of a whole text (blanks around it allowed), '.' as separator,
// optional exponent. No hexadecimal, infinity or NaN.
bool TryParseReal(std::string_view text, double& value);
bool TryParseInt(std::string_view text, std::int64_t& value);
// The same, failing with EConvertError ("'x' is not a valid floating point
// value" / "'x' is not a valid integer value").
double ParseReal(std::string_view text);
int ParseInt(std::string_view text);
