/*
 * Splits name=value lines, bounds point counts and indices, and walks keyword-delimited point
 * blocks. ReadPointBlocks takes every line through NextLine, so a file that ends before the
 * block's end keyword fails with EConvertError instead of reading past it; each other line goes to
 * the caller's apply with the point index current at that moment.
 */
#include "soil/point_lines.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace {

// Far more points than any stress table or yield stress measurement has.
constexpr std::int64_t MaxPointCount = 1000000;

std::string NextLine(TTextFile& f, const std::string& blockEnd) {
  if (f.Eof()) throw EConvertError("Unexpected end of file before " + blockEnd);
  return f.ReadLine();
}

}  // namespace

TNameValueLine SplitNameValue(const std::string& line) {
  std::size_t equals = line.find('=');
  if (equals == std::string::npos) return {std::string(), line};
  return {line.substr(0, equals), line.substr(equals + 1)};
}

void CheckPointIndex(int index, int count) {
  Check(index >= 0 && index < count,
        [&] { return "Point index out of range: " + std::to_string(index); });
}

int CheckedPointCount(std::int64_t count) {
  // Counts above the limit fail with EConvertError and negative ones with an assertion; a count
  // that passes both fits in an int.
  if (count > MaxPointCount)
    throw EConvertError("Point count " + std::to_string(count) + " is too large");
  Check(count >= 0, [&] { return "Negative point count: " + std::to_string(count); });
  return static_cast<int>(count);
}

int ReadPointBlocks(TTextFile& f, const TPointBlockKeywords& keywords,
                    const std::function<void(const std::string& line, int index)>& apply) {
  int index = -1;
  // Counts every line read, keywords and the closing block end included: a point keyword, x=1, the
  // point end keyword, then the block end keyword give 4.
  int lines = 0;
  auto next = [&f, &keywords, &lines] {
    ++lines;
    return NextLine(f, keywords.BlockEnd);
  };
  std::string line = next();
  while (TrimmedView(line) != keywords.BlockEnd) {
    if (TrimmedView(line) == keywords.Point) {
      ++index;
      line = next();
      while (TrimmedView(line) != keywords.PointEnd) {
        apply(line, index);
        line = next();
      }
    } else {
      apply(line, index);
    }
    line = next();
  }
  return lines;
}
