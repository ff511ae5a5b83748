// Fitting a 2D geometry to the width of the surface line.
#include "builder/geometry_fitting.h"

#include "builder/builder_error.h"
#include "builder/geometry_cut.h"
#include "builder/geometry_extension.h"
#include "core/tolerances.h"

namespace {

// Both tests subtract FitOverlapMargin from a limit, so the geometry must reach more than that
// margin right of the surface line's left end, and it is refused once its left limit lies at least
// the margin beyond the right end.
void CheckOverlap(const TDGeometry& geometry, double left, double right) {
  if (!(geometry.RightLimit() - FitOverlapMargin > left))
    throw ECreateRolvaProject("Geometry is completely left of Surface Line.");
  if (geometry.LeftLimit() - FitOverlapMargin >= right)
    throw ECreateRolvaProject("Geometry is completely right of Surface Line.");
}

}  // namespace

void FitGeometry(TDGeometry& geometry, double left, double right) {
  CheckOverlap(geometry, left, right);
  // Each side is either cut or stretched, never both, and the left side goes first, so the right
  // side is fitted on the geometry the left step left.
  if (geometry.IsRightOfLeftLimit(left))
    CutGeometry(geometry, TGeometrySide::Left, left);
  else
    ExtendGeometry(geometry, TGeometrySide::Left, left);
  if (geometry.IsLeftOfRightLimit(right))
    CutGeometry(geometry, TGeometrySide::Right, right);
  else
    ExtendGeometry(geometry, TGeometrySide::Right, right);
}
