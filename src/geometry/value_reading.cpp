/*
 * Wraps TTextFile token and line reads so that running out of input throws EInOutError rather than
 * giving an empty or zero value. Numbers go through TryParseReal and TryParseInt, and integers are
 * parsed at 64 bits and refused outside the 32-bit range.
 */
#include "geometry/value_reading.h"

#include <climits>
#include <cstdint>

#include "platform/errors.h"
#include "platform/numbers.h"

namespace {

std::string RequiredToken(TTextFile& f) {
  std::string token = f.ReadToken();
  if (token.empty()) throw EInOutError("Read beyond end of file");
  return token;
}

}  // namespace

double ReadRealValue(TTextFile& f) {
  double value = 0;
  if (!TryParseReal(RequiredToken(f), value)) throw EInOutError("Invalid numeric input");
  return value;
}

int ReadIntegerValue(TTextFile& f) {
  std::int64_t value = 0;
  if (!TryParseInt(RequiredToken(f), value) || value < INT32_MIN || value > INT32_MAX)
    throw EInOutError("Invalid numeric input");
  return static_cast<int>(value);
}

std::string ReadRequiredLine(TTextFile& f) {
  if (f.Eof()) throw EInOutError("Read beyond end of file");
  return f.ReadLine();
}

void SkipRequiredLine(TTextFile& f) {
  if (f.Eof()) throw EInOutError("Read beyond end of file");
  f.SkipLine();
}
