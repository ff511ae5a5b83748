#pragma once

#include <string>

#include "geometry/geometry.h"

// An SVG picture of a geometry, for looking at what an algorithm made of it:
// numbered points, boundaries coloured by index, PL lines dashed and layer
// names at their label points. Deterministic for a given geometry.
std::string GeometryToSvg(const TDGeometry& geometry);
