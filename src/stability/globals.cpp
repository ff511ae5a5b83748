// The stability model: its objects, the adders and setters.
#include "stability/globals.h"

#include "core/keywords.h"
#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "soil/yield_stress.h"

namespace {

// Copies the item into a new owned object. The limit is checked first, so the vector never grows
// past it. With MaxLoads of 10, the eleventh call returns false and leaves the ten entries as they
// are.
template <class T>
bool AddCopy(std::vector<std::unique_ptr<T>>& entries, const T& item, int limit) {
  if (static_cast<int>(entries.size()) >= limit) return false;
  entries.push_back(std::make_unique<T>(item));
  return true;
}

template <class T>
const T* EntryAt(const std::vector<std::unique_ptr<T>>& entries, int index) {
  // Positions are 1-based: index 1 maps to entries[0]. Zero, negative and too-large indexes give
  // nullptr.
  if (index < 1 || index > static_cast<int>(entries.size())) return nullptr;
  return entries[static_cast<std::size_t>(index - 1)].get();
}

}  // namespace

// These objects exist from construction on. FSoilList, FGeometry, FProjectSettings, the slip
// planes, the consolidation and earthquake degrees and FEarthquake start empty.
TSTGlobals::TSTGlobals()
    : FTemporaryLoadDegrees(std::make_unique<TSTDocLayer>()),
      FModel(std::make_unique<TSTModel>()),
      FReferenceLevel(std::make_unique<TSTReferenceLevel>()),
      FExternalWaterLevels(std::make_unique<TSTStochasticWaterList>()),
      FNails(std::make_unique<TSTNailList>()),
      FNailTypeDefaults(std::make_unique<TSTNailType>()),
      FModelFactor(std::make_unique<TSTModelFactor>()),
      FZoneAreas(std::make_unique<TSTZoneAreas>()),
      FSliceData(std::make_unique<TSTSliceData>()),
      FTreeOnSlope(std::make_unique<TSTTreeOnSlope>()),
      FCalculationOptions(std::make_unique<TSTCalculationOptions>()),
      FProbabilisticDefaults(std::make_unique<TSTProbabilisticDefaults>()),
      FBondStressDiagrams(std::make_unique<TDBondStressDiagramList>()),
      FStressCurves(std::make_unique<TDStressCurveList>()),
      FMeasuredYieldStress(std::make_unique<TDYieldStress>()),
      FHorizontalBalance(std::make_unique<TSTHorizontalBalance>()) {
  SectionKeywords();  // the keyword table exists before any section is written
}

// Defined here, where the owned types are complete, so the unique_ptr members can delete them.
TSTGlobals::~TSTGlobals() = default;

bool TSTGlobals::AddLineLoad(const TSTLineLoad& load) {
  // Line loads, uniform loads, geotextiles and forbidden lines share the MaxLoads limit of 10;
  // soil groups have their own limit of 100.
  return AddCopy(lineLoads_, load, MaxLoads);
}
bool TSTGlobals::AddUniformLoad(const TSTUniformLoad& load) {
  return AddCopy(uniformLoads_, load, MaxLoads);
}
bool TSTGlobals::AddGeotextile(const TSTGeoTextile& geotextile) {
  return AddCopy(geotextiles_, geotextile, MaxLoads);
}
bool TSTGlobals::AddForbiddenLine(const TSTForbiddenLine& line) {
  return AddCopy(forbiddenLines_, line, MaxLoads);
}
bool TSTGlobals::AddSoilGroup(const TSTGroup& group) {
  return AddCopy(soilGroups_, group, MaxSoilGroups);
}

const TSTLineLoad* TSTGlobals::LineLoad(int index) const {
  return EntryAt(lineLoads_, index);
}
const TSTUniformLoad* TSTGlobals::UniformLoad(int index) const {
  return EntryAt(uniformLoads_, index);
}
const TSTGeoTextile* TSTGlobals::Geotextile(int index) const {
  return EntryAt(geotextiles_, index);
}
const TSTForbiddenLine* TSTGlobals::ForbiddenLine(int index) const {
  return EntryAt(forbiddenLines_, index);
}

const TSTGroup* TSTGlobals::SoilGroup(int index) const {
  return EntryAt(soilGroups_, index);
}

int TSTGlobals::IndexOfSoilGroup(const TSTGroup* group) const {
  if (group == nullptr) return 0;
  for (std::size_t i = 0; i < soilGroups_.size(); ++i)
    if (soilGroups_[i].get() == group) return static_cast<int>(i) + 1;
  return 0;
}

void TSTGlobals::SetSoilGroupName(int index, const std::string& name) {
  // An index outside 1..count changes nothing and reports nothing.
  if (index >= 1 && index <= SoilGroupCount())
    soilGroups_[static_cast<std::size_t>(index - 1)]->Name = name;
}

void TSTGlobals::SetGeometry(std::unique_ptr<TDGeometry> geometry) {
  FGeometry = std::move(geometry);
  // The move frees the old geometry before the water levels switch to the new one; nothing reads
  // them in between. A null geometry leaves the water levels with none as well.
  FExternalWaterLevels->SetGeometry(FGeometry.get());
}

void TSTGlobals::SetSoilList(std::unique_ptr<TDSoilList> soilList) {
  // A geometry that looked its soils up in the list being freed moves along
  // to the new one instead of keeping a dangling reference.
  if (FGeometry != nullptr && FGeometry->SoilList == FSoilList.get() && FSoilList != nullptr)
    FGeometry->SoilList = soilList.get();
  FSoilList = std::move(soilList);
}

void TSTGlobals::SetProjectSettings(std::unique_ptr<TDProjectSettings> projectSettings) {
  FProjectSettings = std::move(projectSettings);
}

int TSTGlobals::GeometryLayerCount() const {
  return FGeometry != nullptr ? FGeometry->LayerCount() : 0;
}

void TSTGlobals::SetSlipCircle(const TSTSlipCircle& source) {
  // Replaces any slip circle held before, which is freed; the copy is made with the copy
  // constructor.
  FSlipCircle = std::make_unique<TSTSlipCircle>(source);
}
void TSTGlobals::SetSlipLift(const TSTSlipLift& source) {
  FSlipLift = std::make_unique<TSTSlipLift>(source);
}
void TSTGlobals::SetConsolidationDegrees(const TSTConsPerc& source) {
  FConsolidationDegrees = std::make_unique<TSTConsPerc>(source);
}
void TSTGlobals::SetEarthquakeDegrees(const TSTDocLayer& source) {
  FEarthquakeDegrees = std::make_unique<TSTDocLayer>(source);
}
void TSTGlobals::SetZoneAreas(const TSTZoneAreas& source) {
  FZoneAreas = std::make_unique<TSTZoneAreas>(source);
}
