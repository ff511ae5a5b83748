#pragma once

#include "geometry/geometry.h"
#include "input/brevo_rolva_types.h"

// The stability geometry spans exactly the width of the surface line.

// Opens both limits, so that the surface line's ends can be set whatever the
// geometry's limits were before.
void OpenGeometryLimits(TDGeometry& geometry);

// Sets the left limit to the surface line's first X, then the right limit to
// its last X. The surface line has at least two points.
void SetLimitsToSurfaceLine(TDGeometry& geometry, const TSurfacePoints& surface);
