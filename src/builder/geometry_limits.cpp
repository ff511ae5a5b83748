// The horizontal limits of the stability geometry.
#include "builder/geometry_limits.h"

namespace {

// Stands for a limit that does not constrain anything yet.
constexpr double UnlimitedCoordinate = 99999999.999;

}  // namespace

void OpenGeometryLimits(TDGeometry& geometry) {
  geometry.ExtendLeft(-UnlimitedCoordinate);
  geometry.ExtendRight(UnlimitedCoordinate);
}

void SetLimitsToSurfaceLine(TDGeometry& geometry, const TSurfacePoints& surface) {
  geometry.ExtendLeft(surface.front().X);
  geometry.ExtendRight(surface.back().X);
}
