// Cutting a 2D geometry at an X on its left or right side.
#include "builder/geometry_cut.h"

#include <memory>

#include "builder/layering_notice.h"
#include "geometry/geometry_base.h"
#include "regeneration/layer_attributes.h"

namespace {

bool LiesBeyond(const TDGeometryPoint& point, TGeometrySide side, double x) {
  const double distance = side == TGeometrySide::Left ? x - point.X() : point.X() - x;
  return distance > GeometryTolerance;
}

// Deleting a point deletes its curves and every boundary that uses them, so
// what is left are the loose curves regeneration makes new boundaries of.
void DeletePointsBeyond(TDGeometry& geometry, TGeometrySide side, double x) {
  for (int i = geometry.PointCount(); i >= 1; --i)
    if (LiesBeyond(*geometry.PointAtIndex(i), side, x)) geometry.DeletePointAt(i);
}

}  // namespace

void CutGeometry(TDGeometry& geometry, TGeometrySide side, double x) {
  const TDGeometry before(geometry);
  for (int i = 0; i < geometry.BoundaryCount(); ++i) geometry.SplitBoundaryAt(i, x);
  DeletePointsBeyond(geometry, side, x);
  SetSideLimit(geometry, side, x);
  // A regeneration that stops leaves the geometry as it stands; the check
  // below and the checks of the finished geometry catch what is unusable, and
  // the layers are regenerated again before the cut, which gives the notice.
  RegenerateAheadOfCut(geometry, false);
  TransferLayerAttributes(geometry, before);
  CheckSideReached(geometry, side, x);
  SetSideLimit(geometry, side, x);
}
