// The orders the curve preparation relies on: pairs of nearby curves and
// duplicate curves found by ordering on point and curve numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "core/tolerances.h"
#include "regeneration/crossings.h"
#include "regeneration/curve_preparation.h"
#include "regeneration/key_order.h"
#include "regeneration/regeneration_model.h"

namespace {

TEST(KeyOrder, OrderingBySecondThenFirstKeyOrdersByBothKeepingTies) {
  struct TItem {
    int First, Second, Tag;
  };
  const std::vector<TItem> items{{2, 1, 0}, {0, 3, 1}, {2, 0, 2}, {0, 3, 3}, {1, 1, 4}, {2, 1, 5}};
  auto ordered = StableOrderByKey(items, 4, [](const TItem& i) { return i.Second; });
  ordered = StableOrderByKey(ordered, 4, [](const TItem& i) { return i.First; });
  std::vector<int> tags;
  for (const TItem& i : ordered) tags.push_back(i.Tag);
  EXPECT_EQ(tags, (std::vector<int>{1, 3, 4, 2, 0, 5}));
  EXPECT_TRUE(
      StableOrderByKey(std::vector<TItem>{}, 0, [](const TItem& i) { return i.First; }).empty());
}

// Random short curves, long level ones across them, vertical ones and some
// dead ones: every pair of work curves whose boxes meet (within the
// tolerance) is found once, in order of the first curve and then the second;
// with changed curves given, only the pairs with one of them.
TEST(NearbyCurvePairs, FindsEveryPairOfMeetingBoxesOnceInCurveOrder) {
  std::mt19937 random(5);
  auto grid = [&random](int range) {
    return static_cast<int>(random() % static_cast<unsigned>(range)) * GeometryTolerance;
  };
  TRegenerationModel model;
  for (int c = 0; c < 300; ++c) {
    double x = grid(20000), y = grid(3000);
    int kind = c % 7;
    double x2 = kind == 0 ? x : kind == 1 ? 0 : x + grid(800);
    double y2 = kind == 1 ? y : y + grid(600) - 0.3;
    if (kind == 1) x = 20;  // a long level line, given right to left
    int first = model.AddPoint(x, y);
    int last = model.AddPoint(x2, y2);
    model.AddCurve(first, last);
    if (c % 11 == 0) model.Curves.back().Alive = false;
  }
  auto box = [&model](int c) {
    const TWorkCurve& w = model.Curve(c);
    return std::array<double, 4>{
        std::min(model.X(w.First), model.X(w.Last)), std::max(model.X(w.First), model.X(w.Last)),
        std::min(model.Y(w.First), model.Y(w.Last)), std::max(model.Y(w.First), model.Y(w.Last))};
  };
  std::vector<std::pair<int, int>> expected;
  for (int a = 0; a < model.CurveCount(); ++a)
    for (int b = a + 1; b < model.CurveCount(); ++b) {
      if (!model.IsWorkCurve(a) || !model.IsWorkCurve(b)) continue;
      auto p = box(a), q = box(b);
      bool apart = p[0] > q[1] + GeometryTolerance || q[0] > p[1] + GeometryTolerance ||
                   p[2] > q[3] + GeometryTolerance || q[2] > p[3] + GeometryTolerance;
      if (!apart) expected.emplace_back(a, b);
    }
  EXPECT_GT(expected.size(), 300U);
  EXPECT_EQ(NearbyCurvePairs(model), expected);
  // Given the changed curves, the pairs with one of them, the others left out.
  std::vector<char> changed(model.Curves.size(), 0);
  for (std::size_t c = 0; c < changed.size(); c += 5) changed[c] = 1;
  std::erase_if(expected, [&changed](const std::pair<int, int>& p) {
    return !changed[static_cast<std::size_t>(p.first)] &&
           !changed[static_cast<std::size_t>(p.second)];
  });
  EXPECT_GT(expected.size(), 100U);
  EXPECT_EQ(NearbyCurvePairs(model, changed), expected);
}

// Of curves between the same two points, whichever way they run, the
// earliest stays and takes over the surface mark of the ones that go.
TEST(DeleteDuplicateCurves, TheEarliestOfEqualCurvesStaysAndTakesTheSurfaceMark) {
  TRegenerationModel model;
  const int p0 = model.AddPoint(0, 0), p1 = model.AddPoint(1, 0), p2 = model.AddPoint(2, 1);
  model.AddCurve(p1, p2);                                // 0
  model.AddCurve(p0, p1);                                // 1
  model.AddCurve(p1, p0);                                // 2: repeats 1
  model.AddCurve(p2, p1);                                // 3: repeats 0
  model.Curve(model.AddCurve(p0, p1)).OnSurface = true;  // 4: repeats 1
  model.AddCurve(p0, p2);                                // 5
  DeleteDuplicateCurves(model);
  std::vector<bool> alive;
  for (const TWorkCurve& c : model.Curves) alive.push_back(c.Alive);
  EXPECT_EQ(alive, (std::vector<bool>{true, true, false, false, false, true}));
  EXPECT_TRUE(model.Curve(1).OnSurface);
  EXPECT_FALSE(model.Curve(0).OnSurface);
}

}  // namespace
