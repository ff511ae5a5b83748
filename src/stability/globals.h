#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file_version.h"
#include "platform/text_file.h"
#include "stability/assessment.h"
#include "stability/assessment_parameters.h"
#include "stability/calculation_options.h"
#include "stability/external_water_levels.h"
#include "stability/loads.h"
#include "stability/model.h"
#include "stability/nails.h"
#include "stability/project_settings.h"
#include "stability/reference_level.h"
#include "stability/reinforcements.h"
#include "stability/slip_definitions.h"
#include "stability/soil_group.h"
#include "stability/tree_on_slope.h"

class TDGeometry;
class TDSoilList;
class TDStressCurveList;
class TDBondStressDiagramList;
class TDYieldStress;

// The format versions handed to the objects that write themselves; they equal
// the versions announced in the version block.
constexpr int kSoilCollectionFileVersion = 1008;
constexpr int kStressCurveFileVersion = 1000;
constexpr int kYieldStressFileVersion = 1001;
constexpr int kStabilityFileVersion = 1009;

// The stability model: everything a stability input file carries. It owns its
// stability objects and keeps copies of what it is given through its setters
// and adders; the geometry, soil list, project settings and library globals
// are references owned elsewhere.
class TSTGlobals {
 public:
  static constexpr int MaxLoads = 10;
  static constexpr int MaxSoilGroups = 100;

  TSTGlobals();
  virtual ~TSTGlobals();
  TSTGlobals(const TSTGlobals&) = delete;
  TSTGlobals& operator=(const TSTGlobals&) = delete;

  // Versions of the file read last; -1 for an entry the file lacks.
  TDFileVersion FFileVersion;
  int FGeometryVersion = 0;
  int FYieldStressVersion = 0;
  int FSoilVersion = 0;
  int FBondStressVersion = 0;
  int FModelVersion = 0;
  int FStressCurveVersion = 0;

  bool FIsUseWaterNet = false;
  bool FIsNegativePressuresZero = false;
  bool FIsCapillaryConsolidation = false;
  bool FIsCapillaryTemporaryLoads = false;
  bool FIsEndSectionFrictionUsed = false;
  double FEndSectionHalfLength = 0.0;
  std::string FFluxaNetFileName;
  double FUnitWeightWater = 9.81;

  std::unique_ptr<TSTDocLayer> FTemporaryLoadDegrees;
  std::unique_ptr<TSTModel> FModel;
  std::unique_ptr<TSTReferenceLevel> FReferenceLevel;
  std::unique_ptr<TSTConsPerc> FConsolidationDegrees;  // created on first write
  std::unique_ptr<TSTSlipCircle> FSlipCircle;          // created on first write
  std::unique_ptr<TSTSlipLift> FSlipLift;              // created on first write
  std::unique_ptr<TSTSlipSpencer> FSlipSpencer1;
  std::unique_ptr<TSTSlipSpencer> FSlipSpencer2;
  int FSpencerSlipInterval = 2;
  std::unique_ptr<TSTStochasticWaterList> FExternalWaterLevels;
  std::unique_ptr<TSTNailList> FNails;
  std::unique_ptr<TSTNailType> FNailTypeDefaults;
  std::unique_ptr<TSTDocLayer> FEarthquakeDegrees;  // created on first write
  std::unique_ptr<TSTEarthquake> FEarthquake;       // created on first write
  std::unique_ptr<TSTModelFactor> FModelFactor;
  std::unique_ptr<TSTZoneAreas> FZoneAreas;
  std::unique_ptr<TSTSliceData> FSliceData;

  // References, not owned.
  TDGeometry* FGeometry = nullptr;
  TDSoilList* FSoilList = nullptr;
  TDProjectSettings* FProjectSettings = nullptr;
  TDGlobals* FKerrowGlobals = nullptr;

  // Side of the slip plane search grid (true = right); used by the builder only.
  bool FIsGridPositionRight = true;
  bool FIsMaxXEntryUsed = false;
  double FXEntryMax = 0.0;
  bool FIsMinXEntryUsed = false;
  double FXEntryMin = 0.0;
  double FMinimalSlipPlaneLength = 0.0;
  double FMinimalCircleDepth = 0.0;
  double FZonePenalty = 0.0;
  std::unique_ptr<TSTTreeOnSlope> FTreeOnSlope;
  double FStartValueSafetyFactor = 1.0;
  std::unique_ptr<TSTCalculationOptions> FCalculationOptions;
  std::unique_ptr<TSTProbabilisticDefaults> FProbabilisticDefaults;
  std::unique_ptr<TDBondStressDiagramList> FBondStressDiagrams;
  std::unique_ptr<TDStressCurveList> FStressCurves;
  std::unique_ptr<TDYieldStress> FMeasuredYieldStress;
  std::unique_ptr<TSTHorizontalBalance> FHorizontalBalance;
  double FPartialFactorUnitWeight = 1.0;

  // Called by the reader of a stability input file with a notice, or when a
  // section cannot be read; unassigned by default.
  using TSTReadEvent = std::function<void(TSTGlobals& sender, const std::string& message)>;
  TSTReadEvent OnReadMessage;
  TSTReadEvent OnReadError;

  // The adders keep a copy; false (nothing changed) when the array is full.
  bool AddLineLoad(const TSTLineLoad& load);
  bool AddUniformLoad(const TSTUniformLoad& load);
  bool AddGeotextile(const TSTGeoTextile& geotextile);
  bool AddForbiddenLine(const TSTForbiddenLine& line);
  bool AddSoilGroup(const TSTGroup& group);

  int LineLoadCount() const { return static_cast<int>(lineLoads_.size()); }
  int UniformLoadCount() const { return static_cast<int>(uniformLoads_.size()); }
  int GeotextileCount() const { return static_cast<int>(geotextiles_.size()); }
  int ForbiddenLineCount() const { return static_cast<int>(forbiddenLines_.size()); }
  int SoilGroupCount() const { return static_cast<int>(soilGroups_.size()); }
  // The entries at 1..count; none outside.
  const TSTLineLoad* LineLoad(int index) const;
  const TSTUniformLoad* UniformLoad(int index) const;
  const TSTGeoTextile* Geotextile(int index) const;
  const TSTForbiddenLine* ForbiddenLine(int index) const;
  const TSTGroup* SoilGroup(int index) const;
  // The 1-based position of that very object among the soil groups; 0 for
  // none or not found.
  virtual int IndexOfSoilGroup(const TSTGroup* group) const;

  // The setters keep a copy of the source; the caller keeps the source.
  void SetSlipCircle(const TSTSlipCircle& source);
  void SetSlipLift(const TSTSlipLift& source);
  void SetConsolidationDegrees(const TSTConsPerc& source);
  void SetEarthquakeDegrees(const TSTDocLayer& source);
  void SetZoneAreas(const TSTZoneAreas& source);

  // Stores the reference; the external water levels follow its layers.
  void SetGeometry(TDGeometry* geometry);

  // For a model that frees what it refers to (a reading model): the model
  // takes the objects over and refers to them.
  void TakeOverReferences(std::unique_ptr<TDGeometry> geometry,
                          std::unique_ptr<TDSoilList> soilList,
                          std::unique_ptr<TDProjectSettings> projectSettings,
                          std::unique_ptr<TDGlobals> kerrowGlobals);
  // Frees the model together with the objects it took over.
  static void Release(std::unique_ptr<TSTGlobals> model);

  // Writes the whole stability input file to FKerrowGlobals->FileName. False
  // when the model has no geometry or a section failed; no file is left
  // behind then.
  bool SaveInputFile(const std::string& programName, const std::string& programVersion,
                     const std::string& company);
  // Everything between the header block and the end marker; the chained result.
  bool WriteSections(TTextFile& f);

  // Section writers; each returns its success.
  bool WriteRunIdentificationTitles(TTextFile& f);
  bool WriteFluxaNet(TTextFile& f);
  bool WriteForbiddenLines(TTextFile& f);
  bool WriteUnitWeightWater(TTextFile& f);
  bool WriteDegreeOfConsolidation(TTextFile& f);
  bool WriteDegreeTemporaryLoads(TTextFile& f);
  bool WriteDegreeEarthquake(TTextFile& f);
  bool WriteCircles(TTextFile& f);
  bool WriteSpencerSlipData(TTextFile& f, const TSTSlipSpencer* plane);
  bool WriteSpencerSlipInterval(TTextFile& f);
  bool WriteMinimalSlipPlaneLength(TTextFile& f);
  bool WriteZonePenalty(TTextFile& f);
  bool WritePartialFactorUnitWeight(TTextFile& f);
  bool WriteLineLoads(TTextFile& f);
  bool WriteUniformLoads(TTextFile& f);
  bool WriteEarthquake(TTextFile& f);
  bool WriteSoilGroups(TTextFile& f);
  bool WriteGeotextiles(TTextFile& f);
  bool WriteMinimalRequiredCircleDepth(TTextFile& f);
  bool WriteSlipCircleSelection(TTextFile& f);
  bool WriteStartValueSafetyFactor(TTextFile& f);
  bool WriteReferenceLevel(TTextFile& f);
  bool WriteLiftSlipData(TTextFile& f);
  bool WriteExternalWaterLevels(TTextFile& f);
  bool WriteModelFactor(TTextFile& f);
  bool WriteEndSection(TTextFile& f);
  bool WriteZonePlotData(TTextFile& f);
  bool WriteRequestedSlices(TTextFile& f, const std::string& keyword, int slices);

 private:
  // The layer count of the geometry, 0 without one.
  int GeometryLayerCount() const;
  void WriteDegreeLine(TTextFile& f, const TSTDocLayer& degrees);
  void WriteHeader(TTextFile& f, const std::string& fileName, const std::string& programName,
                   const std::string& programVersion, const std::string& company) const;
  // Writes the file beside its target and moves it into place when complete.
  bool WriteFile(const std::string& fileName, const std::string& programName,
                 const std::string& programVersion, const std::string& company);

  std::vector<std::unique_ptr<TSTLineLoad>> lineLoads_;
  std::vector<std::unique_ptr<TSTUniformLoad>> uniformLoads_;
  std::vector<std::unique_ptr<TSTGeoTextile>> geotextiles_;
  std::vector<std::unique_ptr<TSTForbiddenLine>> forbiddenLines_;
  std::vector<std::unique_ptr<TSTGroup>> soilGroups_;
  // Taken over by TakeOverReferences; freed with the model.
  std::unique_ptr<TDGeometry> ownedGeometry_;
  std::unique_ptr<TDSoilList> ownedSoilList_;
  std::unique_ptr<TDProjectSettings> ownedProjectSettings_;
  std::unique_ptr<TDGlobals> ownedKerrowGlobals_;
};
