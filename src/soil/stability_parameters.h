#pragma once

#include "core/parameters.h"

// The defaults, bounds and value formats of the stability objects (tree on
// slope, nails, soil resistance, horizontal balance, entry limits,
// probabilistic defaults). Its enumerations carry no values and are not checked.
class TSTParameters : public TDParameters {};

// The load definitions; created like the others, read by nothing in the converter.
class TDLoadParameters : public TDParameters {};

void FillStabilityParameters(TSTParameters& parameters);
void FillLoadParameters(TDLoadParameters& parameters);

// The process-wide registries, filled on first use.
const TSTParameters& StabilityParameters();
const TDLoadParameters& LoadParameters();
