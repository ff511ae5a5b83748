// Collecting the model's soils and stress tables from the soil database.
#include "builder/soil_collection.h"

#include <filesystem>
#include <system_error>

#include "builder/builder_error.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_provider.h"
#include "soil/stress_curve.h"

namespace {

// The value of SoilMatStrengthType for a soil whose strength is a stress table.
constexpr int StressTableStrengthType = 2;

bool FileExists(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(name, error);
}

void AddStressTableOf(const TDSoil& soil, TDSoilProviderDBDelayed& provider,
                      TDStressCurveList& curves) {
  const std::string& tableName = soil.SoilStressTableName;
  TDStressCurve* curve = provider.GetStressCurve(tableName);
  if (curve == nullptr) throw ECreateRolvaProject("Cannot find stresstable \"" + tableName + "\"");
  if (curves.CurveByName(curve->Name) != nullptr) return;
  std::unique_ptr<TDStressCurve> copy = curves.CreateItem();
  copy->Assign(*curve);
  curves.AddOrCreate(std::move(copy));
}

void CollectSoil(const std::string& name, TDSoilProviderDBDelayed& provider, TDSoilList& soils,
                 TDStressCurveList& curves) {
  TDSoil* listSoil = soils.SoilByName(name);
  TDSoil* databaseSoil = provider.GetSoil(name);
  if (listSoil == nullptr && databaseSoil == nullptr)
    throw ECreateRolvaProject("Soil \"" + name + "\" not found in soil provider");
  if (listSoil == nullptr) listSoil = soils.AddItem(-1);
  if (databaseSoil == nullptr) return;
  listSoil->Assign(*databaseSoil);
  if (listSoil->SoilMatStrengthType == StressTableStrengthType)
    AddStressTableOf(*listSoil, provider, curves);
}

// Ends the database connection however the collection ends.
class TProviderSession {
 public:
  explicit TProviderSession(TDSoilProviderDBDelayed& provider) : provider_(provider) {}
  ~TProviderSession() { provider_.Close(); }
  TProviderSession(const TProviderSession&) = delete;
  TProviderSession& operator=(const TProviderSession&) = delete;

 private:
  TDSoilProviderDBDelayed& provider_;
};

}  // namespace

std::vector<std::string> ProfileSoilNames(const TDGeometry1DBase& profile,
                                          const std::string& dikeMaterial) {
  std::vector<std::string> names;
  for (int i = 0; i < profile.LayerCount(); ++i) names.push_back(profile.GetMaterialName(i));
  names.push_back(dikeMaterial);
  return names;
}

std::vector<std::string> GeometrySoilNames(const TDGeometry& geometry,
                                           const std::string& dikeMaterial) {
  std::vector<std::string> names;
  for (int layer = 1; layer < geometry.BoundaryCount(); ++layer)
    names.push_back(geometry.LayerMaterialName(layer));
  names.push_back(dikeMaterial);
  return names;
}

void CollectSoils(const std::string& databaseName, const std::vector<std::string>& names,
                  TDSoilProviderDBDelayed& provider, TDSoilList& soils, TDStressCurveList& curves) {
  if (!FileExists(databaseName)) return;
  provider.DatabaseName = databaseName;
  TProviderSession session(provider);
  provider.Open();
  // One pass over the database's values for all the soils, not one per soil.
  provider.ExpectSoils(names);
  SoilDefinition().AddStabilitySet();
  soils.SetDefinition(&SoilDefinition());
  for (const std::string& name : names) CollectSoil(name, provider, soils, curves);
}
