// Making every PL line span the geometry exactly, as the stability program requires.
#include "builder/pl_line_limits.h"

#include <algorithm>
#include <cmath>

#include "builder/builder_error.h"
#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"

namespace {

struct TLimits {
  double Left;
  double Right;
};

// Without boundaries the geometry's own limits stand.
TLimits BoundaryLimits(const TDGeometry& geometry) {
  if (geometry.BoundaryCount() <= 0) return {geometry.LeftLimit(), geometry.RightLimit()};
  // Left starts at GeometryLimit and right at its negative, so the first boundary's ends replace
  // both.
  TLimits limits{GeometryLimit, -GeometryLimit};
  for (int i = 0; i < geometry.BoundaryCount(); ++i) {
    limits.Left = std::min(limits.Left, geometry.BoundaryAt(i)->LeftX());
    limits.Right = std::max(limits.Right, geometry.BoundaryAt(i)->RightX());
  }
  return limits;
}

bool FarFrom(double x, double limit) {
  // The distance is rounded before it is compared, and a rounded distance equal to the tolerance
  // already counts as far.
  return RoundCoordinate(std::fabs(x - limit)) >= PLLineEndSnapTolerance;
}

}  // namespace

void SnapPLLineEndsToLimits(TDGeometry& geometry) {
  const TLimits limits = BoundaryLimits(geometry);
  for (int n = 1; n <= geometry.PLLineCount(); ++n) {
    TDGeometryBoundary* line = geometry.PLLineAt(n);
    TDGeometryPoint* first = line->FirstPoint();
    TDGeometryPoint* last = line->LastPoint();
    // A PL line without a first or last point is skipped.
    if (first == nullptr || last == nullptr) continue;
    if (FarFrom(first->X(), limits.Left))
      throw ECreateRolvaProject(
          "One or more PL-Lines do not co-inside with left geometry boundary");
    // The left end is moved before the right end is checked, so a refusal at the right end leaves
    // this line's left end, and every earlier line, already snapped.
    first->SetX(limits.Left);
    if (FarFrom(last->X(), limits.Right))
      throw ECreateRolvaProject(
          "One or more PL-Lines do not co-inside with right geometry boundary");
    last->SetX(limits.Right);
  }
}
