#pragma once

#include <vector>

#include "input/brevo_rolva_types.h"
#include "regeneration/regeneration_model.h"

// A vertical step at either end of the surface line is a wall on the model's
// left or right limit. It holds no soil, so the layers are built without it;
// the top boundary takes it back afterwards, so that it follows the whole
// surface line.

// The points (left to right, on the grid, no repeated points) without the
// walls at their ends.
std::vector<TSurfacePoint> WithoutEndWalls(const std::vector<TSurfacePoint>& points);

// Where the model's topmost boundary begins (or ends) on a limit at another
// level than the surface line (points as above), a wall joins it to the
// surface's end. Such a wall is one the surface line has, or one that
// rounding made: a surface that crosses a level less than half a grid step
// from the limit crosses it on the limit, on the grid. A wall is split at
// every point on it, as a step inside the line is where other boundaries
// meet it.
void AttachEndWalls(TRegenerationModel& model, const std::vector<TSurfacePoint>& points);
