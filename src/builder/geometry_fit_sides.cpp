// The side-dependent pieces of fitting a 2D geometry: its limits and the
// check that every boundary reaches them.
#include "builder/geometry_fit_sides.h"

#include <algorithm>

#include "builder/builder_error.h"
#include "core/tolerances.h"
#include "geometry/geometry_base.h"

namespace {

// The smallest X where a first curve ends, minus the tolerance; the largest
// X where a last curve starts, plus the tolerance.
double InnermostEnd(const TDGeometry& geometry, TGeometrySide side) {
  const bool left = side == TGeometrySide::Left;
  double innermost = left ? geometry.RightLimit() : geometry.LeftLimit();
  for (int i = 0; i < geometry.BoundaryCount(); ++i) {
    const TDGeometryBoundary* boundary = geometry.BoundaryAt(i);
    const TDGeometryCurve* curve = left ? boundary->FirstCurve() : boundary->LastCurve();
    const TDGeometryPoint* point =
        curve == nullptr ? nullptr : (left ? curve->LastPoint() : curve->FirstPoint());
    if (point == nullptr) continue;
    innermost = left ? std::min(innermost, point->X()) : std::max(innermost, point->X());
  }
  return left ? innermost - GeometryTolerance : innermost + GeometryTolerance;
}

}  // namespace

void SetSideLimit(TDGeometry& geometry, TGeometrySide side, double x) {
  if (side == TGeometrySide::Left)
    geometry.ExtendLeft(x);
  else
    geometry.ExtendRight(x);
}

void CheckSideReached(const TDGeometry& geometry, TGeometrySide side, double x) {
  const double innermost = InnermostEnd(geometry, side);
  const double margin = LimitCheckFactor * GeometryTolerance;
  if (side == TGeometrySide::Left) {
    if (!(x < innermost + margin))
      throw ECreateRolvaProject("Geometry can not be adjusted to left limit of surface.");
  } else if (x <= innermost - margin) {
    throw ECreateRolvaProject("Geometry can not be adjusted to right limit of surface.");
  }
}
