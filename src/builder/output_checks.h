#pragma once

#include <string>

#include "geometry/geometry.h"
#include "input/brevo_rolva_types.h"

// Where the layers of the built geometry came from, for the messages.
enum class TLayerSource { SoilProfile, GeometryFile, DesignBase };

// The geometry built is checked before it is written: at least one layer, a
// valid geometry, a top boundary that follows the surface line, and a soil
// for every layer. ECreateRolvaProject otherwise, naming what the geometry
// was built from and carrying the geometry message (what regeneration left
// undone, when it did) so that the cause can be found.
void CheckOutputGeometry(const TDGeometry& geometry, const TSurfacePoints& surface,
                         const std::string& geometryMessage, TLayerSource source);

// Refuses the geometry a surface cut stopped on (cause says why): with the
// reason the checks above find, else as unfinished.
[[noreturn]] void RefuseUncutGeometry(const TDGeometry& geometry, const TSurfacePoints& surface,
                                      const std::string& cause, TLayerSource source);

// True when every point of one polyline lies within the tolerance of the
// other and the other way round. Both run from left to right (X never
// decreasing); a vertical step is two points at one X.
bool PolylinesCoincide(const TSurfacePoints& a, const TSurfacePoints& b, double tolerance);

// The points of a boundary from its first to its last, in order.
TSurfacePoints BoundaryPolyline(const TDGeometryBoundary& boundary);
