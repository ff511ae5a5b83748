#pragma once

#include <string>

#include "geometry/geometry.h"

// The last step of a regeneration: with extendBottom (the bottom-layer
// variant only) a bottom boundary that is one level curve gets a layer below
// it, 2 % of the geometry's height deep, named like the layer above it; every
// layer still without a name gets layerName. A geometry with points but no
// boundary is refused with ERegeneration: no boundary could be made.
void FinishRegeneration(TDGeometry& geometry, const std::string& layerName, bool extendBottom);

// Makes every boundary a chain again where a curve it shares with another
// boundary was reversed by a trace.
void TidyBoundaries(TDGeometry& geometry);
