// Messages carrying bytes of damaged files reach the console whole and inert.
#include "platform/message_text.h"

#include <gtest/gtest.h>

#include "platform/errors.h"

TEST(MessageTextTest, ConsoleLineKeepsTextAndShowsEveryOtherByte) {
  struct TCase {
    std::string message;
    std::string shown;
  };
  const TCase cases[] = {
      {"Soil \"Klei, grijs\" not found", "Soil \"Klei, grijs\" not found"},
      {"Grond \xC3\xA9\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x98\x80", "Grond \xC3\xA9\xC3\xA9n \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"two\r\nlines\rand\none", "two  lines and one"},
      {"red \x1B[31mtext\x1B[0m", "red \\x1B[31mtext\\x1B[0m"},
      {std::string("cut\0here", 8), "cut\\x00here"},
      {"tab\tbell\x07 del\x7F", "tab\\x09bell\\x07 del\\x7F"},
      {"latin1 \xE9t\xE9", "latin1 \\xE9t\\xE9"},                  // no UTF-8
      {"csi \xC2\x9B" "31m", "csi \\xC2\\x9B31m"},                  // a C1 control in UTF-8
      {"overlong \xC0\xAF, cut \xE2\x82", "overlong \\xC0\\xAF, cut \\xE2\\x82"},
      {"back\\slash", "back\\slash"},
  };
  for (const TCase& c : cases) EXPECT_EQ(ConsoleLine(c.message), c.shown) << c.shown;
}

// An error's message is handed on as a C string; a zero byte must not cut it.
TEST(MessageTextTest, AnErrorKeepsItsMessageWholeAcrossAZeroByte) {
  const EInOutError error(std::string("Cannot open file \"a\0b.geo\": gone", 32));
  EXPECT_EQ(error.Message(), "Cannot open file \"a\\x00b.geo\": gone");
}
