// A point of a 2D geometry: its coordinates on the grid and distances between points.
#include "geometry/geometry_point.h"

#include <cmath>

#include "geometry/geometry_base.h"
#include "platform/errors.h"

TDGeometryPoint::TDGeometryPoint(double x, double y, double z) {
  SetX(x);
  SetY(y);
  SetZ(z);
}

TDGeometryPoint::TDGeometryPoint(const TDGeometryPoint* other) {
  Assign(other);
}

namespace {

// A coordinate of another point, which the setters rounded already: taken as
// it is where rounding it again changes nothing.
double CopiedCoordinate(double onGrid) {
  return std::fabs(onGrid) < ExactGridBelow ? onGrid : RoundCoordinate(onGrid);
}

}  // namespace

void TDGeometryPoint::Assign(const TDGeometryPoint* other) {
  x_ = y_ = z_ = 0;
  LineKind = FreePoint;
  if (other == nullptr) return;
  x_ = CopiedCoordinate(other->x_);
  y_ = CopiedCoordinate(other->y_);
  z_ = CopiedCoordinate(other->z_);
  LineKind = other->LineKind;
}

void TDGeometryPoint::SetX(double value) {
  x_ = RoundCoordinate(value);
}
void TDGeometryPoint::SetY(double value) {
  y_ = RoundCoordinate(value);
}
void TDGeometryPoint::SetZ(double value) {
  z_ = RoundCoordinate(value);
}

void TDGeometryPoint::ThrowMissingPoint() {
  // Thrown directly: a message built on every call would allocate.
  throw EAssertionFailed("Assertion failure");
}
