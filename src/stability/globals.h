#pragma once

#include <memory>
#include <string>
#include <vector>

#include "soil/yield_stress.h"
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

// The stability model: everything a stability input file carries, and
// nothing about reading or writing one (input_file_reader.h,
// input_file_writer.h). The model owns everything attached to it: its
// stability objects, copies of what its setters and adders are given, and the
// geometry, soil list and project settings handed over through SetGeometry,
// SetSoilList and SetProjectSettings. Members are declared in dependency
// order: what others refer to comes first and is freed last.
class TSTGlobals {
 public:
  // The format version of the stability data, announced in the version
  // block and handed to the stability objects that write themselves.
  static constexpr int FileVersion = 1009;
  static constexpr int MaxLoads = 10;
  static constexpr int MaxSoilGroups = 100;

  TSTGlobals();
  virtual ~TSTGlobals();
  TSTGlobals(const TSTGlobals&) = delete;
  TSTGlobals& operator=(const TSTGlobals&) = delete;

  // Attached through the setters below and owned; none until attached. The
  // geometry's SoilList, when set, points at FSoilList (not owned there), so
  // the soil list is declared first and freed last.
  std::unique_ptr<TDSoilList> FSoilList;
  std::unique_ptr<TDGeometry> FGeometry;
  std::unique_ptr<TDProjectSettings> FProjectSettings;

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
  // Owns its curves: callers add copies (AppendCopies, or AddOrCreate with a
  // curve of their own making).
  std::unique_ptr<TDStressCurveList> FStressCurves;
  std::unique_ptr<TDYieldStress> FMeasuredYieldStress;
  std::unique_ptr<TSTHorizontalBalance> FHorizontalBalance;
  double FPartialFactorUnitWeight = 1.0;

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
  // Renames the soil group at 1..count; nothing outside.
  void SetSoilGroupName(int index, const std::string& name);

  // The setters keep a copy of the source; the caller keeps the source.
  void SetSlipCircle(const TSTSlipCircle& source);
  void SetSlipLift(const TSTSlipLift& source);
  void SetConsolidationDegrees(const TSTConsPerc& source);
  void SetEarthquakeDegrees(const TSTDocLayer& source);
  void SetZoneAreas(const TSTZoneAreas& source);

  // Each takes the object over and frees the one attached before (nullptr
  // only frees it). SetGeometry also hands the geometry to the external water
  // levels, whose entries follow its layers; assigning FGeometry directly
  // would leave them on the old one. The geometry's SoilList is the caller's
  // to set, to FSoilList; replacing the soil list moves that reference along.
  void SetGeometry(std::unique_ptr<TDGeometry> geometry);
  void SetSoilList(std::unique_ptr<TDSoilList> soilList);
  void SetProjectSettings(std::unique_ptr<TDProjectSettings> projectSettings);

  // The layer count of the geometry, 0 without one.
  int GeometryLayerCount() const;

 private:
  std::vector<std::unique_ptr<TSTLineLoad>> lineLoads_;
  std::vector<std::unique_ptr<TSTUniformLoad>> uniformLoads_;
  std::vector<std::unique_ptr<TSTGeoTextile>> geotextiles_;
  std::vector<std::unique_ptr<TSTForbiddenLine>> forbiddenLines_;
  std::vector<std::unique_ptr<TSTGroup>> soilGroups_;
};
