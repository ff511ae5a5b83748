#pragma once

#include <string>
#include <utility>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "regeneration/regeneration_error.h"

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
