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

// Gives false for an empty name. The error_code overload makes a missing or unreadable path give
// false instead of throwing.
bool FileExists(const std::string& name) {
  std::error_code error;
  return !name.empty() && std::filesystem::is_regular_file(name, error);
}

// A layer keeps no more of a soil name than it can hold; a longer name would
// be cut and then match no soil, so it is refused whole, before any lookup.
void CheckNameLength(const std::string& name) {
  // The limit counts bytes, so a name with multi-byte UTF-8 characters reaches it with fewer
  // characters.
  if (name.size() > TDGeometry::LayerNameLength)
    throw ECreateRolvaProject(
        "Soil name \"" + name + "\" is too long: a layer holds a soil name of at most " +
        std::to_string(TDGeometry::LayerNameLength) +
        " characters (bytes of UTF-8), this one has " + std::to_string(name.size()));
}

// A stress table already in curves, by name, is not copied again, so a table that several soils
// share is added once. A table missing from the database raises.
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
  // A soil found only in the database gets a new list entry. Database values overwrite a list soil
  // of the same name. A soil found only in the list is left untouched, and its stress table is not
  // collected.
  TDSoil* listSoil = soils.SoilByName(name);
  TDSoil* databaseSoil = provider.GetSoil(name);
  if (listSoil == nullptr && databaseSoil == nullptr)
    throw ECreateRolvaProject("Soil \"" + name + "\" not found in soil provider");
  if (listSoil == nullptr) listSoil = soils.AddItem(-1);
  if (databaseSoil == nullptr) return;
  listSoil->Assign(*databaseSoil);
  // This is checked after Assign, so the database's strength type decides whether a stress table
  // is needed.
  if (listSoil->SoilMatStrengthType == StressTableStrengthType)
    AddStressTableOf(*listSoil, provider, curves);
}

// Ends the database connection however the collection ends.
class TProviderSession {
 public:
  explicit TProviderSession(TDSoilProviderDBDelayed& provider) : provider_(provider) {}
  // Close runs when the session goes out of scope, also when Open or a soil lookup throws. Copying
  // is deleted so that Close runs only once.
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
    names.push_back(geometry.LayerMaterialNameAsGiven(layer));
  names.push_back(dikeMaterial);
  return names;
}

std::string FindSoilDatabase(const std::string& databaseName, const std::string& documentFileName) {
  namespace fs = std::filesystem;
  // Empty, existing or absolute names are returned unchanged. For example, a missing "soils.db"
  // with the document at "/work/a.dgx" becomes "/work/soils.db" if that file exists.
  if (databaseName.empty() || FileExists(databaseName) || !fs::path(databaseName).is_relative())
    return databaseName;
  const fs::path beside = fs::path(documentFileName).parent_path() / databaseName;
  return FileExists(beside.string()) ? beside.string() : databaseName;
}

bool CollectSoils(const std::string& databaseName, const std::vector<std::string>& names,
                  TDSoilProviderDBDelayed& provider, TDSoilList& soils, TDStressCurveList& curves) {
  // Every name is checked before the database's existence, so a name that is too long is reported
  // even when there is no database.
  for (const std::string& name : names) CheckNameLength(name);
  // Returns before the provider is touched.
  if (!FileExists(databaseName)) return false;
  provider.DatabaseName = databaseName;
  TProviderSession session(provider);
  provider.Open();
  // One pass over the database's values for all the soils, not one per soil.
  provider.ExpectSoils(names);
  // The soil list gets its definition before any soil is added or assigned.
  soils.SetDefinition(&SoilDefinition());
  for (const std::string& name : names) CollectSoil(name, provider, soils, curves);
  return true;
}

void CheckSoilsWithoutDatabase(const TDGeometry& geometry, const std::string& databaseName) {
  // Boundary 0 is the bottom and carries no layer, so the check starts at 1.
  for (int layer = 1; layer < geometry.BoundaryCount(); ++layer)
    if (geometry.LayerSoil(layer) == nullptr)
      throw ECreateRolvaProject("Soil database \"" + databaseName + "\" does not exist");
}
