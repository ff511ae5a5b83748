#pragma once

#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "input/brevo_rolva_types.h"
#include "regeneration/regeneration_error.h"

// Inserts the surface line into geometry as its topmost boundary, removes
// everything above it and regenerates; layers between the old top and the
// surface are named dikeMaterial. ERegeneration with the message that stopped
// the cut, the geometry then left as RegenerateKeepingUntouched leaves it.
void CutWithSurfaceLine(TDGeometry& geometry, const std::vector<TSurfacePoint>& surface,
                        const std::string& dikeMaterial);
