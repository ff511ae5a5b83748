// Vertical steps at the ends of the surface line, and their place in the top boundary.
#include "builder/surface_walls.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_base.h"

namespace {

bool SameX(double a, double b) {
  return std::fabs(a - b) < SamePointDistance;
}

int PointAt(TRegenerationModel& model, const TSurfacePoint& p) {
  int point = model.FindNearPoint(p.X, p.Y);
  return point >= 0 ? point : model.AddPoint(p.X, p.Y);
}

// The points of the wall from its inner to its outer end: both ends and every
// boundary point of the model lying on it in between.
std::vector<int> WallPoints(TRegenerationModel& model, int inner, int outer) {
  const double x = model.X(inner);
  const double low = std::min(model.Y(inner), model.Y(outer));
  const double high = std::max(model.Y(inner), model.Y(outer));
  std::vector<int> points{inner};
  for (int p = 0; p < model.PointCount(); ++p) {
    if (!model.Points[static_cast<std::size_t>(p)].Alive) continue;
    if (model.Points[static_cast<std::size_t>(p)].LineKind == TDGeometryPoint::PLLinePoint)
      continue;
    if (!SameX(model.X(p), x)) continue;
    if (model.Y(p) > low + SamePointDistance && model.Y(p) < high - SamePointDistance)
      points.push_back(p);
  }
  std::sort(points.begin() + 1, points.end(), [&](int a, int b) {
    return std::fabs(model.Y(a) - model.Y(inner)) < std::fabs(model.Y(b) - model.Y(inner));
  });
  points.push_back(outer);
  return points;
}

// The curve from first to last: one that joins them already (a piece of the
// surface line that the tracing left out as a wall on a limit), else a new one.
int CurveBetween(TRegenerationModel& model, int first, int last) {
  for (int c = 0; c < model.CurveCount(); ++c) {
    TWorkCurve& curve = model.Curve(c);
    if (!curve.Alive || curve.OnPLLine) continue;
    if (curve.First == last && curve.Last == first) std::swap(curve.First, curve.Last);
    if (curve.First == first && curve.Last == last) return c;
  }
  return model.AddCurve(first, last);
}

void AttachWall(TRegenerationModel& model, const TSurfacePoint& end, bool atStart) {
  if (model.Boundaries.empty() || model.Boundaries.back().Curves.empty()) return;
  std::vector<int>& top = model.Boundaries.back().Curves;
  const int inner = atStart ? model.Curve(top.front()).First : model.Curve(top.back()).Last;
  if (!SameX(model.X(inner), end.X)) return;
  const int outer = PointAt(model, end);
  if (outer == inner) return;
  const std::vector<int> points = WallPoints(model, inner, outer);
  std::vector<int> curves;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // Along the boundary: down or up the wall towards the model at the
    // start, out of the model at the end.
    int curve = atStart ? CurveBetween(model, points[i + 1], points[i])
                        : CurveBetween(model, points[i], points[i + 1]);
    model.Curve(curve).OnSurface = true;
    curves.push_back(curve);
  }
  if (atStart)
    top.insert(top.begin(), curves.rbegin(), curves.rend());
  else
    top.insert(top.end(), curves.begin(), curves.end());
}

}  // namespace

std::vector<TSurfacePoint> WithoutEndWalls(const std::vector<TSurfacePoint>& points) {
  std::vector<TSurfacePoint> inner = points;
  if (inner.size() >= 3 && SameX(inner[0].X, inner[1].X)) inner.erase(inner.begin());
  const std::size_t n = inner.size();
  if (n >= 3 && SameX(inner[n - 1].X, inner[n - 2].X)) inner.pop_back();
  return inner;
}

void AttachEndWalls(TRegenerationModel& model, const std::vector<TSurfacePoint>& points) {
  if (points.size() < 2) return;
  AttachWall(model, points.front(), true);
  AttachWall(model, points.back(), false);
}
