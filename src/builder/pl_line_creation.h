#pragma once

#include <vector>

#include "input/brevo_rolva_types.h"

class TDGeometry;

// Adds a PL line through the points, in order, one curve per consecutive pair
// (at least two points). Raises ECreateRolvaProject when the geometry is full,
// so that no later PL line takes the number of one that was refused.
void AddPLLineThrough(TDGeometry& geometry, const TSurfacePoints& points);

// Adds one PL line per external PL line, in order: through its points, or a
// level line at `level` from the surface line's first to its last X when it
// has fewer than two points. Returns, per line, whether it had points.
std::vector<bool> AddExternalPLLines(TDGeometry& geometry, const TExternalPLLines& lines,
                                     const TSurfacePoints& surfaceLine, double level);

// The line's points between left and right: cut off where it runs beyond
// them, continued level where it stops short. The points must run from left
// to right; an empty line stays empty.
TSurfacePoints FitPLLineToWidth(const TSurfacePoints& points, double left, double right);

// The points of every PL line of the geometry, in order, from left to right.
std::vector<TSurfacePoints> PLLinePoints(const TDGeometry& geometry);
