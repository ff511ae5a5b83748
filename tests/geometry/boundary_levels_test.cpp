/*
 * Checks the fast boundary-level helpers against the plain per-curve methods on long random ground
 * lines. TTestLine owns the points and curves behind one TDGeometryBoundary, so the line stays
 * valid while a test reads it. Ground supplies the coordinates, including vertical walls and very
 * short steps. One test compares TLineTopIndex::TopAt with the boundary's own TopAt; the other
 * compares the crossings from ForEachCrossing with those found by intersecting every pair of
 * curves.
 */
#include "geometry/boundary_levels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "geometry/geometry_base.h"
#include "geometry/geometry_boundary.h"

namespace {

// A line of curves through the given points, owning them.
class TTestLine {
 public:
  // Each pair of neighbouring points becomes one two-point curve, so n points give n - 1 curves,
  // and a single point gives a line with no curves.
  explicit TTestLine(const std::vector<std::pair<double, double>>& xy) {
    for (const auto& [x, y] : xy) points_.push_back(std::make_unique<TDGeometryPoint>(x, y, 0));
    for (std::size_t i = 1; i < points_.size(); ++i) {
      curves_.push_back(std::make_unique<TDGeometryCurve>());
      curves_.back()->AddPoint(points_[i - 1].get());
      curves_.back()->AddPoint(points_[i].get());
      line_.AddCurve(curves_.back().get());
    }
  }
  const TDGeometryBoundary& Line() const { return line_; }

 private:
  // The boundary and curves are handed raw pointers into these vectors, so the objects live as
  // long as line_; unique_ptr keeps their addresses fixed as the vectors grow.
  std::vector<std::unique_ptr<TDGeometryPoint>> points_;
  std::vector<std::unique_ptr<TDGeometryCurve>> curves_;
  TDGeometryBoundary line_;
};

// A ground line with ditches and vertical walls, as wide sections have.
std::vector<std::pair<double, double>> Ground(unsigned seed, int points) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<std::pair<double, double>> xy;
  double x = 0;
  // Each step adds between 0.05 and 1.05 to x, and y is uniform in [-2, 2). For example, i = 5
  // adds a second point at the same x, and i = 7 moves x by only 0.0005.
  for (int i = 0; i < points; ++i) {
    xy.emplace_back(x, unit(random) * 4 - 2);
    if (i % 17 == 5) xy.emplace_back(x, unit(random) * 4 - 2);  // a wall
    x += i % 23 == 7 ? 0.0005 : 0.05 + unit(random);            // points closer than the tolerance
  }
  return xy;
}

}  // namespace

TEST(BoundaryLevels, IndexGivesTheLevelsOfTheScan) {
  const TTestLine line(Ground(3, 400));
  const TLineTopIndex index(line.Line());
  // The probes include points beyond both ends and the ends themselves, so the index must match
  // the line outside its range too.
  std::vector<double> xs = {-1.0, line.Line().LeftX(), line.Line().RightX(),
                            line.Line().RightX() + 1};
  // The offsets straddle each curve start, including exactly the tolerance either way, so probes
  // land on the walls and on the short steps.
  for (const TDGeometryCurve* c : line.Line().Curves())
    for (double d : {-0.01, -GeometryTolerance, -0.0004, 0.0, 0.0004, GeometryTolerance, 0.01})
      xs.push_back(c->FirstPoint()->X() + d);
  // Equality must be exact; the streamed x names the failing probe.
  for (double x : xs) EXPECT_EQ(index.TopAt(x), line.Line().TopAt(x)) << x;
}

TEST(BoundaryLevels, CrossingsAreThoseOfEveryPair) {
  const TTestLine a(Ground(5, 300));
  const TTestLine b(Ground(9, 250));
  std::vector<double> all, found;
  // This is the reference result: the x of every non-null intersection over all pairs of curves.
  for (const TDGeometryCurve* c : a.Line().Curves())
    for (const TDGeometryCurve* d : b.Line().Curves())
      if (std::unique_ptr<TDGeometryPoint> cross = c->Intersect(d)) all.push_back(cross->X());
  ForEachCrossing(a.Line().Curves(), b.Line().Curves(),
                  [&found](const TDGeometryPoint& p) { found.push_back(p.X()); });
  // Both lists are sorted because the two methods need not report crossings in the same order; the
  // sorted comparison still fails on any missed or doubled crossing.
  std::sort(all.begin(), all.end());
  std::sort(found.begin(), found.end());
  // This guards against lines that barely cross, which would make the comparison weak.
  EXPECT_GT(all.size(), 50u);
  EXPECT_EQ(found, all);
}
