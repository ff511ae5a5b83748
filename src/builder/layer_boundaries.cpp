// The layer boundaries of a fitted 2D geometry, copied into the stability geometry.
#include "builder/layer_boundaries.h"

namespace {

// An end is moved only when it stops short of its limit: the boundary is split at the limit, then
// that end point is set to it; ends already beyond the limits stay.
void BringEndsToLimits(TDGeometry& fitted, int index, double left, double right) {
  TDGeometryBoundary* boundary = fitted.BoundaryAt(index);
  if (boundary->FirstPoint() != nullptr && left < boundary->FirstPoint()->X()) {
    fitted.SplitBoundaryAt(index, left);
    boundary->FirstPoint()->SetX(left);
  }
  if (boundary->LastPoint() != nullptr && right > boundary->LastPoint()->X()) {
    fitted.SplitBoundaryAt(index, right);
    boundary->LastPoint()->SetX(right);
  }
}

}  // namespace

// The limits are read from output before any boundary changes, and every boundary is brought out
// to them before the first is added to output.
void CopyLayerBoundaries(TDGeometry& fitted, TDGeometry& output) {
  const double left = output.LeftLimit();
  const double right = output.RightLimit();
  for (int i = 0; i < fitted.BoundaryCount(); ++i) BringEndsToLimits(fitted, i, left, right);
  for (int i = 0; i < fitted.BoundaryCount(); ++i) output.AddBoundary(fitted.BoundaryAt(i));
}
