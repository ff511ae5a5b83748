#pragma once

#include "core/parameters.h"

// The parameters of geometry objects: coordinates, indices and the layer
// properties that boundaries carry.
class TDGeometryParameters : public TDParameters {};

void FillGeometryParameters(TDGeometryParameters& parameters);

// The process-wide geometry registry, filled on first use.
const TDGeometryParameters& GeometryParameters();
