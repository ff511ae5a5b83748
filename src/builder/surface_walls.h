#pragma once

#include <vector>

#include "builder/regeneration_model.h"
#include "input/brevo_rolva_types.h"

// A vertical step at either end of the surface line: a wall on the model's
// left or right limit. It holds no soil, so the layers are built without it;
// the top boundary takes it back afterwards, so that it follows the whole
// surface line.
struct TSurfaceWall {
  TSurfacePoint Outer;  // the end point of the surface line
  TSurfacePoint Inner;  // where the line goes on into the model
  bool AtStart = true;
};

// The walls at the ends of points (left to right, on the grid, no repeated
// points) and the points without them.
std::vector<TSurfaceWall> EndWalls(const std::vector<TSurfacePoint>& points);
std::vector<TSurfacePoint> WithoutEndWalls(const std::vector<TSurfacePoint>& points);

// Adds the walls to the model's topmost boundary, which must begin (or end)
// at a wall's inner point; a wall is split at every point on it, as a step
// inside the line is where other boundaries meet it.
void AttachEndWalls(TRegenerationModel& model, const std::vector<TSurfaceWall>& walls);
