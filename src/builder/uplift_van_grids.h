#pragma once

class TSTDCreateRolvaProject;
class TSTDGlobals;
struct TDikeTopReference;

// The Uplift-Van search: the left grid on the slope (specified or automatic),
// the right grid from the polder toe, the tangent lines, and both grids kept
// above the highest tangent level. Overwrites the builder's right grid values
// with the standard ones when the grid sizes are automatic.
void CreateUpliftVanGrids(TSTDCreateRolvaProject& builder, TSTDGlobals& model,
                          const TDikeTopReference& reference);
