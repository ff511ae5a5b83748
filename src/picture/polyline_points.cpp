// Points of geometry lines and the few operations the picture needs on them.
#include "picture/polyline_points.h"

#include <algorithm>

#include "geometry/geometry_boundary.h"

namespace {

// Exact comparison, so only points repeated to the last bit count as the same.
bool SamePoint(const TSvgPoint& a, const TSvgPoint& b) {
  return a.X == b.X && a.Y == b.Y;
}

// Skips a null point and one equal to the last kept, so where one curve's last point equals the
// next curve's first point, that point is kept once.
void Append(std::vector<TSvgPoint>& points, const TDGeometryPoint* p) {
  if (p == nullptr) return;
  const TSvgPoint point{p->X(), p->Y()};
  if (points.empty() || !SamePoint(points.back(), point)) points.push_back(point);
}

// Linear interpolation at x; a vertical segment gives a's level. Example: a (0,0), b (10,5), x 4
// gives level 2.
TSvgPoint Between(const TSvgPoint& a, const TSvgPoint& b, double x) {
  if (b.X == a.X) return {x, a.Y};
  return {x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
}

}  // namespace

std::vector<TSvgPoint> LinePoints(const TDGeometryBoundary& line) {
  std::vector<TSvgPoint> points;
  for (const TDGeometryCurve* curve : line.Curves()) {
    // Only each curve's first and last points are taken.
    if (curve == nullptr || curve->PointCount() < 1) continue;
    Append(points, curve->FirstPoint());
    Append(points, curve->LastPoint());
  }
  return points;
}

// A line of fewer than two points gives false and leaves level unchanged.
bool LevelOnLine(const std::vector<TSvgPoint>& line, double x, double& level) {
  for (std::size_t i = 1; i < line.size(); ++i) {
    const TSvgPoint& a = line[i - 1];
    const TSvgPoint& b = line[i];
    if (x >= std::min(a.X, b.X) && x <= std::max(a.X, b.X)) {
      level = Between(a, b, x).Y;
      return true;
    }
  }
  return false;
}

std::vector<TSvgPoint> PartBetween(const std::vector<TSvgPoint>& line, double from, double to) {
  std::vector<TSvgPoint> part;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const TSvgPoint& a = line[i - 1];
    const TSvgPoint& b = line[i];
    // Segments running leftwards are passed over.
    if (b.X < from || a.X > to || b.X < a.X) continue;
    const TSvgPoint start = a.X < from ? Between(a, b, from) : a;
    const TSvgPoint end = b.X > to ? Between(a, b, to) : b;
    if (part.empty() || !SamePoint(part.back(), start)) part.push_back(start);
    part.push_back(end);
  }
  return part;
}

std::vector<TSvgPoint> ToModelArea(std::vector<TSvgPoint> points) {
  // SVG levels grow downward.
  for (TSvgPoint& p : points) p.Y = -p.Y;
  return points;
}
