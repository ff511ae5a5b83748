// Levels of a line and crossings of lines found through curves sorted by span.
#include "geometry/boundary_levels.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_base.h"
#include "geometry/geometry_boundary.h"

namespace {

bool Complete(const TDGeometryCurve* curve) {
  return curve != nullptr && curve->PointCount() == 2;
}

// A span wider than the curve by more than any tolerance of the levels and
// crossings found on it (Intersect accepts a crossing GeometryTolerance of the
// curve's length beyond its ends).
struct TBounds {
  double Low;
  double High;
};

TBounds BoundsOf(const TDGeometryCurve& curve) {
  const double x1 = curve.FirstPoint()->X();
  const double x2 = curve.LastPoint()->X();
  const double margin = 2 * GeometryTolerance * (1 + std::fabs(x2 - x1));
  return {std::min(x1, x2) - margin, std::max(x1, x2) + margin};
}

}  // namespace

bool CurveLevelAt(const TDGeometryCurve& curve, double x, double& level) {
  const TDGeometryPoint* p1 = curve.FirstPoint();
  const TDGeometryPoint* p2 = curve.LastPoint();
  if (x - p1->X() >= GeometryTolerance && p2->X() - x >= GeometryTolerance) {
    level = Interpolate(x, p1->X(), p1->Y(), p2->X(), p2->Y());
    return true;
  }
  if (std::fabs(x - p2->X()) < GeometryTolerance) {
    level = p2->Y();
    return true;
  }
  return false;
}

TLineTopIndex::TLineTopIndex(const TDGeometryBoundary& line) : line_(line) {
  int order = 0;
  for (const TDGeometryCurve* curve : line.Curves()) {
    if (Complete(curve)) {
      const TBounds bounds = BoundsOf(*curve);
      spans_.push_back({bounds.Low, bounds.High, order, curve});
    }
    ++order;
  }
  std::sort(spans_.begin(), spans_.end(),
            [](const TSpan& a, const TSpan& b) { return a.Low < b.Low; });
  double high = -HUGE_VAL;
  for (const TSpan& span : spans_) highUpTo_.push_back(high = std::max(high, span.High));
}

double TLineTopIndex::TopAt(double x) const {
  if (line_.Curves().empty() || x <= line_.LeftX() - GeometryTolerance ||
      x >= line_.RightX() + GeometryTolerance)
    return -GeometryLimit;
  // The highest level of the spans holding x, taken exactly as the scan of
  // the line takes it: of equal levels (0 and -0 among them) the one of the
  // curve first on the line, and the first point's before any curve's.
  const double start = -GeometryLimit;
  double level = start;
  int levelOrder = -1;
  const TDGeometryPoint* first = line_.FirstPoint();
  if (first != nullptr && std::fabs(first->X() - x) < GeometryTolerance)
    level = std::max(level, first->Y());
  auto past = std::upper_bound(spans_.begin(), spans_.end(), x,
                               [](double v, const TSpan& span) { return v < span.Low; });
  for (auto i = past - spans_.begin(); i-- > 0 && highUpTo_[static_cast<std::size_t>(i)] >= x;) {
    const TSpan& span = spans_[static_cast<std::size_t>(i)];
    double y = 0;
    if (span.High < x || !CurveLevelAt(*span.Curve, x, y)) continue;
    if (y > level || (y == level && span.Order < levelOrder)) {
      level = y;
      levelOrder = span.Order;
    }
  }
  return level != start ? level : -GeometryLimit;
}

void ForEachCrossing(const std::vector<TDGeometryCurve*>& a, const std::vector<TDGeometryCurve*>& b,
                     const std::function<void(const TDGeometryPoint&)>& found) {
  struct TEntry {
    TBounds Bounds;
    const TDGeometryCurve* Curve;
  };
  std::vector<TEntry> others;
  for (const TDGeometryCurve* curve : b)
    if (Complete(curve)) others.push_back({BoundsOf(*curve), curve});
  std::sort(others.begin(), others.end(),
            [](const TEntry& p, const TEntry& q) { return p.Bounds.Low < q.Bounds.Low; });
  std::vector<double> highUpTo;
  double high = -HUGE_VAL;
  for (const TEntry& e : others) highUpTo.push_back(high = std::max(high, e.Bounds.High));
  for (const TDGeometryCurve* curve : a) {
    if (!Complete(curve)) continue;
    const TBounds bounds = BoundsOf(*curve);
    auto past = std::upper_bound(others.begin(), others.end(), bounds.High,
                                 [](double v, const TEntry& e) { return v < e.Bounds.Low; });
    for (auto i = past - others.begin(); i-- > 0 && highUpTo[static_cast<std::size_t>(i)] >= bounds.Low;) {
      const TEntry& other = others[static_cast<std::size_t>(i)];
      if (other.Bounds.High < bounds.Low) continue;
      if (std::unique_ptr<TDGeometryPoint> cross = curve->Intersect(other.Curve)) found(*cross);
    }
  }
}
