// Vertical steps at the ends of the surface line, and their place in the top boundary.
#include "builder/surface_walls.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_base.h"

namespace {

// Points on the grid one step apart are as far apart as the tolerance, which
// the geometry, after rounding, may take for equal.
constexpr double NearSlack = GeometryTolerance * 1.000001;

bool SameX(double a, double b) {
  return std::fabs(a - b) < GeometryTolerance / 2;
}

bool IsAt(const TRegenerationModel& model, int point, const TSurfacePoint& p) {
  return std::hypot(model.X(point) - p.X, model.Y(point) - p.Y) < GeometryTolerance;
}

int PointAt(TRegenerationModel& model, const TSurfacePoint& p) {
  int point = model.FindNearPoint(p.X, p.Y);
  return point >= 0 ? point : model.AddPoint(p.X, p.Y);
}

// The points of the wall from its inner to its outer end: both ends and every
// point of the model lying on it in between.
std::vector<int> WallPoints(TRegenerationModel& model, const TSurfaceWall& wall, int inner) {
  const double low = std::min(wall.Inner.Y, wall.Outer.Y);
  const double high = std::max(wall.Inner.Y, wall.Outer.Y);
  std::vector<int> between;
  for (int p = 0; p < model.PointCount(); ++p) {
    if (!model.Points[static_cast<std::size_t>(p)].Alive) continue;
    if (model.Points[static_cast<std::size_t>(p)].Point->LineKind == TDGeometryPoint::PLLinePoint)
      continue;
    if (!SameX(model.X(p), wall.Inner.X)) continue;
    // A point as near to an end as the tolerance counts as that end.
    if (model.Y(p) > low + NearSlack && model.Y(p) < high - NearSlack) between.push_back(p);
  }
  std::sort(between.begin(), between.end(), [&](int a, int b) {
    return std::fabs(model.Y(a) - wall.Inner.Y) < std::fabs(model.Y(b) - wall.Inner.Y);
  });
  std::vector<int> points{inner};
  for (int p : between)
    if (std::fabs(model.Y(p) - model.Y(points.back())) > NearSlack) points.push_back(p);
  points.push_back(PointAt(model, wall.Outer));
  return points;
}

void AttachWall(TRegenerationModel& model, const TSurfaceWall& wall) {
  if (model.Boundaries.empty() || model.Boundaries.back().Curves.empty()) return;
  std::vector<int>& top = model.Boundaries.back().Curves;
  const int inner = wall.AtStart ? model.Curve(top.front()).First : model.Curve(top.back()).Last;
  if (!IsAt(model, inner, wall.Inner)) return;
  // A wall no higher than the tolerance is no wall: its ends count as one point.
  if (std::fabs(wall.Outer.Y - wall.Inner.Y) <= NearSlack) return;
  const std::vector<int> points = WallPoints(model, wall, inner);
  std::vector<int> curves;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Along the boundary: down or up the wall towards the model at the
    // start, out of the model at the end.
    int curve = wall.AtStart ? model.AddCurve(points[i + 1], points[i])
                             : model.AddCurve(points[i], points[i + 1]);
    model.Curve(curve).OnSurface = true;
    curves.push_back(curve);
  }
  if (wall.AtStart)
    top.insert(top.begin(), curves.rbegin(), curves.rend());
  else
    top.insert(top.end(), curves.begin(), curves.end());
}

}  // namespace

std::vector<TSurfaceWall> EndWalls(const std::vector<TSurfacePoint>& points) {
  std::vector<TSurfaceWall> walls;
  const std::size_t n = points.size();
  if (n < 3) return walls;
  if (SameX(points[0].X, points[1].X)) walls.push_back({points[0], points[1], true});
  if (SameX(points[n - 1].X, points[n - 2].X))
    walls.push_back({points[n - 1], points[n - 2], false});
  return walls;
}

std::vector<TSurfacePoint> WithoutEndWalls(const std::vector<TSurfacePoint>& points) {
  std::vector<TSurfacePoint> inner = points;
  for (const TSurfaceWall& wall : EndWalls(points)) {
    if (wall.AtStart)
      inner.erase(inner.begin());
    else
      inner.pop_back();
  }
  return inner;
}

void AttachEndWalls(TRegenerationModel& model, const std::vector<TSurfaceWall>& walls) {
  for (const TSurfaceWall& wall : walls) AttachWall(model, wall);
}
