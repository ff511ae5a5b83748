// Regeneration of layer boundaries from loose curves: splitting, merging,
// tracing and finishing.
#include "regeneration/regeneration.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "geometry/geometry_base.h"
#include "geometry/geometry_fixtures.h"
#include "regeneration/crossings.h"
#include "regeneration/regeneration_fixtures.h"
#include "regeneration/regeneration_messages.h"
#include "regeneration/regeneration_model.h"

namespace {

using TPoints = std::vector<std::pair<double, double>>;

void LooseCurves(TDGeometry& g, const std::vector<TPoints>& lines, double left = 0,
                 double right = 100) {
  SetLimits(g, left, right);
  for (const TPoints& line : lines)
    for (std::size_t i = 1; i < line.size(); ++i)
      AddLooseCurve(g, line[i - 1].first, line[i - 1].second, line[i].first, line[i].second);
}

TEST(Regeneration, TwoLevelsGiveOneLayer) {
  TDGeometry g;
  LooseCurves(g, {{{0, 0}, {100, 0}}, {{0, -10}, {100, -10}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  ASSERT_EQ(g.BoundaryCount(), 2);
  EXPECT_EQ(BoundaryPoints(g, 0), (TPoints{{0, -10}, {100, -10}}));
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, 0}, {100, 0}}));
  EXPECT_EQ(g.LayerMaterialName(1), "Onbepaald");
  EXPECT_TRUE(g.IsValid());
}

TEST(Regeneration, BottomVariantAddsAnExtensionLayerBelowALevelBottom) {
  TDGeometry g;
  LooseCurves(g, {{{0, 0}, {100, 0}}, {{0, -10}, {100, -10}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, true));
  ASSERT_EQ(g.BoundaryCount(), 3);
  // 2 % of the height of 10 below the lowest point.
  const double extension = RoundCoordinate(-10.2);
  EXPECT_EQ(BoundaryPoints(g, 0), (TPoints{{0, extension}, {100, extension}}));
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, -10}, {100, -10}}));
  EXPECT_EQ(g.LayerMaterialName(1), "Onbepaald");
  EXPECT_EQ(g.LayerMaterialName(2), "Onbepaald");
  EXPECT_TRUE(g.IsValid());
}

TEST(Regeneration, BottomVariantLeavesABentBottomAlone) {
  TDGeometry g;
  LooseCurves(g, {{{0, 0}, {100, 0}}, {{0, -10}, {50, -12}, {100, -10}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, true));
  EXPECT_EQ(g.BoundaryCount(), 2);
}

TEST(Regeneration, CrossingCurvesAreSplitAtTheirCrossing) {
  // A line from the bottom left to the top right crosses the middle level.
  TDGeometry g;
  LooseCurves(
      g, {{{0, -10}, {100, -10}}, {{0, -5}, {100, -5}}, {{0, -8}, {30, -8}, {60, -2}, {100, -2}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  ASSERT_EQ(g.BoundaryCount(), 4);
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, -8}, {30, -8}, {45, -5}, {100, -5}}));
  // The lowest path first, then the right-hand and the left-hand region.
  EXPECT_EQ(BoundaryPoints(g, 2), (TPoints{{0, -8}, {30, -8}, {45, -5}, {60, -2}, {100, -2}}));
  EXPECT_EQ(BoundaryPoints(g, 3), (TPoints{{0, -5}, {45, -5}, {60, -2}, {100, -2}}));
  EXPECT_TRUE(g.IsValid());
}

TEST(Regeneration, CurvesTouchingEndToEndAreNotSplit) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, 0}, {50, 0}, {100, 0}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  EXPECT_EQ(g.CurveCount(), 3);
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, 0}, {50, 0}, {100, 0}}));
}

TEST(Regeneration, OverlappingCurvesShareTheirCommonStretch) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, 0}, {60, 0}}, {{40, 0}, {100, 0}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  // The bottom line and the three pieces 0-40, 40-60, 60-100.
  EXPECT_EQ(g.CurveCount(), 4);
  ASSERT_EQ(g.BoundaryCount(), 2);
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, 0}, {40, 0}, {60, 0}, {100, 0}}));
}

TEST(Regeneration, EqualLevelsBecomeOneBoundary) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, -2}, {100, -2}}, {{0, -2}, {100, -2}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  EXPECT_EQ(g.BoundaryCount(), 2);
  EXPECT_EQ(g.PointCount(), 4);
}

TEST(Regeneration, AnUpwardStepIsClimbedNotTakenBack) {
  // Arriving at the top of the step, the step itself (taken reversed) would
  // be the lowest way on.
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, 0}, {50, 0}, {50, 2}, {100, 2}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  ASSERT_EQ(g.BoundaryCount(), 2);
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, 0}, {50, 0}, {50, 2}, {100, 2}}));
  EXPECT_TRUE(g.IsValid());
}

TEST(Regeneration, AStepBetweenTwoLevelsSeparatesTwoLayers) {
  TDGeometry g;
  LooseCurves(
      g, {{{0, -10}, {100, -10}}, {{0, -5}, {100, -5}}, {{0, 0}, {100, 0}}, {{50, -5}, {50, 0}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  ASSERT_EQ(g.BoundaryCount(), 4);
  EXPECT_EQ(BoundaryPoints(g, 2), (TPoints{{0, -5}, {50, -5}, {50, 0}, {100, 0}}));
  EXPECT_EQ(BoundaryPoints(g, 3), (TPoints{{0, 0}, {50, 0}, {100, 0}}));
  EXPECT_TRUE(g.IsValid());
}

TEST(Regeneration, DanglingCurvesAreLeftOut) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, 0}, {100, 0}}, {{20, -5}, {70, -3}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  EXPECT_EQ(g.BoundaryCount(), 2);
}

// A line running down a slit and up again past where it came from: the
// trace through the slit repeats itself, and the stretch to drop lies before
// the leftmost junction on it, not the one nearest the end. Tracing ends,
// with every part of the region in one layer and the slit's dangling foot
// left out.
TEST(Regeneration, ARepeatedTraceDropsTheStretchBeforeItsLeftmostJunction) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}},
                  {{0, -5}, {100, -5}},
                  {{0, 0}, {100, 0}},
                  {{0, -1}, {50, -1}, {50, -7}, {50, 3}, {100, 3}}});
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  EXPECT_TRUE(g.IsValid());
  ASSERT_EQ(g.BoundaryCount(), 6);
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, -5}, {50, -5}, {100, -5}}));
  EXPECT_EQ(BoundaryPoints(g, 5), (TPoints{{0, 0}, {50, 0}, {50, 3}, {100, 3}}));
  // Each boundary lies on or above the one below it.
  for (int b = 1; b < g.BoundaryCount(); ++b)
    for (double x : {25.0, 75.0}) {
      EXPECT_GE(g.BoundaryAt(b)->TopAt(x), g.BoundaryAt(b - 1)->TopAt(x)) << b << " at " << x;
    }
}

TEST(Regeneration, PointsWithoutBoundaryGiveTheTwoLineMessage) {
  TDGeometry g;
  LooseCurves(g, {{{10, 0}, {90, 0}}});
  EXPECT_EQ(StopMessage([&] { RegenerateGeometry(g, false); }),
            std::string(RegenerationMessage::NoBoundaryFirstLine) + "\r" +
                RegenerationMessage::NoBoundarySecondLine);
}

TEST(Regeneration, AnEmptyGeometryStaysEmpty) {
  TDGeometry g;
  EXPECT_NO_THROW(RegenerateGeometry(g, true));
  EXPECT_EQ(g.LayerCount(), 0);
}

TEST(Regeneration, ALineTooLongForOneBoundaryIsRefused) {
  TPoints zigzag;
  for (int i = 0; i <= 1001; ++i) zigzag.emplace_back(i * 0.05, i % 2 == 0 ? 0 : 0.01);
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {50.05, -10}}, zigzag}, 0, 50.05);
  // The fixed text first, then what was exceeded.
  EXPECT_EQ(StopMessage([&] { RegenerateGeometry(g, false); }),
            std::string(RegenerationMessage::NoMoreCurvesInBoundary) +
                " (the top boundary needed 1001 curves; a boundary holds at most 1000)");
  EXPECT_LE(g.BoundaryCount(), 0);
}

TEST(Regeneration, PLLinesAndFreePointsAreKept) {
  TDGeometry g;
  LooseCurves(g, {{{0, -10}, {100, -10}}, {{0, 0}, {100, 0}}});
  g.AddPoint(40, 3, 0);
  AddLine(g, {{0, -1}, {100, -1}}, true);
  ASSERT_NO_THROW(RegenerateGeometry(g, false));
  EXPECT_EQ(g.BoundaryCount(), 2);
  ASSERT_EQ(g.PLLineCount(), 1);
  EXPECT_EQ(g.PLLineAt(1)->FirstPoint()->Y(), -1);
  EXPECT_EQ(g.PhreaticLine, 1);
  EXPECT_EQ(g.PointCount(), 7);
}

// With a parameter range closed only at the far end, rounding puts about half
// of the junctions where one segment starts on another just outside it.
TEST(Crossings, EveryJunctionAtASegmentStartIsFound) {
  std::mt19937 random(11);
  auto grid = [&random](int low, int high) {
    return (low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1))) * 0.001;
  };
  int justOutside = 0;
  for (int i = 0; i < 2000; ++i) {
    double x1 = grid(-5000, 5000), y1 = grid(-5000, 5000);
    double dx = grid(1, 300), dy = grid(-300, 300);
    int steps = 2 + static_cast<int>(random() % 20);
    int at = 1 + static_cast<int>(random() % static_cast<unsigned>(steps - 1));
    TSegment along{x1, y1, x1 + steps * dx, y1 + steps * dy};
    double px = x1 + at * dx, py = y1 + at * dy;
    TSegment from{px, py, px + grid(-3000, 3000), py + grid(1, 3000)};
    std::optional<TCrossing> crossing = SegmentCrossing(from, along);
    ASSERT_TRUE(crossing.has_value()) << "junction " << i;
    EXPECT_NEAR(crossing->X, px, 1e-9);
    EXPECT_NEAR(crossing->Y, py, 1e-9);
    if (crossing->T < 0) ++justOutside;
  }
  EXPECT_GT(justOutside, 0);
}

TEST(Crossings, ParallelAndDistantSegmentsDoNotCross) {
  EXPECT_FALSE(SegmentCrossing({0, 0, 10, 0}, {0, 1, 10, 1}).has_value());
  EXPECT_FALSE(SegmentCrossing({0, 0, 10, 0}, {20, -5, 20, 5}).has_value());
  std::optional<TCrossing> c = SegmentCrossing({0, 0, 10, 0}, {5, -5, 5, 5});
  ASSERT_TRUE(c.has_value());
  EXPECT_DOUBLE_EQ(c->X, 5);
  EXPECT_DOUBLE_EQ(c->Y, 0);
}

TEST(Crossings, CollinearityIsTestedBothWays) {
  // A short curve on a long line, and the long line on the short curve's
  // line: both or neither.
  TSegment longLine{0, 0, 100, 0};
  TSegment nearlyAlong{40, 0, 60, 0.0009};
  EXPECT_EQ(Collinear(longLine, nearlyAlong), Collinear(nearlyAlong, longLine));
  EXPECT_FALSE(Collinear(longLine, nearlyAlong));
  EXPECT_TRUE(Collinear(longLine, {40, 0, 60, 0}));
}

// Points on every grid cell of a patch around the origin, so that the cells
// next to each one lie in other blocks of the place index, on both sides of
// zero, and the index grows several times while they are added.
TEST(RegenerationModel, FindsEachPointOfADenseGridAndOnlyIt) {
  TRegenerationModel model;
  std::vector<std::pair<double, double>> places;
  for (int i = -12; i <= 12; ++i)
    for (int j = -12; j <= 12; ++j)
      places.emplace_back(i * GeometryTolerance, j * GeometryTolerance);
  for (const auto& [x, y] : places) model.AddPoint(x, y);
  for (int p = 0; p < static_cast<int>(places.size()); ++p) {
    const auto [x, y] = places[static_cast<std::size_t>(p)];
    EXPECT_EQ(model.FindNearPoint(x, y), p);
    // Less than half a step off still finds it; no point lies halfway.
    EXPECT_EQ(model.FindNearPoint(x + 0.3 * GeometryTolerance, y - 0.3 * GeometryTolerance), p);
    EXPECT_EQ(model.FindNearPoint(x + 0.5 * GeometryTolerance, y + 0.5 * GeometryTolerance), -1);
  }
  EXPECT_EQ(model.FindNearPoint(0.013, 0), -1);
  // A PL-line point only answers a search for one; a dead point none.
  model.Points[0].LineKind = TDGeometryPoint::PLLinePoint;
  model.Points[1].Alive = false;
  model.IndexPoints();
  EXPECT_EQ(model.FindNearPoint(places[0].first, places[0].second), -1);
  EXPECT_EQ(model.FindNearPoint(places[0].first, places[0].second, true), 0);
  EXPECT_EQ(model.FindNearPoint(places[1].first, places[1].second), -1);
  // A point that dies stays in the index until it is rebuilt, unfound.
  model.Points[2].Alive = false;
  EXPECT_EQ(model.FindNearPoint(places[2].first, places[2].second), -1);
  model.AddPoint(places[2].first, places[2].second);
  EXPECT_EQ(model.FindNearPoint(places[2].first, places[2].second), model.PointCount() - 1);
  // Without its index the model finds nothing; a point added builds it anew,
  // with every alive point.
  model.DropPlaceIndex();
  EXPECT_EQ(model.FindNearPoint(places[3].first, places[3].second), -1);
  EXPECT_EQ(model.PointAt(places[3].first, places[3].second), -1);
  const int added = model.AddPoint(1, 1);
  EXPECT_EQ(model.FindNearPoint(places[3].first, places[3].second), 3);
  EXPECT_EQ(model.PointAt(places[4].first, places[4].second), 4);
  EXPECT_EQ(model.FindNearPoint(1, 1), added);
  EXPECT_EQ(model.FindNearPoint(places[1].first, places[1].second), -1);
}

// Writing the model back keeps the geometry's point objects when they are
// all still there, where they were; a point merged away makes them anew.
TEST(Regeneration, PointsThatStayAsTheyWereAreKept) {
  for (bool merge : {false, true}) {
    TDGeometry g;
    LooseCurves(g, {{{0, -5}, {100, -5}}, {{0, 0}, {100, 0}}});
    g.AddPoint(40, 2, 0);
    if (merge) g.AddPoint(40, 2, 0);
    std::vector<const TDGeometryPoint*> before;
    for (int i = 1; i <= g.PointCount(); ++i) before.push_back(g.PointAtIndex(i));
    RegenerateGeometry(g, false);
    ASSERT_EQ(g.PointCount(), 5);
    ASSERT_EQ(g.BoundaryCount(), 2);
    EXPECT_EQ(g.PointAtIndex(5)->X(), 40);
    EXPECT_EQ(g.PointAtIndex(1)->LineKind, TDGeometryPoint::BoundaryPoint);
    EXPECT_EQ(g.PointAtIndex(5)->LineKind, TDGeometryPoint::FreePoint);
    bool kept = true;
    for (int i = 1; i <= g.PointCount(); ++i) kept = kept && g.PointAtIndex(i) == before[i - 1];
    EXPECT_EQ(kept, !merge);
  }
}

// Beyond the range of cell numbers places share the outermost cells, and a
// place that is no number matches nothing; the search works on regardless.
TEST(RegenerationModel, PointsFarOutAreFoundAndNoNumberMatchesNothing) {
  TRegenerationModel model;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  model.AddPoint(1e25, -1e25);
  model.AddPoint(5e21, 3);
  model.AddPoint(-1e25, 1e25);
  model.AddPoint(nan, 0);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(model.FindNearPoint(model.X(p), model.Y(p)), p);
  EXPECT_EQ(model.FindNearPoint(nan, 0), -1);
  EXPECT_EQ(model.EarliestAtSamePlace(3), 3);
  model.AddPoint(1e25, -1e25);
  EXPECT_EQ(model.EarliestAtSamePlace(4), 0);
}

// Merging asks only the point's own cell for points at its very place: the
// answer must be the place search's, also with copies at one place, dead
// ones and PL-line points among them.
TEST(RegenerationModel, TheEarliestAtAPlaceIsWhatTheSearchThereFinds) {
  TRegenerationModel model;
  std::mt19937 random(3);
  for (int i = 0; i < 400; ++i) {
    const int p = model.AddPoint(static_cast<int>(random() % 9) * 0.001 - 0.004,
                                 static_cast<int>(random() % 9) * 0.001 - 0.004);
    if (i % 5 == 0)
      model.Points[static_cast<std::size_t>(p)].LineKind = TDGeometryPoint::PLLinePoint;
    if (i % 7 == 0) model.Points[static_cast<std::size_t>(p)].Alive = false;
  }
  model.IndexPoints();
  int merged = 0;
  for (int p = 0; p < model.PointCount(); ++p) {
    const TWorkPoint& w = model.Points[static_cast<std::size_t>(p)];
    if (!w.Alive) continue;
    const int earliest = model.EarliestAtSamePlace(p);
    EXPECT_EQ(earliest, model.FindNearPoint(w.X, w.Y, w.LineKind == TDGeometryPoint::PLLinePoint))
        << p;
    merged += earliest < p ? 1 : 0;
    if (w.LineKind != TDGeometryPoint::PLLinePoint) {
      EXPECT_EQ(model.PointAt(w.X, w.Y), model.FindNearPoint(w.X, w.Y)) << p;
    }
  }
  EXPECT_EQ(model.PointAt(0.0005, 0), -1);
  EXPECT_GT(merged, 100);
}

}  // namespace
