#pragma once

#include "geometry/geometry.h"

// Equality of two geometries for the tests: the lists in the same order and
// coordinates within the geometry tolerance. Z is written but never read back,
// so only X and Y count.
bool SamePoints(const TDGeometry& a, const TDGeometry& b);
// Curves referring to points at the same positions.
bool SameCurves(const TDGeometry& a, const TDGeometry& b);
// Lines of the same curves (by position) and layer properties.
bool SameBoundaries(const TDGeometry& a, const TDGeometry& b);
bool SamePLLines(const TDGeometry& a, const TDGeometry& b);
bool SameLayerNames(const TDGeometry& a, const TDGeometry& b);
bool SameLimits(const TDGeometry& a, const TDGeometry& b);
// All of the above.
bool IsSameGeometry(const TDGeometry& a, const TDGeometry& b);
