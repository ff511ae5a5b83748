#pragma once

#include "builder/slip_plane_settings.h"

class TSTDGlobals;
class TDGeometry;

// The slip plane search definitions of the model: the Bishop grid or the
// Uplift-Van grids with their tangent lines, or the areas of the genetic
// algorithm, placed on the dike's slope.

// Installs the search definition that the calculation model and the model's
// search method call for (none for models without one).
void CreateSlipPlaneDefinitions(const TSlipPlaneSettings& settings, TSTDGlobals& model);

// Where the grids are anchored: the crest of the dike.
struct TDikeTopReference {
  double X = 0.0;
  // Both dike top points are known: the grid edge is moved onto X at the end.
  bool IsShifted = false;
};
// The mean of the two dike top points when both are given; otherwise, when
// zones or dike top X values are given, the X of the dike top on the grid's
// side; otherwise the X of the highest surface point.
TDikeTopReference DikeTopReference(const TSlipPlaneSettings& settings, const TDGeometry& geometry);

// The Bishop search grid and its tangent lines.
void CreateBishopGrid(const TSlipPlaneSettings& settings, TSTDGlobals& model,
                      const TDikeTopReference& reference);
