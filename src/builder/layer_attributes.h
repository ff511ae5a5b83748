#pragma once

#include "geometry/geometry.h"

// Gives every layer of target the material name and the top-boundary
// attributes (Selected, PL line at top and bottom) of the layer of source at
// the same place; target's bottom boundary takes those of source's bottom.
void TransferLayerAttributes(TDGeometry& target, const TDGeometry& source);
