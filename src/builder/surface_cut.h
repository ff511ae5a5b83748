#pragma once

#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "input/brevo_rolva_types.h"

// Inserts the surface line into geometry as its topmost boundary, removes
// everything above it and regenerates; layers between the old top and the
// surface are named dikeMaterial. Returns "" on success, else the message that
// stopped the cut.
std::string CutWithSurfaceLine(TDGeometry& geometry, const std::vector<TSurfacePoint>& surface,
                               const std::string& dikeMaterial);
