#pragma once

#include "builder/geometry_fit_sides.h"
#include "geometry/geometry.h"

// Cuts away the part of a 2D geometry beyond x on one side: every boundary
// gets a point at x, the points further out go with their curves, and the
// geometry is regenerated from what is left; its layers keep the names and
// PL lines of the same places before the cut. ECreateRolvaProject when a
// boundary still does not reach x afterwards.
void CutGeometry(TDGeometry& geometry, TGeometrySide side, double x);
