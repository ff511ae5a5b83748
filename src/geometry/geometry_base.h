#pragma once

#include <string>

#include "platform/errors.h"

// Failures of the geometry model that input can cause (bad geometry files,
// duplicate layer identifiers, moving a 1D geometry).
XML2STI_DECLARE_ERROR(EGeometryError, EError);

// One tolerance serves every coordinate comparison of the geometry model.
inline constexpr double GeometryTolerance = 0.001;
// Coordinates sit on a grid of the tolerance, so two distinct points lie at
// least the tolerance apart; points one step apart come out a hair nearer than
// that as often as not, through the rounding of their difference alone. Points
// nearer than half a step are therefore one and the same, and points a step
// apart never are.
inline constexpr double SamePointDistance = GeometryTolerance / 2;
// Stands for "no value" in searches: they start from plus or minus this value
// and return -GeometryLimit when nothing is found.
inline constexpr double GeometryLimit = 99999999.999;

// The name that layers without a material get ("undetermined"); the message
// tables' first language is the one in force.
inline constexpr const char* DefaultLayerName = "Onbepaald";

// Straight-line interpolation of y at x through (x1, y1) and (x2, y2); the
// average of y1 and y2 when x1 and x2 coincide.
double Interpolate(double x, double x1, double y1, double x2, double y2);

// A coordinate rounded to a multiple of 0.001, ties to even.
double RoundCoordinate(double value);
