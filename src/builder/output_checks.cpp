// Checks of the built geometry before it is written.
#include "builder/output_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "builder/builder_error.h"
#include "geometry/geometry_base.h"
#include "geometry/geometry_point.h"

namespace {

// Whether the distance of p to the segment, hypot(ex, ey), is within the
// tolerance. The distance is at least the larger of |ex| and |ey| and at most
// their sum, and hypot errs by less than a unit in the last place: most points
// are decided by those bounds, with a margin far above that error, without it.
bool NearSegment(const TSurfacePoint& p, const TSurfacePoint& a, const TSurfacePoint& b,
                 double tolerance) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const double ex = std::fabs(p.X - (a.X + t * dx));
  const double ey = std::fabs(p.Y - (a.Y + t * dy));
  if (ex > tolerance || ey > tolerance) return false;
  if (ex + ey <= tolerance * (1 - 1e-9)) return true;
  return std::hypot(ex, ey) <= tolerance;
}

// Only the segments whose X range reaches p are looked at, from the first
// one, which `reaches` points at.
bool LiesOnPolyline(const TSurfacePoint& p, const TSurfacePoints& line,
                    TSurfacePoints::const_iterator reaches, double tolerance) {
  if (line.size() == 1) return std::hypot(p.X - line[0].X, p.Y - line[0].Y) <= tolerance;
  for (auto end = reaches; end != line.end() && (end - 1)->X <= p.X + tolerance; ++end)
    if (NearSegment(p, *(end - 1), *end, tolerance)) return true;
  return false;
}

// X never decreases along the line (and is a number throughout).
bool InXOrder(const TSurfacePoints& line) {
  return std::adjacent_find(line.begin(), line.end(),
                            [](const TSurfacePoint& a, const TSurfacePoint& b) {
                              return !(a.X <= b.X);
                            }) == line.end();
}

// The first segment reaching a point is found by bisection; on a line in X
// order, for points in X order, by stepping on from where the point before
// found it, so that checking a whole line takes linear time (n log n at worst).
bool AllOnPolyline(const TSurfacePoints& points, const TSurfacePoints& line, double tolerance) {
  if (line.size() < 2)
    return std::all_of(points.begin(), points.end(), [&](const TSurfacePoint& p) {
      return LiesOnPolyline(p, line, line.end(), tolerance);
    });
  const bool lineInOrder = InXOrder(line);
  auto reaches = line.begin() + 1;
  double lastKey = -std::numeric_limits<double>::infinity();
  for (const TSurfacePoint& p : points) {
    const double key = p.X - tolerance;
    if (lineInOrder && key >= lastKey) {
      while (reaches != line.end() && reaches->X < key) ++reaches;
    } else {
      reaches = std::lower_bound(line.begin() + 1, line.end(), key,
                                 [](const TSurfacePoint& q, double x) { return q.X < x; });
    }
    lastKey = key;
    if (!LiesOnPolyline(p, line, reaches, tolerance)) return false;
  }
  return true;
}

const char* SourceName(TLayerSource source) {
  switch (source) {
    case TLayerSource::GeometryFile:
      return "the geometry file";
    case TLayerSource::DesignBase:
      return "the base geometry file";
    case TLayerSource::SoilProfile:
      break;
  }
  return "the soil profile";
}

[[noreturn]] void Refuse(TLayerSource source, const std::string& reason,
                         const std::string& geometryMessage) {
  std::string message = std::string("The geometry built from ") + SourceName(source) +
                        " and the surface line " + reason;
  if (!geometryMessage.empty()) message += " (geometry message: " + geometryMessage + ")";
  throw ECreateRolvaProject(message);
}

std::string FirstLine(const std::vector<std::string>& report) {
  return report.empty() ? std::string("no reason given") : report.front();
}

}  // namespace

bool PolylinesCoincide(const TSurfacePoints& a, const TSurfacePoints& b, double tolerance) {
  if (a.empty() || b.empty()) return a.empty() == b.empty();
  return AllOnPolyline(a, b, tolerance) && AllOnPolyline(b, a, tolerance);
}

TSurfacePoints BoundaryPolyline(const TDGeometryBoundary& boundary) {
  TSurfacePoints points;
  points.reserve(boundary.Curves().size() + 1);
  for (const TDGeometryCurve* curve : boundary.Curves()) {
    if (curve->FirstPoint() == nullptr || curve->LastPoint() == nullptr) continue;
    if (points.empty()) points.push_back({curve->FirstPoint()->X(), curve->FirstPoint()->Y()});
    points.push_back({curve->LastPoint()->X(), curve->LastPoint()->Y()});
  }
  return points;
}

void CheckOutputGeometry(const TDGeometry& geometry, const TSurfacePoints& surface,
                         const std::string& geometryMessage, TLayerSource source) {
  if (geometry.BoundaryCount() < 2) Refuse(source, "has no layer", geometryMessage);
  std::vector<std::string> report;
  if (!geometry.IsValid(&report))
    Refuse(source, "is not valid: " + FirstLine(report), geometryMessage);
  const TDGeometryBoundary& top = *geometry.BoundaryAt(geometry.BoundaryCount() - 1);
  if (!PolylinesCoincide(BoundaryPolyline(top), surface, GeometryTolerance))
    Refuse(source, "has a top boundary that does not follow the surface line", geometryMessage);
  for (int layer = 1; layer < geometry.BoundaryCount(); ++layer)
    if (geometry.LayerSoil(layer) == nullptr)
      Refuse(source,
             "has layer " + std::to_string(layer) + " of soil \"" +
                 geometry.LayerMaterialName(layer) + "\", which is not in the soil list",
             geometryMessage);
}

void RefuseUncutGeometry(const TDGeometry& geometry, const TSurfacePoints& surface,
                         const std::string& cause, TLayerSource source) {
  CheckOutputGeometry(geometry, surface, cause, source);
  // Only a geometry that already followed the surface can pass those checks,
  // but the surface is not part of it as it would be after a cut.
  Refuse(source, "could not be finished", cause);
}
