#pragma once

#include <string>

#include "geometry/geometry.h"
#include "geometry/geometry_base.h"

// Regeneration turns a loose set of curves into a layered geometry: curves are
// split where they cross, overlapping stretches merged, dangling pieces dropped
// and the layer boundaries traced from the bottom up, each from the left limit
// to the right limit. Layers it cannot name otherwise get DefaultLayerName.
// Each function returns "" on success, or the message text
// that stopped it (the geometry is then left as it was at that moment).

// Rebuilds every boundary of geometry from its curves. The bottom-layer
// variant keeps the lowest level stretches as the bottom and, when the bottom
// boundary is one level line, adds an extension layer below it.
std::string RegenerateGeometry(TDGeometry& geometry, bool bottomLayerVariant);

// Regenerates geometry and gives each new layer the name and attributes of the
// layer of before at the same place; layers where before had none are named
// layerName.
std::string RegenerateKeepingUntouched(TDGeometry& geometry, const TDGeometry& before,
                                       const std::string& layerName);
