#pragma once

#include "geometry/geometry.h"

// Makes a 2D geometry span exactly from left to right (the surface line's
// first and last X): each side is cut where the geometry reaches beyond it
// and stretched where it stops short. ECreateRolvaProject when the geometry
// lies entirely beside the surface line or cannot be brought to its ends.
void FitGeometry(TDGeometry& geometry, double left, double right);
