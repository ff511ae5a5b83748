#pragma once

// Surface lines and measures of layers for the tests of the surface cut,
// beside the regeneration fixtures.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "builder/output_checks.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "input/brevo_rolva_types.h"
#include "regeneration/regeneration_fixtures.h"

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
