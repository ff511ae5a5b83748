/*
 * Table-driven tests of CheckInput and CheckDikeFlowPLLines, each matching the exact message of
 * the first violation found, or "" when the input passes. CheckInput reads PL lines and the
 * surface line through pointers in TInputCheckData, so each case builds both locally before the
 * call. DikeFlow's per-layer rule is tested apart from CheckInput, since it needs the layer count
 * of the built model.
 */
#include "builder/input_checks.h"

#include <gtest/gtest.h>

#include "builder/builder_error.h"
#include "geometry/geometry_fixtures.h"

namespace {

TExternalPLLine PLLine(std::vector<TSurfacePoint> points) {
  TExternalPLLine line;
  line.Points = std::move(points);
  return line;
}

// Every point gets Z 1.0: only the X values matter to the surface checks.
TSurfacePoints SurfaceAt(const std::vector<double>& xs) {
  TSurfacePoints points;
  for (double x : xs) points.push_back({x, 1.0});
  return points;
}

// The message CheckInput raises, or "" when it passes.
std::string CheckMessage(const TInputCheckData& data) {
  try {
    CheckInput(data);
    return "";
  } catch (const ECreateRolvaProject& e) {
    return e.Message();
  }
}

struct TCheckCase {
  const char* Name;
  TPLLineAssignment Assignment;
  std::vector<TExternalPLLine> PLLines;
  std::vector<double> SurfaceX;
  std::string Expected;
};

}  // namespace

TEST(InputChecksTest, RaisesTheFirstViolationWithItsMessage) {
  const auto full = PLLine({{0, 1}, {10, 1}});
  const auto empty = PLLine({});
  // A PL line end must lie less than 0.0005 from the surface end (0.0004 passes, 0.0005 fails),
  // and empty lines are skipped. Two points may share an X for a vertical step, but a third within
  // 0.0005 counts as the same X. A drop names the 1-based position of the point before it and its
  // X to four decimals: {0, 5, 4} gives point 2 (5.0000). The point count is checked before the PL
  // lines, since "no points" fails with a full line.
  const std::vector<TCheckCase> cases = {
      {"expert knowledge passes with 1 and 3",
       TPLLineAssignment::ExpertKnowledge,
       {full, empty, full},
       {0, 10},
       ""},
      {"expert knowledge with two lines",
       TPLLineAssignment::ExpertKnowledge,
       {full, full},
       {0, 10},
       "PL-Line 1 or 3 not defined"},
      {"expert knowledge with an empty third line",
       TPLLineAssignment::ExpertKnowledge,
       {full, full, empty},
       {0, 10},
       "PL-Line 1 or 3 not defined"},
      {"no PL lines asks for none", TPLLineAssignment::NoPLLines, {}, {0, 10}, ""},
      {"dike flow with a profile asks for none", TPLLineAssignment::DikeFlow, {}, {0, 10}, ""},
      {"PL line start within 0.0005",
       TPLLineAssignment::NoPLLines,
       {PLLine({{0.0004, 1}, {10, 1}})},
       {0, 10},
       ""},
      {"PL line start at 0.0005",
       TPLLineAssignment::NoPLLines,
       {PLLine({{0.0005, 1}, {10, 1}})},
       {0, 10},
       "One or more PL-Lines not inside geometry boundaries"},
      {"PL line end short",
       TPLLineAssignment::NoPLLines,
       {PLLine({{0, 1}, {9, 1}})},
       {0, 10},
       "One or more PL-Lines not inside geometry boundaries"},
      {"empty PL lines are not compared", TPLLineAssignment::NoPLLines, {empty}, {0, 10}, ""},
      {"a vertical step", TPLLineAssignment::NoPLLines, {}, {0, 5, 5, 10}, ""},
      {"three points at one X",
       TPLLineAssignment::NoPLLines,
       {},
       {0, 5, 5, 5.0005},
       "There are more than two points with the same x coordinate on the surface line "},
      {"going back",
       TPLLineAssignment::NoPLLines,
       {},
       {0, 5, 4},
       "Surfaceline not ascending point 2 (5.0000)"},
      {"going back to the start",
       TPLLineAssignment::NoPLLines,
       {},
       {5, 0},
       "Surfaceline not ascending point 1 (5.0000)"},
      // Everything after the checks reads both ends of the surface line and
      // needs a width between them.
      {"no points",
       TPLLineAssignment::NoPLLines,
       {full},
       {},
       "The surface line needs at least two points, it has 0"},
      {"one point",
       TPLLineAssignment::NoPLLines,
       {},
       {3},
       "The surface line needs at least two points, it has 1"},
      {"no width",
       TPLLineAssignment::NoPLLines,
       {},
       {3, 3.0004},
       "The surface line has no width: it starts and ends at X 3.0000"},
  };
  for (const TCheckCase& c : cases) {
    // data only points at these locals, which stay valid for the CheckMessage call of the same
    // iteration.
    TExternalPLLines plLines{c.PLLines};
    TSurfacePoints surface = SurfaceAt(c.SurfaceX);
    TInputCheckData data;
    data.PLLineAssignment = c.Assignment;
    data.ExternalPLLines = &plLines;
    data.SurfaceLine = &surface;
    EXPECT_EQ(CheckMessage(data), c.Expected) << c.Name;
  }
}

// DikeFlow is checked against the layers the build made, whatever the input
// geometry had: before the layers are known, no document is refused for it.
TEST(InputChecksTest, DikeFlowNeedsOnePLLineWithPointsPerBuiltLayer) {
  const auto full = PLLine({{0, 1}, {10, 1}});
  const auto empty = PLLine({});
  TSurfacePoints surface = SurfaceAt({0, 10});
  // With no PL lines at all, CheckInput passes DikeFlow, because the layer count is not known yet.
  TExternalPLLines none;
  TInputCheckData data;
  data.PLLineAssignment = TPLLineAssignment::DikeFlow;
  data.ExternalPLLines = &none;
  data.SurfaceLine = &surface;
  EXPECT_EQ(CheckMessage(data), "");

  const std::string need =
      "PL line assignment DikeFlow needs one PL line with points per layer of the built model, "
      "from the bottom layer up: the model has ";
  struct TCase {
    int Layers;
    std::vector<TExternalPLLine> PLLines;
    std::string Expected;
  };
  const TCase cases[] = {
      {3, {full, full, full}, ""},
      {1, {full}, ""},
      {3,
       {full, full},
       "PL-Line 2 not defined: " + need + "3 layers, the document gives 2 PL lines, 2 with points"},
      {3,
       {full, empty, full},
       "PL-Line 1 not defined: " + need + "3 layers, the document gives 3 PL lines, 2 with points"},
      {2, {full, full, full}, need + "2 layers, the document gives 3 PL lines, 3 with points"},
      {1, {full, empty}, need + "1 layer, the document gives 2 PL lines, 1 with points"},
      {1,
       {},
       "PL-Line 0 not defined: " + need + "1 layer, the document gives 0 PL lines, 0 with points"},
  };
  for (const TCase& c : cases) {
    std::string message;
    try {
      // A check that passes throws nothing and leaves message empty, which the cases expect as "".
      CheckDikeFlowPLLines(TExternalPLLines{c.PLLines}, c.Layers);
    } catch (const ECreateRolvaProject& e) {
      message = e.Message();
    }
    EXPECT_EQ(message, c.Expected) << c.Layers << " layers, " << c.PLLines.size() << " lines";
  }
}
