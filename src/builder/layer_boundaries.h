#pragma once

#include "geometry/geometry.h"

// Copies every boundary of the fitted 2D geometry into the stability
// geometry, first bringing the ends of each boundary out to the stability
// geometry's limits where they stop short of them.
void CopyLayerBoundaries(TDGeometry& fitted, TDGeometry& output);
