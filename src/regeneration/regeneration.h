#pragma once

#include <string>

#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "regeneration/regeneration_error.h"

// Regeneration turns a loose set of curves into a layered geometry: curves are
// split where they cross, overlapping stretches merged, dangling pieces dropped
// and the layer boundaries traced from the bottom up, each from the left limit
// to the right limit. Layers it cannot name otherwise get DefaultLayerName.
// Each function throws ERegeneration with the message text that stopped it.
// The work is done on a copy of the geometry's points and curves, so a
// failure leaves the geometry as it was, with two exceptions: when no
// boundary could be made the prepared curves are written back without
// boundaries, and running out of room while writing the result back (more
// than 15000 points or curves, 500 boundaries) leaves it partly filled.

// Rebuilds every boundary of geometry from its curves. The bottom-layer
// variant keeps the lowest level stretches as the bottom and, when the bottom
// boundary is one level line, adds an extension layer below it.
void RegenerateGeometry(TDGeometry& geometry, bool bottomLayerVariant);

// Regenerates geometry and gives each new layer the name and attributes of the
// layer of before at the same place; layers where before had none are named
// layerName.
void RegenerateKeepingUntouched(TDGeometry& geometry, const TDGeometry& before,
                                const std::string& layerName);
