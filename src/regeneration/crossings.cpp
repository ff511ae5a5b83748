// Segment crossings, collinearity and the sweep that finds curves near each other.
#include "regeneration/crossings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"

namespace {

bool InParameterRange(double v) {
  return v >= -ParameterSlack && v <= 1 + ParameterSlack;
}

double DistanceToLine(const TSegment& s, double x, double y) {
  double dx = s.X2 - s.X1;
  double dy = s.Y2 - s.Y1;
  double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(x - s.X1, y - s.Y1);
  return std::fabs(dx * (y - s.Y1) - dy * (x - s.X1)) / length;
}

}  // namespace

std::optional<TCrossing> SegmentCrossing(const TSegment& a, const TSegment& b) {
  double d = (a.X2 - a.X1) * (b.Y2 - b.Y1) - (a.Y2 - a.Y1) * (b.X2 - b.X1);
  if (std::fabs(d) <= ParallelTolerance) return std::nullopt;
  double t = ((b.X2 - b.X1) * (a.Y1 - b.Y1) - (b.Y2 - b.Y1) * (a.X1 - b.X1)) / d;
  double u = ((a.X2 - a.X1) * (a.Y1 - b.Y1) - (a.Y2 - a.Y1) * (a.X1 - b.X1)) / d;
  if (!InParameterRange(t) || !InParameterRange(u)) return std::nullopt;
  return TCrossing{a.X1 + t * (a.X2 - a.X1), a.Y1 + t * (a.Y2 - a.Y1), t, u};
}

bool Collinear(const TSegment& a, const TSegment& b) {
  // Tested both ways, so that the answer does not depend on which curve is
  // asked first.
  return DistanceToLine(a, b.X1, b.Y1) < OnLineDistance &&
         DistanceToLine(a, b.X2, b.Y2) < OnLineDistance &&
         DistanceToLine(b, a.X1, a.Y1) < OnLineDistance &&
         DistanceToLine(b, a.X2, a.Y2) < OnLineDistance;
}

double PositionAlong(const TSegment& s, double x, double y) {
  double dx = s.X2 - s.X1;
  double dy = s.Y2 - s.Y1;
  double square = dx * dx + dy * dy;
  if (square == 0) return 0;
  return ((x - s.X1) * dx + (y - s.Y1) * dy) / square;
}

TSegment SegmentOf(const TRegenerationModel& model, int curve) {
  const TWorkCurve& c = model.Curve(curve);
  return {model.X(c.First), model.Y(c.First), model.X(c.Last), model.Y(c.Last)};
}

std::vector<std::pair<int, int>> NearbyCurvePairs(const TRegenerationModel& model) {
  struct TBox {
    double Left, Right, Bottom, Top;
    int Curve;
  };
  std::vector<TBox> boxes;
  boxes.reserve(model.Curves.size());
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    TSegment s = SegmentOf(model, c);
    boxes.push_back({std::min(s.X1, s.X2), std::max(s.X1, s.X2), std::min(s.Y1, s.Y2),
                     std::max(s.Y1, s.Y2), c});
  }
  std::sort(boxes.begin(), boxes.end(), [](const TBox& a, const TBox& b) {
    return a.Left != b.Left ? a.Left < b.Left : a.Curve < b.Curve;
  });
  // Each pair as one number, smaller curve in the high half: sorting those
  // orders the pairs as (i, j) and compares single integers.
  std::vector<std::uint64_t> keys;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1;
         j < boxes.size() && boxes[j].Left <= boxes[i].Right + GeometryTolerance; ++j) {
      if (boxes[j].Bottom > boxes[i].Top + GeometryTolerance ||
          boxes[i].Bottom > boxes[j].Top + GeometryTolerance)
        continue;
      const auto low = static_cast<std::uint32_t>(std::min(boxes[i].Curve, boxes[j].Curve));
      const auto high = static_cast<std::uint32_t>(std::max(boxes[i].Curve, boxes[j].Curve));
      keys.push_back(static_cast<std::uint64_t>(low) << 32 | high);
    }
  std::sort(keys.begin(), keys.end());
  std::vector<std::pair<int, int>> pairs;
  pairs.reserve(keys.size());
  for (std::uint64_t key : keys)
    pairs.emplace_back(static_cast<int>(key >> 32), static_cast<int>(key & 0xFFFFFFFFU));
  return pairs;
}
