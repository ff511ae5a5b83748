#pragma once

#include <string>
#include <string_view>

#include "platform/numbers.h"

// Reads a real written with either '.' or ',' as decimal separator (the first
// ',' counts as the separator); false, value untouched, when the text is no
// number.
bool TryStrToFloatEither(std::string_view text, double& value);
// The same; EConvertError when the text is no number.
double StrToFloatEither(std::string_view text);

// The floating-point formatting of the library with '.' as decimal separator.
inline std::string FloatToStrDot(double value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits);
}
