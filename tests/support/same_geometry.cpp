// Comparing two geometries item by item, for round-trip and copy tests.
#include "support/same_geometry.h"

#include <cmath>
#include <functional>

#include "geometry/geometry_base.h"

namespace {

// Finds a curve by pointer identity and returns its 1-based position, or 0 when g does not hold
// it. Positions, not pointers, are what two separate geometries can share.
int IndexOfCurve(const TDGeometry& g, const TDGeometryCurve* curve) {
  for (int i = 1; i <= g.CurveCount(); ++i)
    if (g.CurveAtIndex(i) == curve) return i;
  return 0;
}

// Lines match when their flags, distribution and standard deviation (within 1e-12) agree, and each
// curve sits at the same position in its own geometry.
bool SameLine(const TDGeometry& ga, const TDGeometryBoundary& a, const TDGeometry& gb,
              const TDGeometryBoundary& b) {
  if (a.CurveCount() != b.CurveCount() || a.PLLineAtTop != b.PLLineAtTop ||
      a.PLLineAtBottom != b.PLLineAtBottom ||
      a.UseProbabilisticDefaults != b.UseProbabilisticDefaults ||
      std::fabs(a.StandardDeviation - b.StandardDeviation) > 1e-12 ||
      a.Distribution != b.Distribution)
    return false;
  for (int j = 1; j <= a.CurveCount(); ++j)
    if (IndexOfCurve(ga, a.CurveAt(j)) != IndexOfCurve(gb, b.CurveAt(j))) return false;
  return true;
}

using TLineAt = std::function<const TDGeometryBoundary*(const TDGeometry&, int)>;

// The lineAt callback covers boundaries, numbered from 0, and PL lines, numbered from 1. Callers
// check that the counts are equal first, because the same index is applied to both geometries.
bool SameLines(const TDGeometry& a, const TDGeometry& b, int first, int last,
               const TLineAt& lineAt) {
  for (int i = first; i <= last; ++i)
    if (!SameLine(a, *lineAt(a, i), b, *lineAt(b, i))) return false;
  return true;
}

}  // namespace

bool SamePoints(const TDGeometry& a, const TDGeometry& b) {
  if (a.PointCount() != b.PointCount()) return false;
  for (int i = 1; i <= a.PointCount(); ++i) {
    const TDGeometryPoint* p = a.PointAtIndex(i);
    const TDGeometryPoint* q = b.PointAtIndex(i);
    // The distance between the points is compared, not each coordinate, so offsets of 0.6
    // tolerance in both X and Y give about 0.85 tolerance and still match.
    if (std::hypot(p->X() - q->X(), p->Y() - q->Y()) >= GeometryTolerance) return false;
  }
  return true;
}

bool SameCurves(const TDGeometry& a, const TDGeometry& b) {
  if (a.CurveCount() != b.CurveCount()) return false;
  for (int i = 1; i <= a.CurveCount(); ++i) {
    const TDGeometryCurve* c = a.CurveAtIndex(i);
    const TDGeometryCurve* d = b.CurveAtIndex(i);
    if (c->PointCount() != d->PointCount()) return false;
    for (int j = 1; j <= c->PointCount(); ++j)
      if (a.IndexOfPoint(c->PointAt(j)) != b.IndexOfPoint(d->PointAt(j))) return false;
  }
  return true;
}

bool SameBoundaries(const TDGeometry& a, const TDGeometry& b) {
  if (a.BoundaryCount() != b.BoundaryCount()) return false;
  return SameLines(a, b, 0, a.BoundaryCount() - 1,
                   [](const TDGeometry& g, int i) { return g.BoundaryAt(i); });
}

bool SamePLLines(const TDGeometry& a, const TDGeometry& b) {
  if (a.PLLineCount() != b.PLLineCount() || a.PhreaticLine != b.PhreaticLine) return false;
  return SameLines(a, b, 1, a.PLLineCount(),
                   [](const TDGeometry& g, int i) { return g.PLLineAt(i); });
}

bool SameLayerNames(const TDGeometry& a, const TDGeometry& b) {
  // Every slot up to MaxLayerNames is compared, unused ones included.
  for (int i = 1; i <= TDGeometry::MaxLayerNames; ++i)
    if (a.LayerMaterialName(i) != b.LayerMaterialName(i)) return false;
  return true;
}

bool SameLimits(const TDGeometry& a, const TDGeometry& b) {
  // The limits use a slightly tighter bound than the points, and a strict comparison.
  const double tolerance = GeometryTolerance - 1e-5;
  return std::fabs(a.RightLimit() - b.RightLimit()) < tolerance &&
         std::fabs(a.LeftLimit() - b.LeftLimit()) < tolerance;
}

bool IsSameGeometry(const TDGeometry& a, const TDGeometry& b) {
  // The checks stop at the first one that fails.
  return SamePoints(a, b) && SameCurves(a, b) && SameBoundaries(a, b) && SamePLLines(a, b) &&
         SameLayerNames(a, b) && SameLimits(a, b);
}
