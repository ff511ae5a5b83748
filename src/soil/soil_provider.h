#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "soil/soil_data_module.h"

class TDSoil;
class TDSoilList;
class TDStressCurve;
class TDStressCurveList;

// A soil provider that cannot serve its database ("Soil database "x" does not
// exist") or a soil of it (one without any parameter value).
XML2STI_DECLARE_ERROR(ESoilProviderError, EError);

// Gives soils and stress tables by name. The base has none.
class TDSoilProviderBase {
 public:
  virtual ~TDSoilProviderBase() = default;

  virtual int SoilCount() const { return FSoilCount; }
  virtual int StressCurveCount() const { return FStressCurveCount; }
  virtual void Open() {}
  // The soil or stress curve of that name, or none. What is returned belongs
  // to the provider; callers copy what they keep.
  virtual TDSoil* GetSoil(const std::string& /*name*/) { return nullptr; }
  virtual TDStressCurve* GetStressCurve(const std::string& /*name*/) { return nullptr; }

 protected:
  std::int32_t FSoilCount = 0;
  std::int32_t FStressCurveCount = 0;
};

// A provider over a soil database, with the soils and curves loaded so far.
class TDSoilProviderDB : public TDSoilProviderBase {
 public:
  // Binds Soils to the process-wide soil definition (with the stability
  // parameter set) and creates the data layer for an Access database.
  TDSoilProviderDB();
  ~TDSoilProviderDB() override;
  TDSoilProviderDB(const TDSoilProviderDB&) = delete;
  TDSoilProviderDB& operator=(const TDSoilProviderDB&) = delete;

  // Set by the caller before Open.
  std::string DatabaseName;
  std::unique_ptr<TDSoilList> Soils;
  std::unique_ptr<TDStressCurveList> StressCurves;
  std::unique_ptr<TDSoilDataModule> DataModule;

  // Ends the data layer's connection and lets the database file's bytes go:
  // the soils and curves loaded stay, a later read reads the file again.
  void Close();
};

// The provider the converter uses: Open reads only the names of the
// materials and stress tables; a soil's values and a curve's points are read
// the first time it is asked for, and kept.
class TDSoilProviderDBDelayed : public TDSoilProviderDB {
 public:
  // Every material, sorted by name ignoring case (of equal names the first in
  // material order first); sorted when first asked for, which a lookup by
  // name never needs.
  const std::vector<TNameNumber>& MaterialNames() const;
  // Every stress table.
  std::vector<TNameNumber> StressTableNames;

  int SoilCount() const override { return static_cast<int>(materials_.size()); }
  int StressCurveCount() const override { return static_cast<int>(StressTableNames.size()); }

  // Reads the names and the parameter properties; the database is always
  // opened as an Access file, whatever its extension.
  void Open() override;
  // Announces the soils that will be asked for (after Open). The values table
  // is then read once for all of them, at the first GetSoil, keeping only
  // their rows; the points of the stress tables those soils name are likewise
  // read once, at the first GetStressCurve. GetSoil and GetStressCurve stay
  // lazy: a name that was not announced is read when it is asked for.
  void ExpectSoils(const std::vector<std::string>& names);
  TDSoil* GetSoil(const std::string& name) override;
  TDStressCurve* GetStressCurve(const std::string& name) override;

 private:
  void LoadValues(int materialNr, TDSoil& soil);
  void ReadValuesOf(int materialNr);
  void ApplyValue(TDSoil& soil, const TParameterValueRow& row);
  void LoadPoints(int stressTableNr, TDStressCurve& curve);
  void ReadPointsOf(int stressTableNr);
  // The material a name asks for: of equal names ignoring case the first in
  // material order; none when no material has the name.
  const TNameNumber* FindMaterial(const std::string& name) const;

  // Every material in material order (MA_INDEX).
  std::vector<TNameNumber> materials_;
  // The same sorted by name, made when first asked for.
  mutable std::vector<TNameNumber> sortedMaterials_;
  mutable bool materialsSorted_ = false;

  // Materials and stress tables announced whose rows have not been read yet.
  std::set<int> expectedMaterials_;
  std::set<int> expectedTables_;
  // The rows read so far, by material and by stress table; a number read
  // once is never read again, also when it has no rows.
  std::map<int, std::vector<TParameterValueRow>> values_;
  std::map<int, std::vector<TSigmaTauValueRow>> points_;
  // The parameter numbers of "SoilStressTableName" and "SoilFUndrained" (-1
  // when the database has none), as the last read of the values found them.
  int stressTableNameNr_ = -1;
  int fUndrainedNr_ = -1;
};
