#pragma once

#include <string>

#include "core/tolerances.h"
#include "platform/errors.h"
#include "platform/numbers.h"

// Failures of the geometry model that input can cause (bad geometry files,
// duplicate layer identifiers, moving a 1D geometry).
XML2STI_DECLARE_ERROR(EGeometryError, EError);

// The name that layers without a material get ("undetermined"); the message
// tables' first language is the one in force.
inline constexpr const char* DefaultLayerName = "Onbepaald";

// Straight-line interpolation of y at x through (x1, y1) and (x2, y2); the
// average of y1 and y2 when x1 and x2 coincide.
double Interpolate(double x, double x1, double y1, double x2, double y2);

// A coordinate rounded to a multiple of 0.001, ties to even. Inline: every
// coordinate stored goes through it, many of them more than once.
inline double RoundCoordinate(double value) {
  const double result = RoundHalfEven(value / CoordinateStep) * CoordinateStep;
  return result == 0.0 ? 0.0 : result;  // no negative zero
}
