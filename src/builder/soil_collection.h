#pragma once

#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"

class TDSoilList;
class TDSoilProviderDBDelayed;
class TDStressCurveList;

// The soils the model uses, looked up by name in the soil list and the soil
// database.

// The soil names a 1D conversion needs: every profile layer from the top
// down, then the dike material.
std::vector<std::string> ProfileSoilNames(const TDGeometry1DBase& profile,
                                          const std::string& dikeMaterial);
// The soil names a 2D conversion needs: every layer of the geometry from the
// bottom up, then the dike material.
std::vector<std::string> GeometrySoilNames(const TDGeometry& geometry,
                                           const std::string& dikeMaterial);

// Nothing happens when no file has the database's name. Otherwise every
// named soil ends up in soils, with the database's values where the database
// has it, and the stress table of every stress-table soil in curves (a copy).
// ECreateRolvaProject when a soil is in neither, or its stress table is not in
// the database.
void CollectSoils(const std::string& databaseName, const std::vector<std::string>& names,
                  TDSoilProviderDBDelayed& provider, TDSoilList& soils, TDStressCurveList& curves);
