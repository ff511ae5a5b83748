// The horizontal limits of the stability geometry.
#include "builder/geometry_limits.h"

#include "core/tolerances.h"

void OpenGeometryLimits(TDGeometry& geometry) {
  geometry.ExtendLeft(-GeometryLimit);
  geometry.ExtendRight(GeometryLimit);
}

// Reads front and back unchecked, so the surface line must already have passed
// CheckSurfaceLinePointCount.
void SetLimitsToSurfaceLine(TDGeometry& geometry, const TSurfacePoints& surface) {
  geometry.ExtendLeft(surface.front().X);
  geometry.ExtendRight(surface.back().X);
}
