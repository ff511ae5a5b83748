#pragma once

#include <utility>
#include <vector>

#include "geometry/geometry.h"

// Adds a boundary (or PL line) through the given (x, y) pairs to the geometry.
inline bool AddLine(TDGeometry& g, const std::vector<std::pair<double, double>>& xy,
                    bool plLine = false) {
  std::vector<std::unique_ptr<TDGeometryPoint>> points;
  std::vector<std::unique_ptr<TDGeometryCurve>> curves;
  TDGeometryBoundary line;
  for (const auto& [x, y] : xy) points.push_back(std::make_unique<TDGeometryPoint>(x, y, 0));
  for (std::size_t i = 1; i < points.size(); ++i) {
    curves.push_back(std::make_unique<TDGeometryCurve>());
    curves.back()->AddPoint(points[i - 1].get());
    curves.back()->AddPoint(points[i].get());
    line.AddCurve(curves.back().get());
  }
  return plLine ? g.AddPLLine(&line) : g.AddBoundary(&line);
}

// Two layers between a flat bottom, a bent middle boundary and a surface with
// a dike; one PL line partly along the middle boundary.
inline void BuildTwoLayerGeometry(TDGeometry& g) {
  AddLine(g, {{0, -10}, {100, -10}});
  AddLine(g, {{0, -2}, {40, -2}, {60, -1.5}, {100, -1.5}});
  AddLine(g, {{0, 0}, {40, 0}, {45, 4}, {55, 4}, {60, -1.5}, {100, -1.5}});
  g.SetLayerMaterialName(1, "Clay");
  g.SetLayerMaterialName(2, "Dike material");
  AddLine(g, {{0, 1}, {40, -1}, {60, -1.5}, {100, -1.5}}, true);
}
