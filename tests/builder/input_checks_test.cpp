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
    TExternalPLLines plLines{c.PLLines};
    TSurfacePoints surface = SurfaceAt(c.SurfaceX);
    TInputCheckData data;
    data.PLLineAssignment = c.Assignment;
    data.ExternalPLLines = &plLines;
    data.SurfaceLine = &surface;
    EXPECT_EQ(CheckMessage(data), c.Expected) << c.Name;
  }
}

TEST(InputChecksTest, DikeFlowOnA2DGeometryNeedsOnePLLinePerLayer) {
  TDGeometry geometry;
  AddLine(geometry, {{0, -10}, {10, -10}});
  AddLine(geometry, {{0, -5}, {10, -5}});
  AddLine(geometry, {{0, -2}, {10, -2}});
  AddLine(geometry, {{0, 0}, {10, 0}});  // three layers
  TExternalPLLines plLines{{PLLine({{0, 1}, {10, 1}}), PLLine({{0, 1}, {10, 1}})}};
  TSurfacePoints surface = SurfaceAt({0, 10});
  TInputCheckData data;
  data.PLLineAssignment = TPLLineAssignment::DikeFlow;
  data.GeometryKind = TSoilGeometryType::SoilGeometry2D;
  data.Geometry = &geometry;
  data.ExternalPLLines = &plLines;
  data.SurfaceLine = &surface;
  EXPECT_EQ(CheckMessage(data), "PL-Line 2 not defined");
  plLines.PLLines.push_back(PLLine({{0, 1}, {10, 1}}));
  EXPECT_EQ(CheckMessage(data), "");
}
