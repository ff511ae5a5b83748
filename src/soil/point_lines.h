#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/numbers.h"

class TTextFile;

// Helpers for the line-oriented blocks of soils, stress curves and yield
// stresses: every value is a line name=value, points come in keyword blocks.

// A value line split at its first '='; both parts untrimmed. A line without
// '=' has an empty name and is all value text.
struct TNameValueLine {
  std::string Name;
  std::string ValueText;
};
TNameValueLine SplitNameValue(const std::string& line);

// The rounded value (ties to even) as an integer of type TInt; EConvertError
// naming the parameter when it does not fit, rather than storing some other
// number.
template <class TInt>
TInt RoundedInteger(double value, std::string_view parameterName) {
  double rounded = RoundHalfEven(value);
  if (!(rounded >= static_cast<double>(std::numeric_limits<TInt>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<TInt>::max())))
    throw EConvertError("Value " + FloatToStrF(value, TFloatFormat::General, 15, 0) +
                        " is out of range for " + std::string(parameterName));
  return static_cast<TInt>(rounded);
}

// Assertion failure unless 0 <= index < count.
void CheckPointIndex(int index, int count);

// A point count read from a file. Counts beyond any real curve are refused
// rather than allocated.
int CheckedPointCount(std::int64_t count);

struct TPointBlockKeywords {
  std::string Point;     // opens a point block
  std::string PointEnd;  // closes it
  std::string BlockEnd;  // closes the whole block
};

// Reads lines up to the block's end keyword. A point keyword starts the next
// point (index 0, 1, ...); every other line goes to apply with the current
// point index (-1 before the first point). A block cut off by the end of the
// file fails with EConvertError. Returns the number of lines read.
int ReadPointBlocks(TTextFile& f, const TPointBlockKeywords& keywords,
                    const std::function<void(const std::string& line, int index)>& apply);
