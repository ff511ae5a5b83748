#pragma once

#include "builder/geometry_fit_sides.h"
#include "geometry/geometry.h"

// Stretches a 2D geometry that stops short of x on one side: a boundary of
// one curve has its end moved to x (unless a boundary of more curves passes
// through that end), any other boundary gets a level piece from its end out
// to x. Nothing happens when the geometry already reaches x.
// ECreateRolvaProject when a boundary still does not reach x afterwards.
void ExtendGeometry(TDGeometry& geometry, TGeometrySide side, double x);
