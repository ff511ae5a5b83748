// The change clock of the candidates, on which a trace relies when it takes
// a way on found earlier instead of searching again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "regeneration/boundary_tracing.h"
#include "regeneration/candidates.h"
#include "regeneration/regeneration_model.h"

namespace {

// A lattice of 6 x 6 points with rightward curves level, up and down from
// every point and vertical curves now and then, so that most points have
// several ways on and vertical curves get reversed.
TRegenerationModel Lattice() {
  TRegenerationModel model;
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) model.AddPoint(x, y);
  auto at = [](int x, int y) { return 6 * x + y; };
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) {
      if (x < 5) {
        model.AddCurve(at(x, y), at(x + 1, y));
        if (y < 5) model.AddCurve(at(x, y), at(x + 1, y + 1));
        if (y > 0) model.AddCurve(at(x, y), at(x + 1, y - 1));
      }
      if (y < 5 && (x + y) % 3 == 0) model.AddCurve(at(x, y), at(x, y + 1));
    }
  return model;
}

struct TFound {
  int From = -1;
  int WayOn = -1;
  unsigned Time = 0;
};

// The way on from each candidate, found again after random removals and
// reversals, is the one found before wherever the clock says its end point
// is unchanged; and some removals do change ways on, so that the clock is
// put to the test.
TEST(TraceMemory, AWayOnFoundAtAnUnchangedPointIsFoundAgain) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    TRegenerationModel model = Lattice();
    TCandidates candidates(model, 0, 5);
    std::mt19937 random(seed);
    int checked = 0;
    int changed = 0;
    for (int round = 0; round < 12 && candidates.Count() > 0; ++round) {
      std::vector<TFound> found;
      for (int c = 0; c < model.CurveCount(); ++c) {
        if (!candidates.Contains(c)) continue;
        TWorkingBoundary boundary(model.CurveCount());
        boundary.Append(c);
        const unsigned time = candidates.Now();
        found.push_back({c, FindNextCurve(candidates, boundary), time});
      }
      for (int removals = 0; removals < 4; ++removals)
        candidates.Remove(static_cast<int>(random() % static_cast<unsigned>(model.CurveCount())));
      for (const TFound& f : found) {
        if (!candidates.Contains(f.From)) continue;
        TWorkingBoundary boundary(model.CurveCount());
        boundary.Append(f.From);
        const bool unchanged = candidates.UnchangedSince(model.Curve(f.From).Last, f.Time);
        const int again = FindNextCurve(candidates, boundary);
        if (unchanged) {
          EXPECT_EQ(again, f.WayOn) << "seed " << seed << ", from curve " << f.From;
          ++checked;
        } else if (again != f.WayOn) {
          ++changed;
        }
      }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(changed, 0);
  }
}

}  // namespace
