// Locale-free reading of reals written with either decimal separator.
#include "core/number_text.h"

#include "platform/errors.h"

bool TryStrToFloatEither(std::string_view text, double& value) {
  std::string normal(text);
  std::size_t comma = normal.find(',');
  // Only the first comma becomes a point, so "3,25" reads as 3.25.
  if (comma != std::string::npos) normal[comma] = '.';
  return TryParseReal(normal, value);
}

double StrToFloatEither(std::string_view text) {
  double value = 0;
  if (!TryStrToFloatEither(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}
