#include "platform/line_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/errors.h"
#include "platform/numbers.h"

// A line is its pieces in order, with no slack blanks of the numbers in it,
// and starts afresh after Clear.
TEST(LineTextTest, LinesAreTheirPiecesInOrder) {
  TLineText line;
  line.Text("    ").Int(7, 4, 2).Int(-12345, 4, 2).Text("|");
  EXPECT_EQ(line.View(), "         7  -12345|");
  line.Clear().Int(950, 8).Fixed(-0.0004, 13, 3, 2).Fixed(12.3456, 13, 3, 2).Text("");
  EXPECT_EQ(line.View(), "     950          0.000         12.346");
  EXPECT_EQ(line.Clear().View(), "");
}

// Far more than the room a line starts with, and a value the in-place path
// leaves to AppendFixed: the text is the same as built by strings.
TEST(LineTextTest, LongLinesAndLargeValuesAreWrittenWhole) {
  TLineText line;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    line.Int(i * 977, 6, 2).Fixed(i * 1.0625, 13, 3, 2);
    expected += "  " + FormatInt(i * 977, 6) + "  " + FormatFixed(i * 1.0625, 13, 3);
  }
  // Fields wider than the room a line starts with.
  line.Fixed(0.5, 300, 1, 20).Int(-7, 280, 30);
  expected += std::string(20, ' ') + FormatFixed(0.5, 300, 1);
  expected += std::string(30, ' ') + FormatInt(-7, 280);
  line.Fixed(1e300, 13, 3, 2).Text(" - end");
  expected += "  " + FormatFixed(1e300, 13, 3) + " - end";
  EXPECT_EQ(line.View(), expected);
  EXPECT_THROW(line.Fixed(std::nan(""), 13, 3), EConvertError);
}
