#pragma once

#include "builder/slip_plane_settings.h"

class TSTDGlobals;
struct TDikeTopReference;

// The Uplift-Van search: the left grid on the slope (specified or automatic),
// the right grid from the polder toe, the tangent lines, and both grids kept
// above the highest tangent level; automatic grid sizes take the standard
// right grid.
void CreateUpliftVanGrids(const TSlipPlaneSettings& settings, TSTDGlobals& model,
                          const TDikeTopReference& reference);
