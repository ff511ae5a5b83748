#pragma once

#include <string>

#include "geometry/geometry.h"

// Gives every layer of target the material name and the top-boundary
// attributes (Selected, PL line at top and bottom) of the layer of source at
// the same place; target's bottom boundary takes those of source's bottom. A
// layer whose place lies above source's top (where target reaches beyond
// source's width and rises above it there) is named nameAbove when that is
// given; otherwise it keeps its name.
void TransferLayerAttributes(TDGeometry& target, const TDGeometry& source,
                             const std::string& nameAbove = "");
