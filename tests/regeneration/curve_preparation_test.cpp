// Preparing curves tests again only the pairs that splitting changed: the
// outcome must be that of testing every pair in every round.
#include "regeneration/curve_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/tolerances.h"
#include "regeneration/regeneration_error.h"
#include "regeneration/regeneration_model.h"

namespace {

// The preparation from its steps, each of which tests every nearby pair;
// the number of rounds it took, or -1 when it did not settle.
int PrepareTestingEveryPair(TRegenerationModel& model) {
  OrientCurvesLeftToRight(model);
  MergeCoincidentPoints(model);
  DeleteInvalidCurves(model);
  DeleteDuplicateCurves(model);
  for (int round = 1; round <= 20; ++round) {
    bool split = SplitOverlappingCurves(model);
    split = SplitCrossingCurves(model) || split;
    if (!split) return round;
    OrientCurvesLeftToRight(model);
    DeleteInvalidCurves(model);
    DeleteDuplicateCurves(model);
  }
  return -1;
}

// Crossing and overlapping curves on a small patch of the grid, a surface
// line through them, and a few long level lines: splitting them rounds new
// points to the grid, which makes new small crossings for later rounds.
TRegenerationModel Tangle(unsigned seed, double scale) {
  std::mt19937 random(seed);
  auto at = [&random, scale](int range) {
    return scale + static_cast<int>(random() % static_cast<unsigned>(range)) * GeometryTolerance;
  };
  TRegenerationModel model;
  int previous = model.AddPoint(scale, at(400));
  for (int i = 1; i <= 30; ++i) {
    const int point = model.AddPoint(scale + i * 0.013, at(400));
    model.Curve(model.AddCurve(previous, point)).OnSurface = true;
    previous = point;
  }
  for (int c = 0; c < 40; ++c) {
    const int first = model.AddPoint(at(400), at(400));
    const int last = c % 8 == 0   ? model.AddPoint(at(400), model.Y(first))
                     : c % 9 == 0 ? model.AddPoint(model.X(first), at(400))
                                  : model.AddPoint(at(400), at(400));
    model.AddCurve(first, last);
  }
  // A collinear curve along part of another, so that overlaps are split too.
  const TWorkCurve along = model.Curve(40);
  const double midX = (model.X(along.First) + model.X(along.Last)) / 2;
  const double midY = (model.Y(along.First) + model.Y(along.Last)) / 2;
  model.AddCurve(model.AddPoint(midX, midY), along.Last);
  return model;
}

TEST(CurvePreparation, RetestingChangedPairsOnlyEndsAsRetestingAll) {
  int longest = 0;
  for (double scale : {0.0, 5e9}) {  // on the exact grid and beyond it
    for (unsigned seed = 1; seed <= 60; ++seed) {
      TRegenerationModel prepared = Tangle(seed, scale);
      TRegenerationModel reference = Tangle(seed, scale);
      reference.IndexPoints();
      bool stopped = false;
      try {
        PrepareCurves(prepared);
      } catch (const ERegeneration&) {
        stopped = true;
      }
      const int rounds = PrepareTestingEveryPair(reference);
      longest = std::max(longest, rounds);
      if (rounds < 0) {
        EXPECT_TRUE(stopped) << seed;
        continue;
      }
      ASSERT_FALSE(stopped) << seed;
      ASSERT_EQ(prepared.Points.size(), reference.Points.size()) << seed;
      for (std::size_t p = 0; p < prepared.Points.size(); ++p) {
        EXPECT_EQ(prepared.Points[p].X, reference.Points[p].X) << seed << " point " << p;
        EXPECT_EQ(prepared.Points[p].Y, reference.Points[p].Y) << seed << " point " << p;
        EXPECT_EQ(prepared.Points[p].Alive, reference.Points[p].Alive) << seed << " point " << p;
      }
      ASSERT_EQ(prepared.Curves.size(), reference.Curves.size()) << seed;
      for (std::size_t c = 0; c < prepared.Curves.size(); ++c) {
        const TWorkCurve& a = prepared.Curves[c];
        const TWorkCurve& b = reference.Curves[c];
        EXPECT_TRUE(a.Alive == b.Alive && a.First == b.First && a.Last == b.Last &&
                    a.OnSurface == b.OnSurface)
            << seed << " curve " << c;
      }
    }
  }
  // Some tangles take several rounds to settle.
  EXPECT_GE(longest, 3);
}

}  // namespace
