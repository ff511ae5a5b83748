// Adding the PL lines of the document, or those of the input geometry, to the
// stability geometry.
#include "builder/pl_line_creation.h"

#include <memory>
#include <string>

#include "builder/builder_error.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry/poly_line.h"

namespace {

// Interpolates between the ends of the first segment whose right end reaches x; beyond either end
// the end point's level holds. With points (0,1),(10,3): x = -3 gives 1, and x = 12 gives 3. The
// line must not be empty.
double LevelOnLine(const TSurfacePoints& points, double x) {
  if (x <= points.front().X) return points.front().Y;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (x <= points[i].X)
      return Interpolate(x, points[i - 1].X, points[i - 1].Y, points[i].X, points[i].Y);
  return points.back().Y;
}

}  // namespace

void AddPLLineThrough(TDGeometry& geometry, const TSurfacePoints& points) {
  // The corners and curves live in these vectors until the function returns; line refers to them
  // only through raw pointers.
  std::vector<std::unique_ptr<TDGeometryPoint>> corners;
  std::vector<std::unique_ptr<TDGeometryCurve>> curves;
  TDGeometryBoundary line;
  for (const TSurfacePoint& p : points)
    corners.push_back(std::make_unique<TDGeometryPoint>(p.X, p.Y, 0.0));
  for (std::size_t i = 1; i < corners.size(); ++i) {
    curves.push_back(std::make_unique<TDGeometryCurve>());
    curves.back()->AddPoint(corners[i - 1].get());
    curves.back()->AddPoint(corners[i].get());
    line.AddCurve(curves.back().get());
  }
  // The number in the message is the one the refused line would have had: the current count plus
  // one.
  if (!geometry.AddPLLine(&line))
    throw ECreateRolvaProject("PL line " + std::to_string(geometry.PLLineCount() + 1) +
                              " does not fit into the geometry");
}

std::vector<bool> AddExternalPLLines(TDGeometry& geometry, const TExternalPLLines& lines,
                                     const TSurfacePoints& surfaceLine, double level) {
  // Without a surface line, the geometry's own limits give the span of a level line.
  const double left = surfaceLine.empty() ? geometry.LeftLimit() : surfaceLine.front().X;
  const double right = surfaceLine.empty() ? geometry.RightLimit() : surfaceLine.back().X;
  std::vector<bool> hasPoints;
  for (const TExternalPLLine& line : lines.PLLines) {
    // A line with zero or one point becomes a level line at `level`; the returned flags follow the
    // lines in the same order.
    const bool withPoints = line.Points.size() >= 2;
    AddPLLineThrough(geometry,
                     withPoints ? line.Points : TSurfacePoints{{left, level}, {right, level}});
    hasPoints.push_back(withPoints);
  }
  return hasPoints;
}

TSurfacePoints FitPLLineToWidth(const TSurfacePoints& points, double left, double right) {
  if (points.empty()) return {};
  // The fitted line starts at left, at the line's level there, and keeps only points more than
  // GeometryTolerance inside both ends. For example, (2,1),(8,3) fitted to 0 and 10 gives
  // (0,1),(2,1),(8,3),(10,3).
  TSurfacePoints fitted{{left, LevelOnLine(points, left)}};
  for (const TSurfacePoint& p : points)
    if (p.X > left + GeometryTolerance && p.X < right - GeometryTolerance) fitted.push_back(p);
  fitted.push_back({right, LevelOnLine(points, right)});
  return fitted;
}

std::vector<TSurfacePoints> PLLinePoints(const TDGeometry& geometry) {
  std::vector<TSurfacePoints> lines;
  // PL lines are numbered from 1 up to PLLineCount.
  for (int n = 1; n <= geometry.PLLineCount(); ++n) {
    TDPolyLine polyLine;
    ToPolyLine(*geometry.PLLineAt(n), polyLine);
    TSurfacePoints points;
    for (int i = 0; i < polyLine.Count(); ++i)
      points.push_back({polyLine.Get(i).X, polyLine.Get(i).Y});
    lines.push_back(std::move(points));
  }
  return lines;
}
