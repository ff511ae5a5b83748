/*
 * Checks the geometry primitives one level at a time. Points round their coordinates onto a
 * millimetre grid and compare by nearness and line kind. Curves hold at most two points and can
 * intersect, check and reverse themselves. Boundaries chain curves into lines and give heights at
 * an X, and poly lines keep their points sorted. TLineFixture owns every point and curve a test
 * builds, so the raw pointers that curves and boundaries hold stay valid for the whole test.
 * Several tests compare a quick answer with a reference computation over many values, including
 * magnitudes too large for the millimetre grid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/geometry_base.h"
#include "geometry/geometry_boundary.h"
#include "geometry/geometry_curve.h"
#include "geometry/geometry_point.h"
#include "geometry/poly_line.h"
#include "platform/errors.h"

namespace {

// Owns the points and curves of a hand-built line, as a geometry would.
struct TLineFixture {
  // Owning storage: curves and boundaries keep only raw pointers, so the fixture must outlive
  // every line built from it.
  std::vector<std::unique_ptr<TDGeometryPoint>> points;
  std::vector<std::unique_ptr<TDGeometryCurve>> curves;

  // Z is always 0; the returned pointer stays valid as the vector grows, because each unique_ptr
  // keeps its point at one address.
  TDGeometryPoint* Point(double x, double y) {
    points.push_back(std::make_unique<TDGeometryPoint>(x, y, 0));
    return points.back().get();
  }
  // The curve runs from a to b in that order, which is what IsLeftToRight and the chaining checks
  // look at.
  TDGeometryCurve* Curve(TDGeometryPoint* a, TDGeometryPoint* b) {
    curves.push_back(std::make_unique<TDGeometryCurve>());
    curves.back()->AddPoint(a);
    curves.back()->AddPoint(b);
    return curves.back().get();
  }
  // A chained line through the given (x, y) pairs.
  void Line(TDGeometryBoundary& line, const std::vector<std::pair<double, double>>& xy) {
    // xy must hold at least one pair, since xy[0] is read unconditionally; each new curve starts
    // at the previous curve's end point object, so e.g. three pairs give two curves sharing their
    // middle point.
    TDGeometryPoint* previous = Point(xy[0].first, xy[0].second);
    for (std::size_t i = 1; i < xy.size(); ++i) {
      TDGeometryPoint* next = Point(xy[i].first, xy[i].second);
      line.AddCurve(Curve(previous, next));
      previous = next;
    }
  }
};

}  // namespace

// Traced cases: 1.23449 drops to 1.234 and 1.2346 rises to 1.235; the ties 0.0005 and 0.0015 go to
// the even millimetre, 0 and 0.002; -2.25 is already on the grid; 1e6 + 0.0004 checks rounding at
// a larger magnitude.
TEST(GeometryPoint, SettersRoundToMillimetresTiesToEven) {
  struct Case {
    double in, out;
  } cases[] = {{1.23449, 1.234}, {1.2346, 1.235}, {-0.0004, 0.0},     {0.0005, 0.0},
               {0.0015, 0.002},  {-2.25, -2.25},  {1e6 + 0.0004, 1e6}};
  for (const Case& c : cases) {
    TDGeometryPoint p;
    p.SetX(c.in);
    p.SetY(c.in);
    p.SetZ(c.in);
    EXPECT_DOUBLE_EQ(p.X(), c.out) << c.in;
    EXPECT_DOUBLE_EQ(p.Y(), c.out) << c.in;
    EXPECT_DOUBLE_EQ(p.Z(), c.out) << c.in;
  }
  // EXPECT_DOUBLE_EQ accepts -0 as 0, so signbit is what checks that a tiny negative value rounds
  // to positive zero.
  TDGeometryPoint negativeZero(-0.0001, 0, 0);
  EXPECT_FALSE(std::signbit(negativeZero.X()));
}

TEST(GeometryPoint, NearnessAndLineKindEquality) {
  // Coordinates sit on a 0.001 grid, so the nearest distinct points are 0.001 apart.
  TDGeometryPoint a(0, 0, 0), b(0.0004, 0, 0), c(0.001, 0, 0);
  EXPECT_TRUE(a.IsNear(&b));
  EXPECT_FALSE(a.IsNear(&c));
  // A null argument is simply not near, whereas Distance with null throws, as checked at the end
  // of this test.
  EXPECT_FALSE(a.IsNear(nullptr));
  // One step apart, whichever way the difference of the coordinates rounds.
  TDGeometryPoint low(13.787, -2.001, 0), high(13.787, -2.000, 0);
  TDGeometryPoint left(42.651, -1.612, 0), right(42.652, -1.612, 0);
  EXPECT_FALSE(low.IsNear(&high));
  EXPECT_FALSE(left.IsNear(&right));
  TDGeometryPoint pl(0, 0, 0);
  pl.LineKind = TDGeometryPoint::PLLinePoint;
  a.LineKind = TDGeometryPoint::BoundaryPoint;
  // Equal coordinates are not enough: a boundary point and a PL line point differ either way
  // round, while a free point equals a boundary point.
  EXPECT_FALSE(a.IsEqual(&pl));
  EXPECT_FALSE(pl.IsEqual(&a));
  TDGeometryPoint free(0, 0, 0);
  EXPECT_TRUE(a.IsEqual(&free));
  EXPECT_THROW(a.Distance(nullptr), EAssertionFailed);
}

// Nearness is decided along each axis first: it must agree with the distance
// everywhere, also off the grid (coordinates too large for it) and for a
// point and itself.
TEST(GeometryPoint, NearnessAgreesWithTheDistance) {
  // Each case sits at the edge of h: one grid step apart, identical points, or offsets near 4e12
  // where a step is only a few ten-thousandths.
  const double h = SamePointDistance;
  const double big = 4e12;  // beyond the grid: steps of a few ten-thousandths
  struct TCase {
    double x1, y1, z1, x2, y2, z2;
  } cases[] = {{0, 0, 0, 0.001, 0, 0},
               {0, 0, 0, 0, 0, 0},
               {big, big, 0, big + 0.0002, big + 0.0002, 0},
               {big, big, big, big + 0.0003, big + 0.0003, big + 0.0003},
               {big, 0, 0, big + 0.001, 0, 0},
               {1, 2, 3, 1, 2, 3.001}};
  for (const TCase& c : cases) {
    TDGeometryPoint p(c.x1, c.y1, c.z1), q(c.x2, c.y2, c.z2);
    // For each pair nearness must match Distance < h, give the same answer both ways round, and
    // hold for a point and itself.
    EXPECT_EQ(p.IsNear(&q), p.Distance(&q) < h) << c.x2 << " " << c.y2 << " " << c.z2;
    EXPECT_EQ(q.IsNear(&p), p.IsNear(&q));
    EXPECT_TRUE(p.IsNear(&p));
  }
}

TEST(GeometryPoint, CopyTakesCoordinatesAndLineKind) {
  TDGeometryPoint a(1, 2, 3);
  a.LineKind = 2;
  TDGeometryPoint b(&a);
  EXPECT_EQ(b.X(), 1);
  EXPECT_EQ(b.Z(), 3);
  EXPECT_EQ(b.LineKind, 2);
  // Assign with null resets the copy to the origin and to the free line kind, as checked below.
  b.Assign(nullptr);
  EXPECT_EQ(b.X(), 0);
  EXPECT_EQ(b.LineKind, TDGeometryPoint::FreePoint);
}

// A copy takes coordinates as they are where rounding them again would change
// nothing; it must agree with rounding again everywhere, huge values included.
TEST(GeometryPoint, CopyEqualsRoundingAgain) {
  // The list holds ties (0.0005, -0.0015, 12.3455, 1e6 + 0.0005), values near a billion, values
  // where a double can no longer resolve a millimetre, and 1e300.
  std::vector<double> values{0.0005,     -0.0015,      12.3455, 1e6 + 0.0005, 999999999.9995,
                             1e9 + 0.25, 4.5e12 + 0.5, -7.3e15, 1e300};
  // Step counts of every size up to the largest that stays exact.
  for (double v = 0.000123; v < 1e16; v = v * 3.7 + 0.0011) values.push_back(v);
  for (double v : values) {
    for (double sign : {1.0, -1.0}) {
      // Dividing by 3 and 7 puts Y and Z off the grid; X and Y take both signs, while Z stays
      // positive.
      TDGeometryPoint a(sign * v, sign * v / 3, v / 7);
      TDGeometryPoint b(&a);
      EXPECT_EQ(b.X(), RoundCoordinate(a.X())) << v;
      EXPECT_EQ(b.Y(), RoundCoordinate(a.Y())) << v;
      EXPECT_EQ(b.Z(), RoundCoordinate(a.Z())) << v;
    }
  }
}

// Where the grid is exact a coordinate on it is its own rounding: writing a
// geometry back keeps its points when their coordinates are the same.
TEST(GeometryPoint, ACoordinateOnTheExactGridIsItsOwnRounding) {
  // The factor 1.013 samples densely up to ExactGridBelow; above that bound the property is not
  // claimed.
  for (double v = 0.000123; v < ExactGridBelow; v = v * 1.013 + 0.0011)
    for (double sign : {1.0, -1.0}) {
      const double onGrid = RoundCoordinate(sign * v);
      EXPECT_EQ(RoundCoordinate(onGrid), onGrid) << sign * v;
    }
}

TEST(Interpolate, StraightLineAndCoincidentX) {
  // Interpolate(x, x1, y1, x2, y2): x = 5 halfway between 0 and 10 gives 10, halfway from 0 to 20;
  // when x1 == x2 == 1 the result is 3, the mean of 2 and 4.
  EXPECT_DOUBLE_EQ(Interpolate(5, 0, 0, 10, 20), 10);
  EXPECT_DOUBLE_EQ(Interpolate(5, 1, 2, 1, 4), 3);
}

TEST(GeometryCurve, CapacityOfTwoPoints) {
  TDGeometryPoint a(0, 0, 0), b(1, 0, 0), c(2, 0, 0);
  TDGeometryCurve curve;
  EXPECT_TRUE(curve.AddPoint(&a));
  EXPECT_EQ(curve.PointCount(), 1);
  // Reading past the points held gives null, but SetPoint outside them throws, and a third
  // AddPoint returns false without throwing.
  EXPECT_EQ(curve.PointAt(2), nullptr);
  EXPECT_THROW(curve.SetPoint(2, &c), EAssertionFailed);
  EXPECT_TRUE(curve.AddPoint(&b));
  EXPECT_FALSE(curve.AddPoint(&c));
  EXPECT_EQ(curve.FirstPoint(), &a);
  EXPECT_EQ(curve.LastPoint(), &b);
}

TEST(GeometryCurve, Intersections) {
  TLineFixture f;
  TDGeometryCurve* horizontal = f.Curve(f.Point(0, 0), f.Point(10, 0));
  TDGeometryCurve* crossing = f.Curve(f.Point(5, -5), f.Point(5, 5));
  TDGeometryCurve* touching = f.Curve(f.Point(10, 0), f.Point(10, 5));
  TDGeometryCurve* parallel = f.Curve(f.Point(0, 1), f.Point(10, 1));
  std::unique_ptr<TDGeometryPoint> cross = horizontal->Intersect(crossing);
  ASSERT_TRUE(cross);
  EXPECT_DOUBLE_EQ(cross->X(), 5);
  EXPECT_DOUBLE_EQ(cross->Y(), 0);
  // Meeting only at the end point (10, 0) does not count as an intersection, and neither do
  // parallel curves or a curve with itself.
  EXPECT_FALSE(horizontal->Intersect(touching));
  EXPECT_FALSE(horizontal->Intersect(parallel));
  EXPECT_FALSE(horizontal->Intersect(horizontal));
}

TEST(GeometryCurve, MeasuresAndOrientation) {
  TLineFixture f;
  TDGeometryCurve* c = f.Curve(f.Point(10, 0), f.Point(0, 0));
  EXPECT_FALSE(c->IsLeftToRight());
  std::vector<std::string> report;
  EXPECT_FALSE(c->CheckCurve(&report, 4));
  // A failed check adds three report entries: a header naming the line number, the message, and a
  // third entry this test does not inspect.
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0], "Error in Line 4");
  EXPECT_EQ(report[1], "Points are not ascending in X-direction.");
  c->Reverse();
  EXPECT_TRUE(c->IsLeftToRight());
  // The report may be null once the check passes.
  EXPECT_TRUE(c->CheckCurve(nullptr, 4));
  TDGeometryCurve* same = f.Curve(f.Point(0, 0), f.Point(10, 0));
  TDGeometryCurve* coincide = f.Curve(f.Point(3, 3), f.Point(3, 3));
  report.clear();
  EXPECT_FALSE(coincide->CheckCurve(&report, 2));
  EXPECT_EQ(report[1], "Point 1 and Point 2 coincide which is not allowed.");
  same->Reverse();
  // IsEqual ignores direction: c now runs from 0 to 10 and same from 10 to 0, through distinct
  // point objects.
  EXPECT_TRUE(c->IsEqual(same));
  TDGeometryCurve empty;
  EXPECT_FALSE(empty.CheckCurve(&report, 1));
  EXPECT_FALSE(empty.IsLeftToRight());
}

TEST(GeometryBoundary, TopAndBottomAtVerticalStep) {
  TLineFixture f;
  TDGeometryBoundary line;
  f.Line(line, {{0, 2}, {5, 2}, {5, 4}, {10, 4}});
  // At the vertical step x = 5 the line has two heights: TopAt takes the upper one and BottomAt
  // the lower one.
  EXPECT_DOUBLE_EQ(line.TopAt(5), 4);
  EXPECT_DOUBLE_EQ(line.BottomAt(5), 2);
  EXPECT_DOUBLE_EQ(line.TopAt(2.5), 2);
  EXPECT_DOUBLE_EQ(line.TopAt(0), 2);
  // Half a grid step past the right end still counts as on the line; 0.002 past it, or left of the
  // start, gives -GeometryLimit.
  EXPECT_DOUBLE_EQ(line.TopAt(10.0005), 4);
  EXPECT_DOUBLE_EQ(line.TopAt(10.002), -GeometryLimit);
  EXPECT_DOUBLE_EQ(line.TopAt(-1), -GeometryLimit);
  EXPECT_EQ(line.HighestPoint()->Y(), 4);
  TDGeometryBoundary empty;
  EXPECT_DOUBLE_EQ(empty.TopAt(0), -GeometryLimit);
  EXPECT_EQ(empty.HighestPoint(), nullptr);
  // An empty boundary reports its left X at +GeometryLimit and its right X at -GeometryLimit.
  EXPECT_EQ(empty.LeftX(), GeometryLimit);
  EXPECT_EQ(empty.RightX(), -GeometryLimit);
}

TEST(GeometryBoundary, CapacityOfThousandCurves) {
  TDGeometryCurve curve;
  TDGeometryBoundary line;
  // The same curve pointer is accepted again and again; only the MaxCurves count limits AddCurve.
  for (int i = 0; i < TDGeometryBoundary::MaxCurves; ++i) ASSERT_TRUE(line.AddCurve(&curve));
  EXPECT_FALSE(line.AddCurve(&curve));
  EXPECT_FALSE(line.InsertCurve(1, &curve));
  EXPECT_EQ(line.CurveCount(), 1000);
  // Once full, AddCurve and InsertCurve return false, whereas SetCurve beyond the count throws.
  EXPECT_THROW(line.SetCurve(1001, &curve), EAssertionFailed);
}

TEST(GeometryBoundary, NewBoundaryCarriesLayerDefaults) {
  TDGeometryBoundary b;
  EXPECT_TRUE(b.UseProbabilisticDefaults);
  EXPECT_EQ(b.StandardDeviation, 0);
  EXPECT_EQ(b.Distribution, 0);
  EXPECT_EQ(b.PLLineAtTop, 0);
  b.PLLineAtTop = 3;
  b.StandardDeviation = 0.5;
  // Copying from a pointer carries the PL line number and the probabilistic settings along with
  // the curves.
  TDGeometryBoundary copy(&b);
  EXPECT_EQ(copy.PLLineAtTop, 3);
  EXPECT_EQ(copy.StandardDeviation, 0.5);
}

TEST(GeometryBoundary, CheckAgainstLimitsAndPLNumbers) {
  TLineFixture f;
  TDGeometryBoundary line;
  f.Line(line, {{0, 0}, {50, 1}, {100, 0}});
  std::vector<std::string> report;
  // The fifth argument is the right limit: the line ends at 100, so 100 passes and 120 fails.
  EXPECT_TRUE(line.Check(&report, 1, 2, 0, 100, 0));
  EXPECT_TRUE(report.empty());
  EXPECT_FALSE(line.Check(&report, 1, 2, 0, 120, 0));
  // An error adds a header naming the boundary, the message, and an empty separator entry.
  EXPECT_EQ(report, (std::vector<std::string>{"Error in BOUNDARY 1",
                                              "Endpoint is not on the right boundary limit", ""}));
  report.clear();
  line.PLLineAtTop = 3;
  EXPECT_FALSE(line.Check(&report, 1, 2, 0, 100, 0));
  EXPECT_EQ(report[1], "Piezometric level line (3) defined for top of layer is invalid.");
  line.PLLineAtTop = 99;
  EXPECT_TRUE(line.Check(nullptr, 1, 2, 0, 100, 0));
  report.clear();
  TDGeometryBoundary empty;
  // With -1 as the number and 2 as the third argument, the same failure is reported in PL line
  // wording.
  EXPECT_FALSE(empty.Check(&report, -1, 0, 2, 100, 0));
  EXPECT_EQ(report, (std::vector<std::string>{"PL-line or boundary has no curves.", "",
                                              "ABOVE error(s) concern PL-LINE 2", ""}));
}

TEST(GeometryBoundary, ChainingAndRepair) {
  TLineFixture f;
  TDGeometryPoint* a = f.Point(0, 0);
  TDGeometryPoint* b = f.Point(5, 0);
  TDGeometryPoint* c = f.Point(10, 0);
  TDGeometryBoundary line;
  // The curves are out of order and the second runs backwards (b to a); Repair reorders and flips
  // them so the line runs a, b, c.
  line.AddCurve(f.Curve(b, c));
  line.AddCurve(f.Curve(b, a));
  EXPECT_FALSE(line.IsContinuous());
  EXPECT_TRUE(line.Repair());
  EXPECT_TRUE(line.IsContinuous());
  EXPECT_EQ(line.FirstPoint(), a);
  EXPECT_EQ(line.LastPoint(), c);
  TDGeometryBoundary single;
  single.AddCurve(f.Curve(a, b));
  // A line of a single curve reports itself as not chained.
  EXPECT_FALSE(single.IsChained());
}

// Two vertical curves in a row at one X must run the same way; next to a
// sloping curve a vertical one may run either way.
TEST(GeometryBoundary, VerticalCurvesInARowKeepTheirDirection) {
  TLineFixture f;
  struct TCase {
    std::vector<std::pair<double, double>> Points;
    bool Continuous;
  } cases[] = {{{{0, 0}, {5, 0}, {5, -2}, {5, 1}, {10, 1}}, false},
               {{{0, 0}, {5, 0}, {5, -2}, {5, -3}, {10, -3}}, true},
               {{{0, 0}, {5, 0}, {5, -2}, {5.001, 1}, {10, 1}}, true},
               {{{0, 0}, {5, 0}, {5, -2}, {10, -2}}, true},
               {{{0, 0}, {5, 2}, {5, -2}, {5.001, 1}, {10, 1}}, true}};
  for (const TCase& c : cases) {
    TDGeometryBoundary line;
    f.Line(line, c.Points);
    EXPECT_EQ(line.IsContinuous(), c.Continuous) << c.Points.size();
  }
}

TEST(PolyLine, SortedInsertionAndLookup) {
  TDPolyLine line;
  line.SetSortMode(TDPolyLine::XAscending);
  // The duplicate 5 is kept, so four points remain.
  for (double x : {5.0, 1.0, 9.0, 5.0}) line.Add({x, x * 2});
  ASSERT_EQ(line.Count(), 4);
  EXPECT_EQ(line.Get(0).X, 1);
  EXPECT_EQ(line.Get(3).X, 9);
  EXPECT_THROW(line.Get(4), EAssertionFailed);
  // Changing the sort mode re-sorts the points already held.
  line.SetSortMode(TDPolyLine::XDescending);
  EXPECT_EQ(line.Get(0).X, 9);
  EXPECT_EQ(line.Get(3).X, 1);
}

TEST(PolyLine, FromBoundary) {
  TLineFixture f;
  TDGeometryBoundary b;
  f.Line(b, {{0, 1}, {4, 3}, {8, 1}});
  TDPolyLine line;
  ToPolyLine(b, line);
  EXPECT_EQ(line.SortMode(), TDPolyLine::XAscending);
  // Three points from two curves: the shared middle point is listed once.
  ASSERT_EQ(line.Count(), 3);
  EXPECT_EQ(line.Get(1).X, 4);
  EXPECT_EQ(line.Get(1).Y, 3);
}
