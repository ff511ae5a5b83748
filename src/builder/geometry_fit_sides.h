#pragma once

#include "geometry/geometry.h"

// Fitting a 2D geometry to the surface line works on its left and its right
// side in mirror image; these helpers name the side once.
enum class TGeometrySide { Left, Right };

// Moves the geometry's limit on that side to x (it moves only past the
// existing boundaries).
void SetSideLimit(TDGeometry& geometry, TGeometrySide side, double x);

// After cutting or extending, every boundary's outermost curve must reach
// past x: on the left the end of each first curve lies right of x, on the
// right the start of each last curve lies left of x. ECreateRolvaProject
// "Geometry can not be adjusted to left (right) limit of surface." otherwise.
void CheckSideReached(const TDGeometry& geometry, TGeometrySide side, double x);
