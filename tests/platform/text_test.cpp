/*
 * Checks the text helpers and the clock: case-insensitive comparison and replacement that fold
 * ASCII letters only, trimming, file extensions, timestamps fixed by SOURCE_DATE_EPOCH, and
 * LessText matching a comparison of upper-case copies.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/clock.h"

TEST(TextTest, CaseInsensitiveHelpersAreAsciiOnly) {
  EXPECT_TRUE(SameText("SoilGeometry1D", "soilgeometry1d"));
  EXPECT_FALSE(SameText("abc", "abcd"));
  EXPECT_FALSE(SameText("\xC3\xA9", "\xC3\x89"));  // é and É differ outside ASCII
  EXPECT_TRUE(StartsText("/F", "/foo"));
  // The match ignores case and every occurrence is replaced.
  EXPECT_EQ(ReplaceText("Rolva=1;rolva=2", "ROLVA=", "Pendra="), "Pendra=1;Pendra=2");
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  // A dot in the directory part does not count, so a name without its own dot has no extension.
  EXPECT_EQ(ExtractFileExt("dir.v2/geo.STI"), ".STI");
  EXPECT_EQ(ExtractFileExt("dir.v2/geo"), "");
  EXPECT_EQ(ExtractFileExt("a.b.sti"), ".sti");
}

TEST(ClockTest, SourceDateEpochFixesDateAndTime) {
  setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
  TTimestamp t = CurrentTimestamp();
  EXPECT_EQ(t.Date, "14-11-2023");
  EXPECT_EQ(t.Time, "22:13:20");
  unsetenv("SOURCE_DATE_EPOCH");
  // With the variable gone the current time is used, so only the date's length is checked.
  EXPECT_EQ(CurrentTimestamp().Date.size(), 10u);
}

// The material list is sorted by LessText; it must order exactly as comparing
// upper-case copies did, bytes above 127 included.
TEST(TextTest, LessTextOrdersAsUpperCaseCopies) {
  const std::vector<std::string> names = {"", "a", "A", "b", "B", "ab", "Ab", "aB", "abc", "_",
                                          "[", "z", "{", "\xC3\xA9", "\xC3\x89", "\x7F", "\xFF",
                                          "a\xFF", "a ", "Clay", "clay 2", "CLAY"};
  // Every ordered pair is tried, each name with itself included, where LessText must be false.
  for (const std::string& a : names)
    for (const std::string& b : names)
      EXPECT_EQ(LessText(a, b), UpperCase(a) < UpperCase(b)) << '"' << a << "\" \"" << b << '"';
}
