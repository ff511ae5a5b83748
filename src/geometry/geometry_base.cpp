/*
 * Straight-line interpolation between two points.
 */
#include "geometry/geometry_base.h"

#include <cmath>

#include "core/tolerances.h"
#include "platform/numbers.h"

double Interpolate(double x, double x1, double y1, double x2, double y2) {
  // Coincident x gives the average: (5,1),(5,3) gives 2.
  if (std::fabs(x2 - x1) < InterpolationSpan) return (y1 + y2) / 2;
  return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

