#include "builder/pl_line_limits.h"

#include <gtest/gtest.h>

#include "builder/pl_line_fixtures.h"

namespace {

const char* const LeftMessage = "One or more PL-Lines do not co-inside with left geometry boundary";
const char* const RightMessage =
    "One or more PL-Lines do not co-inside with right geometry boundary";

// Boundaries from 0 to 10.001; coordinates are kept in whole millimetres,
// so the ends below are what the PL lines actually hold.
void AddBoundaries(TDGeometry& g) {
  AddLine(g, {{0, -10}, {10.001, -10}});
  AddLine(g, {{0, 0}, {10.001, 0}});
}

TEST(PLLineLimitsTest, EndsCloseToTheLimitsAreSnappedOthersRefused) {
  struct TCase {
    double First;
    double Last;
    const char* Message;
  };
  const TCase cases[] = {
      {0, 10.001 - 0.0015, "(no error)"},  // held as 10.000, 1 mm short
      {0, 10.001 - 0.0025, RightMessage},  // held as 9.998, 3 mm short
      {0, 9.999, RightMessage},            // exactly 2 mm short
      {0, 10.0025, "(no error)"},          // held as 10.002, 1 mm beyond
      {0.001, 10.001, "(no error)"},
      {-0.001, 10.001, "(no error)"},
      {0.002, 10.001, LeftMessage},
      {0.002, 9.5, LeftMessage},  // the left end is checked first
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.First << " " << c.Last);
    TDGeometry g;
    AddBoundaries(g);
    AddLine(g, {{c.First, 1}, {5, 1}, {c.Last, 1}}, true);
    EXPECT_EQ(BuilderMessage([&] { SnapPLLineEndsToLimits(g); }), c.Message);
    if (std::string(c.Message) != "(no error)") continue;
    EXPECT_DOUBLE_EQ(g.PLLineAt(1)->FirstPoint()->X(), 0);
    EXPECT_DOUBLE_EQ(g.PLLineAt(1)->LastPoint()->X(), 10.001);
  }
}

// A PL line reaching beyond the boundaries widens the geometry's limits; the
// ends are held against the boundaries' limits all the same, so the line
// 1 mm beyond and the line 1 mm short both end up on them.
TEST(PLLineLimitsTest, LimitsAreThoseOfTheBoundariesNotOfThePLLines) {
  TDGeometry g;
  AddBoundaries(g);
  AddLine(g, {{0, 1}, {10.002, 1}}, true);
  AddLine(g, {{0, 2}, {10.000, 2}}, true);
  EXPECT_DOUBLE_EQ(g.RightLimit(), 10.002);
  SnapPLLineEndsToLimits(g);
  EXPECT_DOUBLE_EQ(g.PLLineAt(1)->LastPoint()->X(), 10.001);
  EXPECT_DOUBLE_EQ(g.PLLineAt(2)->LastPoint()->X(), 10.001);
  EXPECT_DOUBLE_EQ(g.RightLimit(), 10.001);
}

}  // namespace
