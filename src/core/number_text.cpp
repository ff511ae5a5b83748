#include "core/number_text.h"

#include "platform/errors.h"

double StrToFloatEither(std::string_view text) {
  std::string normal(text);
  std::size_t comma = normal.find(',');
  if (comma != std::string::npos) normal[comma] = '.';
  double value = 0;
  if (!TryParseReal(normal, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  return value;
}
