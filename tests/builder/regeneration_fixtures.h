#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "builder/output_checks.h"
#include "builder/regeneration_error.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "input/brevo_rolva_types.h"

// The message a regeneration or surface cut stopped with; "" when it went
// through.
template <class TRun>
std::string StopMessage(TRun run) {
  try {
    run();
  } catch (const ERegeneration& stop) {
    return stop.Message();
  }
  return "";
}

// Adds a curve from (x1, y1) to (x2, y2) the way the builder adds profile
// interfaces: both points first, then the curve between them.
inline void AddLooseCurve(TDGeometry& g, double x1, double y1, double x2, double y2) {
  g.AddPoint(x1, y1, 0);
  TDGeometryPoint* first = g.PointAtIndex(g.PointCount());
  g.AddPoint(x2, y2, 0);
  TDGeometryPoint* last = g.PointAtIndex(g.PointCount());
  TDGeometryCurve curve;
  curve.AddPoint(first);
  curve.AddPoint(last);
  g.AddCurve(&curve);
}

inline void AddLevel(TDGeometry& g, double left, double right, double y) {
  AddLooseCurve(g, left, y, right, y);
}

// The limits of a geometry without boundaries, as the builder sets them:
// opened wide first, so that neither limit stops the other.
inline void SetLimits(TDGeometry& g, double left, double right) {
  g.ExtendLeft(-GeometryLimit);
  g.ExtendRight(GeometryLimit);
  g.ExtendLeft(left);
  g.ExtendRight(right);
}

// The points of boundary b as (x, y) pairs, from left to right.
inline std::vector<std::pair<double, double>> BoundaryPoints(const TDGeometry& g, int b) {
  std::vector<std::pair<double, double>> points;
  const TDGeometryBoundary* line = g.BoundaryAt(b);
  if (line == nullptr || line->FirstPoint() == nullptr) return points;
  points.emplace_back(line->FirstPoint()->X(), line->FirstPoint()->Y());
  for (const TDGeometryCurve* c : line->Curves())
    points.emplace_back(c->LastPoint()->X(), c->LastPoint()->Y());
  return points;
}

inline std::vector<TSurfacePoint> Surface(const std::vector<std::pair<double, double>>& xy) {
  std::vector<TSurfacePoint> points;
  for (auto [x, y] : xy) points.push_back({x, y});
  return points;
}

// Adds the surface points to the geometry first, as the builder does.
inline void AddSurfacePoints(TDGeometry& g, const std::vector<TSurfacePoint>& surface) {
  for (const TSurfacePoint& p : surface) g.AddPoint(p.X, p.Y, 0);
}

// The level of a polyline at x, reached from the left (or the right) side,
// so that a vertical step counts with the level on that side of it;
// -GeometryLimit beyond the line.
inline double LevelFrom(const TSurfacePoints& line, double x, bool fromLeft) {
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const TSurfacePoint& a = line[i];
    const TSurfacePoint& b = line[i + 1];
    if (a.X == b.X) continue;
    if (fromLeft ? (a.X < x && x <= b.X) : (a.X <= x && x < b.X))
      return Interpolate(x, a.X, a.Y, b.X, b.Y);
  }
  return -GeometryLimit;
}

// How thick a layer is at its thickest: at every point of its two
// boundaries, seen from either side.
inline double ThickestOfLayer(const TDGeometry& g, int layer) {
  const TSurfacePoints top = BoundaryPolyline(*g.BoundaryAt(layer));
  const TSurfacePoints bottom = BoundaryPolyline(*g.BoundaryAt(layer - 1));
  double thickest = 0;
  for (const TSurfacePoints* line : {&top, &bottom})
    for (const TSurfacePoint& point : *line)
      for (bool fromLeft : {true, false}) {
        double t = LevelFrom(top, point.X, fromLeft);
        double b = LevelFrom(bottom, point.X, fromLeft);
        if (t > -GeometryLimit && b > -GeometryLimit) thickest = std::max(thickest, t - b);
      }
  return thickest;
}
