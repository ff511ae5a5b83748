// Preparing the loose curves of a geometry for tracing its boundaries.
#include "regeneration/curve_preparation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "geometry/geometry_base.h"
#include "regeneration/crossings.h"
#include "regeneration/key_order.h"
#include "regeneration/regeneration_error.h"
#include "regeneration/regeneration_messages.h"

namespace {

// Splitting at a crossing point moves the pieces onto the coordinate grid,
// which now and then makes a new, tiny crossing; a few rounds settle that.
// Curves that still cross after this many rounds are beyond repair.
constexpr int MaxSplitRounds = 20;

// Split points per curve.
using TSplitPoints = std::map<int, std::vector<int>>;

bool IsEnd(const TWorkCurve& c, int point) {
  return c.First == point || c.Last == point;
}

// Cuts each curve at its split points, in their order along the curve: the
// curve keeps the first piece, the others are added after all curves.
bool SplitCurves(TRegenerationModel& model, TSplitPoints& splitPoints) {
  bool split = false;
  for (auto& [curve, points] : splitPoints) {
    const TSegment s = SegmentOf(model, curve);
    std::sort(points.begin(), points.end(), [&](int a, int b) {
      double pa = PositionAlong(s, model.X(a), model.Y(a));
      double pb = PositionAlong(s, model.X(b), model.Y(b));
      return pa != pb ? pa < pb : a < b;
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    const int oldLast = model.Curve(curve).Last;
    int from = curve;
    for (int p : points) {
      if (IsEnd(model.Curve(from), p) || p == oldLast) continue;
      model.Curve(from).Last = p;
      const bool onSurface = model.Curve(from).OnSurface;
      from = model.AddCurve(p, oldLast);
      model.Curve(from).OnSurface = onSurface;
      split = true;
    }
  }
  return split;
}

bool SameX(double a, double b) {
  return std::fabs(a - b) < SamePointDistance;
}

bool IsAt(const TRegenerationModel& model, int point, double x, double y) {
  return SameX(model.X(point), x) && std::fabs(model.Y(point) - y) < SamePointDistance;
}

// Whether (x, y) lies at the X of an end of the sloping curve without being
// that end: splitting the curve there would cut off a vertical piece.
bool CutsOffVerticalPiece(const TRegenerationModel& model, int curve, double x, double y) {
  if (model.IsVertical(curve)) return false;
  const TWorkCurve& c = model.Curve(curve);
  for (int end : {c.First, c.Last})
    if (SameX(model.X(end), x) && !IsAt(model, end, x, y)) return true;
  return false;
}

// The crossing of curves a and b, rounded to (x, y) on the grid, as the
// point it becomes. A crossing less than half a step (in X) from an end of a sloping curve rounds
// to that end's X and would cut off a vertical piece of it there: a wall the
// line as given does not have. Beside a wall of the surface line going the
// other way, or on a limit, no boundary can follow such a piece, and the
// surface lost its end or the bottom of a dip. The crossing moves one step
// into that curve instead, along the other one: it stays within a step of the
// true crossing, on the other curve.
std::pair<double, double> GridCrossing(const TRegenerationModel& model, int a, int b, double x,
                                       double y) {
  for (auto [curve, other] : {std::pair{a, b}, std::pair{b, a}}) {
    if (!CutsOffVerticalPiece(model, curve, x, y) || model.IsVertical(other)) continue;
    const TWorkCurve& c = model.Curve(curve);
    const TWorkCurve& o = model.Curve(other);
    // Curves run from left to right here.
    const double inward = SameX(model.X(c.First), x) ? GeometryTolerance : -GeometryTolerance;
    const double movedX = RoundCoordinate(x + inward);
    if (movedX < model.X(o.First) || movedX > model.X(o.Last)) continue;
    const double movedY = RoundCoordinate(
        Interpolate(movedX, model.X(o.First), model.Y(o.First), model.X(o.Last), model.Y(o.Last)));
    if (CutsOffVerticalPiece(model, a, movedX, movedY) ||
        CutsOffVerticalPiece(model, b, movedX, movedY))
      continue;
    return {movedX, movedY};
  }
  return {x, y};
}

int PointOnGrid(TRegenerationModel& model, double x, double y) {
  int p = model.FindNearPoint(x, y);
  return p >= 0 ? p : model.AddPoint(x, y);
}

// A piece of the surface line one grid step wide has no place inside for a
// crossing: wherever the crossing goes on the grid, it cuts off a vertical
// piece of the surface there, which beside a wall of the surface going the
// other way makes a slit that no boundary can follow (the surface would lose
// the bottom of a notch). The surface stays whole instead, and the other curve
// bends to the surface's end nearest the crossing, within the grid step on
// either side of it: every point stays within a step (in X) of where it was.
// Returns whether it bent `other` (split points are added for it).
bool BendTowardsSurfaceEnd(TRegenerationModel& model, int surface, int other, double x, double y,
                           const TCrossing& crossing, TSplitPoints& splitPoints) {
  const TWorkCurve& s = model.Curve(surface);
  const TWorkCurve& o = model.Curve(other);
  if (!s.OnSurface || o.OnSurface || model.IsVertical(other)) return false;
  if (!CutsOffVerticalPiece(model, surface, x, y)) return false;
  // The end nearer to the crossing; of two as near (a crossing halfway), one
  // beside which the other curve goes on, so that it does not bend to a
  // vertical piece of its own.
  auto inside = [&](int point) {
    return model.X(point) > model.X(o.First) && model.X(point) < model.X(o.Last);
  };
  const double first = std::fabs(model.X(s.First) - crossing.X);
  const double last = std::fabs(model.X(s.Last) - crossing.X);
  const bool tie = std::fabs(first - last) < GeometryTolerance * 1e-6;
  const int end = tie ? (inside(s.First) ? s.First : s.Last) : (first < last ? s.First : s.Last);
  std::vector<int> points{end};
  for (double step : {-GeometryTolerance, GeometryTolerance}) {
    const double nx = RoundCoordinate(model.X(end) + step);
    if (nx <= model.X(o.First) || nx >= model.X(o.Last)) continue;
    const double ny = RoundCoordinate(
        Interpolate(nx, model.X(o.First), model.Y(o.First), model.X(o.Last), model.Y(o.Last)));
    points.push_back(PointOnGrid(model, nx, ny));
  }
  for (int p : points)
    if (!IsEnd(model.Curve(other), p)) splitPoints[other].push_back(p);
  return true;
}

void CheckCapacity(const TRegenerationModel& model) {
  int points = 0;
  int curves = 0;
  for (const TWorkPoint& p : model.Points) points += p.Alive ? 1 : 0;
  for (const TWorkCurve& c : model.Curves) curves += c.Alive ? 1 : 0;
  if (curves > TDGeometry::MaxCurves) throw ERegeneration(RegenerationMessage::NoMoreCurves);
  if (points > TDGeometry::MaxPoints) throw ERegeneration(RegenerationMessage::NoMorePoints);
}

}  // namespace

void OrientCurvesLeftToRight(TRegenerationModel& model) {
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    TWorkCurve& curve = model.Curve(c);
    if (model.X(curve.Last) < model.X(curve.First)) std::swap(curve.First, curve.Last);
  }
}

void MergeCoincidentPoints(TRegenerationModel& model) {
  // Coordinates sit on the grid, so coincident points have equal
  // coordinates; the earliest of them stays.
  std::vector<int> target(model.Points.size());
  bool merged = false;
  for (int p = 0; p < model.PointCount(); ++p) {
    target[static_cast<std::size_t>(p)] = p;
    TWorkPoint& w = model.Points[static_cast<std::size_t>(p)];
    if (!w.Alive) continue;
    const int earliest = model.EarliestAtSamePlace(p);
    if (earliest < p) {
      target[static_cast<std::size_t>(p)] = earliest;
      w.Alive = false;
      merged = true;
    }
  }
  // Points never move and every alive one is indexed: with none merged the
  // index holds exactly what it should.
  if (!merged) return;
  for (TWorkCurve& c : model.Curves) {
    if (c.First >= 0) c.First = target[static_cast<std::size_t>(c.First)];
    if (c.Last >= 0) c.Last = target[static_cast<std::size_t>(c.Last)];
  }
  model.IndexPoints();
}

void DeleteInvalidCurves(TRegenerationModel& model) {
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    TWorkCurve& curve = model.Curve(c);
    if (curve.First == curve.Last || model.X(curve.Last) < model.X(curve.First) - GeometryTolerance)
      curve.Alive = false;
  }
}

void DeleteDuplicateCurves(TRegenerationModel& model) {
  // Of two curves between the same points the earlier one stays; it lies
  // on the surface when either does. Ordering by ends and then number puts
  // each group's earliest curve first.
  struct TEnds {
    int Low, High, Curve;
  };
  std::vector<TEnds> ends;
  ends.reserve(model.Curves.size());
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    const TWorkCurve& curve = model.Curve(c);
    ends.push_back({std::min(curve.First, curve.Last), std::max(curve.First, curve.Last), c});
  }
  // Listed by number already: ordering by the higher end and then by the
  // lower one orders by both ends and number.
  const auto points = static_cast<std::size_t>(model.PointCount());
  ends = StableOrderByKey(ends, points, [](const TEnds& e) { return e.High; });
  ends = StableOrderByKey(ends, points, [](const TEnds& e) { return e.Low; });
  for (std::size_t i = 1, kept = 0; i < ends.size(); ++i) {
    if (ends[i].Low != ends[kept].Low || ends[i].High != ends[kept].High) {
      kept = i;
      continue;
    }
    TWorkCurve& curve = model.Curve(ends[i].Curve);
    curve.Alive = false;
    if (curve.OnSurface) model.Curve(ends[kept].Curve).OnSurface = true;
  }
}

namespace {

using TCurvePairs = std::vector<std::pair<int, int>>;

// Per pair of curves near each other, whether they run along one line.
std::vector<char> CollinearPairs(const TRegenerationModel& model, const TCurvePairs& nearby) {
  std::vector<char> collinear(nearby.size());
  for (std::size_t i = 0; i < nearby.size(); ++i)
    collinear[i] =
        Collinear(SegmentOf(model, nearby[i].first), SegmentOf(model, nearby[i].second)) ? 1 : 0;
  return collinear;
}

bool SplitOverlappingPairs(TRegenerationModel& model, const TCurvePairs& nearby,
                           const std::vector<char>& collinear) {
  // Two collinear curves overlap when an end of one lies strictly inside the
  // other. Each is cut at the other's ends inside it, so that the common
  // stretch ends up as two equal curves (one of which then goes as a
  // duplicate) and the rest as separate pieces. Testing both curves the same
  // way keeps the result independent of their order.
  TSplitPoints splitPoints;
  auto cutAtEndsOf = [&](int curve, int other) {
    const TSegment s = SegmentOf(model, curve);
    const TWorkCurve& c = model.Curve(curve);
    const TWorkCurve& o = model.Curve(other);
    for (int p : {o.First, o.Last}) {
      double position = PositionAlong(s, model.X(p), model.Y(p));
      if (!IsEnd(c, p) && position > 0 && position < 1) splitPoints[curve].push_back(p);
    }
  };
  for (std::size_t i = 0; i < nearby.size(); ++i) {
    if (!collinear[i]) continue;
    const auto [a, b] = nearby[i];
    cutAtEndsOf(a, b);
    cutAtEndsOf(b, a);
  }
  return SplitCurves(model, splitPoints);
}

// The end both curves have at exactly (x, y), alive and no PL-line point;
// -1 when none.
int SharedEndAt(const TRegenerationModel& model, const TWorkCurve& a, const TWorkCurve& b, double x,
                double y) {
  for (int end : {a.First, a.Last}) {
    const TWorkPoint& p = model.Points[static_cast<std::size_t>(end)];
    if (IsEnd(b, end) && p.Alive && p.LineKind != TDGeometryPoint::PLLinePoint && p.X == x &&
        p.Y == y)
      return end;
  }
  return -1;
}

// onePointPerPlace: the points are merged and on the exact grid, so that
// no other point lies within half a step of a point.
bool SplitCrossingPairs(TRegenerationModel& model, const TCurvePairs& nearby,
                        const std::vector<char>& collinear, bool onePointPerPlace) {
  TSplitPoints splitPoints;
  for (std::size_t i = 0; i < nearby.size(); ++i) {
    if (collinear[i]) continue;
    const auto [a, b] = nearby[i];
    const TSegment sa = SegmentOf(model, a);
    const TSegment sb = SegmentOf(model, b);
    std::optional<TCrossing> crossing = SegmentCrossing(sa, sb);
    if (!crossing) continue;
    const TWorkCurve& ca = model.Curve(a);
    const TWorkCurve& cb = model.Curve(b);
    // An existing point at the crossing is used; curves that merely touch
    // end to end do not cross. The crossing is compared as the point it
    // would become, on the grid, so that it is never stored beside a point
    // that counts as equal to it.
    const double onGridX = RoundCoordinate(crossing->X);
    const double onGridY = RoundCoordinate(crossing->Y);
    // Curves meeting at a shared end: nothing moves a crossing there, which
    // cuts off no vertical piece of a sloping curve, and the point found
    // there would be that end.
    if (onePointPerPlace && SharedEndAt(model, ca, cb, onGridX, onGridY) >= 0) continue;
    const auto [x, y] = GridCrossing(model, a, b, onGridX, onGridY);
    if (BendTowardsSurfaceEnd(model, a, b, x, y, *crossing, splitPoints) ||
        BendTowardsSurfaceEnd(model, b, a, x, y, *crossing, splitPoints))
      continue;
    int p = model.FindNearPoint(x, y);
    if (p >= 0 && IsEnd(ca, p) && IsEnd(cb, p)) continue;
    if (p < 0) p = model.AddPoint(x, y);
    if (!IsEnd(ca, p)) splitPoints[a].push_back(p);
    if (!IsEnd(cb, p)) splitPoints[b].push_back(p);
  }
  return SplitCurves(model, splitPoints);
}

}  // namespace

bool SplitOverlappingCurves(TRegenerationModel& model) {
  const TCurvePairs nearby = NearbyCurvePairs(model);
  return SplitOverlappingPairs(model, nearby, CollinearPairs(model, nearby));
}

bool SplitCrossingCurves(TRegenerationModel& model) {
  const TCurvePairs nearby = NearbyCurvePairs(model);
  return SplitCrossingPairs(model, nearby, CollinearPairs(model, nearby), false);
}

namespace {

// The curves as a test of their pairs last saw them. Testing a pair again
// whose curves are both as they were gives the same outcome, which was to
// do nothing (doing something changes a curve): the outcome depends on the
// two curves and on the point found at their crossing on the grid, and where
// the grid is exact no other point can come nearer to that place.
class TTestedCurves {
 public:
  void Remember(const TRegenerationModel& model) { curves_ = model.Curves; }
  // Per curve whether it is not as last seen; every curve where the grid is
  // not exact.
  std::vector<char> Changed(const TRegenerationModel& model, bool exactGrid) const {
    std::vector<char> changed(model.Curves.size(), 1);
    if (exactGrid)
      for (std::size_t c = 0; c < changed.size() && c < curves_.size(); ++c)
        changed[c] = AsSeen(curves_[c], model.Curves[c]) ? 0 : 1;
    return changed;
  }

 private:
  static bool AsSeen(const TWorkCurve& seen, const TWorkCurve& now) {
    return seen.Alive && seen.First == now.First && seen.Last == now.Last &&
           seen.OnSurface == now.OnSurface;
  }

  std::vector<TWorkCurve> curves_;
};

}  // namespace

void PrepareCurves(TRegenerationModel& model) {
  model.Boundaries.clear();
  OrientCurvesLeftToRight(model);
  MergeCoincidentPoints(model);
  DeleteInvalidCurves(model);
  DeleteDuplicateCurves(model);
  // Merged, a place on the exact grid holds at most one point. New points
  // lie on the curves or a step beside them, where the grid is as exact.
  const bool exactGrid = OnExactGrid(model);
  TTestedCurves overlapsTested;
  TTestedCurves crossingsTested;
  // Whether both tests last saw the curves as they were: no overlap split.
  bool crossingsSeenAsOverlaps = true;
  for (int round = 0; round < MaxSplitRounds; ++round) {
    // After the first round only pairs with a curve that splitting changed
    // are tested again. When the overlaps split none, the crossings are
    // looked for among the same pairs, which still run along one line or not
    // as before.
    TCurvePairs pairs = NearbyCurvePairs(model, overlapsTested.Changed(model, exactGrid));
    std::vector<char> collinear = CollinearPairs(model, pairs);
    overlapsTested.Remember(model);
    bool split = SplitOverlappingPairs(model, pairs, collinear);
    if (split || !crossingsSeenAsOverlaps) {
      pairs = NearbyCurvePairs(model, crossingsTested.Changed(model, exactGrid));
      collinear = CollinearPairs(model, pairs);
    }
    crossingsSeenAsOverlaps = !split;
    crossingsTested.Remember(model);
    split = SplitCrossingPairs(model, pairs, collinear, exactGrid) || split;
    CheckCapacity(model);
    if (!split) return;
    OrientCurvesLeftToRight(model);
    DeleteInvalidCurves(model);
    DeleteDuplicateCurves(model);
  }
  throw ERegeneration(RegenerationMessage::SplitError);
}
