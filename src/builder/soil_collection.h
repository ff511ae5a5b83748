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

// The soil database a document names: the name as it stands (a relative one
// from the current folder) when that file exists, else a relative name taken
// from the folder of the document, when that file exists; else the name as
// given.
std::string FindSoilDatabase(const std::string& databaseName, const std::string& documentFileName);

// Every name is first checked to fit a layer's material name
// (ECreateRolvaProject otherwise, with the whole name and the limit). Nothing
// more happens when no file has the database's name: false is returned. Otherwise
// every named soil ends up in soils, with the database's values where the
// database has it, and the stress table of every stress-table soil in curves
// (a copy). ECreateRolvaProject when a soil is in neither, or its stress table
// is not in the database.
bool CollectSoils(const std::string& databaseName, const std::vector<std::string>& names,
                  TDSoilProviderDBDelayed& provider, TDSoilList& soils, TDStressCurveList& curves);

// Without a soil database every layer's soil has to be in the soil list
// already; when one is not, the missing database is the cause to report
// ("Soil database "x" does not exist").
void CheckSoilsWithoutDatabase(const TDGeometry& geometry, const std::string& databaseName);
