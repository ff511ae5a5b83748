#include "soil/soil_provider.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/numbers.h"
#include "platform/text.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"

namespace {

// A point number beyond any real stress table; a larger one is a damaged row
// that would otherwise make the curve allocate without bound.
constexpr int MaxStressPointNumber = 10000;

const TNameNumber* FindName(const std::vector<TNameNumber>& names, const std::string& name) {
  for (const auto& entry : names)
    if (SameText(entry.Name, name)) return &entry;
  return nullptr;
}

int NumberOf(const std::vector<TNameNumber>& names, const std::string& name) {
  const TNameNumber* entry = FindName(names, name);
  return entry == nullptr ? -1 : entry->Number;
}

std::string ValueText(double value) {
  return FloatToStrF(value, TFloatFormat::General, 15, 0);
}

// Disconnects the data layer when a read sequence ends, also on failure.
struct TDisconnectAtEnd {
  TDSoilDataModule& Module;
  ~TDisconnectAtEnd() { Module.Disconnect(); }
};

}  // namespace

TDSoilProviderDB::TDSoilProviderDB()
    : Soils(std::make_unique<TDSoilList>()),
      StressCurves(std::make_unique<TDStressCurveList>()),
      DataModule(std::make_unique<TDSoilDataModule>()) {
  Soils->SetDefinition(&SoilDefinition());
}

TDSoilProviderDB::~TDSoilProviderDB() {
  Soils->FreeAllItems();
  StressCurves.reset();
  Soils.reset();
  DataModule.reset();
}

void TDSoilProviderDB::Close() {
  DataModule->ReleaseFile();
}

void TDSoilProviderDBDelayed::Open() {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(DatabaseName, ec))
    throw ESoilProviderError("Soil database \"" + DatabaseName + "\" does not exist");
  DataModule->SetDatabaseName(DatabaseName);
  DataModule->SetDatabaseKind(TDatabaseKind::Access);
  materials_.clear();
  sortedMaterials_.clear();
  materialsSorted_ = false;
  StressTableNames.clear();
  expectedMaterials_.clear();
  expectedTables_.clear();
  values_.clear();
  points_.clear();
  {
    TDisconnectAtEnd disconnect{*DataModule};
    DataModule->Connect();
    StressTableNames = DataModule->ReadSigmaTauNames();
    materials_ = DataModule->ReadMaterials();
  }
  DataModule->ReadParameterProperties();
}

const std::vector<TNameNumber>& TDSoilProviderDBDelayed::MaterialNames() const {
  if (!materialsSorted_) {
    sortedMaterials_ = materials_;
    std::stable_sort(
        sortedMaterials_.begin(), sortedMaterials_.end(),
        [](const TNameNumber& a, const TNameNumber& b) { return LessText(a.Name, b.Name); });
    materialsSorted_ = true;
  }
  return sortedMaterials_;
}

// Names equal ignoring case are the ones the sort by name keeps together in
// material order, so the first of them in material order is the one the
// sorted list gives first.
const TNameNumber* TDSoilProviderDBDelayed::FindMaterial(const std::string& name) const {
  return FindName(materials_, name);
}

void TDSoilProviderDBDelayed::ExpectSoils(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (const TNameNumber* material = FindMaterial(name))
      if (values_.count(material->Number) == 0) expectedMaterials_.insert(material->Number);
}

TDSoil* TDSoilProviderDBDelayed::GetSoil(const std::string& name) {
  // Not SoilByName, which finds no blank name: a material named blank must
  // also be loaded once.
  if (TDSoil* loaded = Soils->FindByName(name)) return loaded;
  const TNameNumber* material = FindMaterial(name);
  if (material == nullptr) return nullptr;
  auto soil = std::make_unique<TDSoil>();
  soil->Name = name;
  soil->ID = material->Number;
  soil->Definition = Soils->Definition;
  LoadValues(material->Number, *soil);
  TDSoil* result = soil.get();
  Soils->AddSoil(std::move(soil));
  return result;
}

// The rows are applied in stored order, so of two rows of one parameter the
// later one wins. Materials that share a number (a damaged MATERIALS table)
// each get every row of that number. A material without a single value is
// refused: defaults in its place (a weightless soil without strength) would
// make a wrong model that nothing in the output betrays. The connection is
// left open for the next load; Close ends it.
void TDSoilProviderDBDelayed::LoadValues(int materialNr, TDSoil& soil) {
  if (values_.count(materialNr) == 0) ReadValuesOf(materialNr);
  bool anyValue = false;
  for (const auto& row : values_[materialNr]) {
    if (row.PN_NR == 0) continue;
    ApplyValue(soil, row);
    anyValue = true;
  }
  if (!anyValue)
    throw ESoilProviderError("Soil \"" + soil.Name +
                             "\" has no parameter values in soil database \"" + DatabaseName +
                             "\"");
}

// One pass over the values table for this material and every one announced
// and not read yet. The stress tables the rows name are announced in turn.
void TDSoilProviderDBDelayed::ReadValuesOf(int materialNr) {
  std::set<int> wanted = expectedMaterials_;
  wanted.insert(materialNr);
  DataModule->Connect();
  std::vector<TNameNumber> parameterNames = DataModule->ReadParameterNames();
  stressTableNameNr_ = NumberOf(parameterNames, "SoilStressTableName");
  fUndrainedNr_ = NumberOf(parameterNames, "SoilFUndrained");
  std::vector<TParameterValueRow> rows = DataModule->ReadParameterValuesByMaterialKeys(wanted);
  // Only a complete read is kept.
  for (int nr : wanted) values_[nr];
  expectedMaterials_.clear();
  for (const auto& row : rows) {
    values_[row.MA_NR].push_back(row);
    const double table = std::trunc(row.PV_VALUE);
    if (row.PN_NR == stressTableNameNr_ && std::fabs(table) < 2147483648.0 &&
        points_.count(static_cast<int>(table)) == 0)
      expectedTables_.insert(static_cast<int>(table));
  }
}

void TDSoilProviderDBDelayed::ApplyValue(TDSoil& soil, const TParameterValueRow& row) {
  const TParameterProperty* property = DataModule->FindParameterProperty(row.PN_NR);
  std::string name = property == nullptr ? "" : property->PN_NAME;
  if (row.PN_NR == fUndrainedNr_) name = "SoilCu";
  const bool stressTable = row.PN_NR == stressTableNameNr_;
  if (stressTable) name = "SoilStressTableName";
  const std::string where = "ReadParameterValuesByMaterialKey: Value " + ValueText(row.PV_VALUE) +
                            " of parameter \"" + name + "\" of material \"" + soil.Name + "\"";
  // A stored NaN or infinity, or a table number beyond the integer range,
  // cannot be a soil value; a value no soil field takes changes nothing, so
  // it is not judged.
  const bool applied = stressTable || TDSoil::FindField(name) != nullptr;
  if ((applied && !std::isfinite(row.PV_VALUE)) ||
      (stressTable && std::fabs(row.PV_VALUE) >= 2147483648.0))
    DataModule->HandleError(where + " is invalid");
  if (stressTable) {
    soil.SoilStressTableNr = static_cast<std::int32_t>(std::trunc(row.PV_VALUE));
    for (const auto& table : StressTableNames)
      if (table.Number == soil.SoilStressTableNr) {
        soil.SoilStressTableName = TDSoil::CutTableName(table.Name);
        break;
      }
    return;
  }
  try {
    if (property != nullptr && property->Kind == 6)
      soil.SetValueFromCode(name, row.PV_VALUE);
    else
      soil.SetValueByName(name, 0, row.PV_VALUE);
  } catch (const EError& e) {
    DataModule->HandleError(where + " is invalid: " + e.Message());
  }
}

TDStressCurve* TDSoilProviderDBDelayed::GetStressCurve(const std::string& name) {
  if (TDStressCurve* loaded = StressCurves->FindByName(name)) return loaded;
  const TNameNumber* table = FindName(StressTableNames, name);
  if (table == nullptr) return nullptr;
  auto curve = std::make_unique<TDStressCurve>();
  curve->Name = name;
  curve->ID = table->Number;
  LoadPoints(table->Number, *curve);
  TDStressCurve* result = curve.get();
  StressCurves->Add(std::move(curve));
  return result;
}

// Point N of the table is row SV_VALNR = N; points no row fills stay zero; of
// two rows of one number the later one wins. The third and fourth values take
// the mean and the characteristic column, in this order.
void TDSoilProviderDBDelayed::LoadPoints(int stressTableNr, TDStressCurve& curve) {
  curve.SetPointCount(0);
  if (points_.count(stressTableNr) == 0) ReadPointsOf(stressTableNr);
  for (const auto& row : points_[stressTableNr]) {
    const int n = row.SV_VALNR;
    if (n <= 0) continue;
    if (n > MaxStressPointNumber)
      DataModule->HandleError("ReadSigmaTauValuesBySigmaTauNameKey: Point number " +
                              std::to_string(n) + " of stress table \"" + curve.Name +
                              "\" is too large");
    if (curve.PointCount() < n) curve.SetPointCount(n);
    curve.SetPoint(n - 1, {row.SV_SIGMA, row.SV_TDES, row.SV_TMVAL, row.SV_TCHAR});
  }
}

// One pass over the points for this table and every one announced and not
// read yet.
void TDSoilProviderDBDelayed::ReadPointsOf(int stressTableNr) {
  std::set<int> wanted = expectedTables_;
  wanted.insert(stressTableNr);
  std::vector<TSigmaTauValueRow> rows = DataModule->ReadSigmaTauValuesBySigmaTauNameKeys(wanted);
  // Only a complete read is kept.
  for (int nr : wanted) points_[nr];
  expectedTables_.clear();
  for (const auto& row : rows) points_[row.ST_NR].push_back(row);
}
