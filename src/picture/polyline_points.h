#pragma once

#include <vector>

#include "picture/svg_writer.h"

class TDGeometryBoundary;

// The points of a layer boundary or PL line in model coordinates (metres,
// level up), in the order of its curves; a point equal to the one before is
// left out. A line whose curves do not join still gives all its points.
std::vector<TSvgPoint> LinePoints(const TDGeometryBoundary& line);

// The level of the polyline at x (the first segment that spans x), and
// whether it has one there.
bool LevelOnLine(const std::vector<TSvgPoint>& line, double x, double& level);

// The part of the polyline between x = from and x = to (from <= to), cut at
// both ends. Assumes the points run from left to right, as lines do.
std::vector<TSvgPoint> PartBetween(const std::vector<TSvgPoint>& line, double from, double to);

// The points with their levels negated, for the model area's coordinates.
std::vector<TSvgPoint> ToModelArea(std::vector<TSvgPoint> points);
