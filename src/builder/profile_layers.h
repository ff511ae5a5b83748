#pragma once

#include <string>

#include "builder/layering_notice.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"

// Horizontal layer interfaces from a 1D soil profile, and the profile's soils
// for the layers that regeneration traced from them.

// Adds a line across the geometry's width at the profile's bottom and at the
// top of every profile layer. A full geometry cuts the adding short: the
// notice then says which capacity did, and regeneration works with the lines
// that fitted.
TLayeringNotice AddProfileInterfaces(TDGeometry& geometry, const TDGeometry1DBase& profile);

// The deepest profile layer that holds geometry layer p (p >= 1) between its
// top and bottom, within the geometry tolerance; -1 when none does.
int ProfileLayerOfGeometryLayer(const TDGeometry& geometry, const TDGeometry1DBase& profile, int p);

// Names every geometry layer that lies inside a profile layer after that
// layer's soil; the others keep their names.
void AssignProfileSoils(TDGeometry& geometry, const TDGeometry1DBase& profile);

// Names every geometry layer that lies below the profile's bottom after the
// profile's bottom layer, so that the extension layer under a profile carries
// the soil of the layer it continues.
void AssignSoilBelowProfile(TDGeometry& geometry, const TDGeometry1DBase& profile);

// Whether geometry layer p (p >= 1) lies wholly below the profile's bottom.
bool LiesBelowProfile(const TDGeometry& geometry, const TDGeometry1DBase& profile, int p);
