#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/file_version.h"
#include "platform/text_file.h"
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
class TSTInputFileReader;

// The PL lines at the top and bottom of each layer of the geometry, from
// layer 1 upward, as a model read from a file had them.
struct TSTLiftPLLines {
  std::vector<TSTPLLine> Layers;
};

// The stability model: everything a stability input file carries. The model
// owns everything attached to it: its stability objects, copies of what its
// setters and adders are given, and the geometry, soil list, project settings
// and library globals handed over through SetGeometry, SetSoilList,
// SetProjectSettings and SetKerrowGlobals. Members are declared in dependency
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

  // Versions of the file read last; -1 for an entry the file lacks.
  TDFileVersion FFileVersion;
  int FGeometryVersion = 0;
  int FYieldStressVersion = 0;
  int FSoilVersion = 0;
  int FBondStressVersion = 0;
  int FModelVersion = 0;
  int FStressCurveVersion = 0;

  // Attached through the setters below and owned; none until attached. The
  // geometry's SoilList, when set, points at FSoilList (not owned there), so
  // the soil list is declared first and freed last.
  std::unique_ptr<TDSoilList> FSoilList;
  std::unique_ptr<TDGeometry> FGeometry;
  std::unique_ptr<TDProjectSettings> FProjectSettings;
  std::unique_ptr<TDGlobals> FKerrowGlobals;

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
  std::unique_ptr<TSTLiftPLLines> FLiftPLLines;  // made by the reader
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
  // The yield stress of every measured point, rebuilt from
  // FMeasuredYieldStress when a file is read.
  std::vector<TYieldStressPoint> FYieldStresses;

  // Called by the reader of a stability input file with a notice, or when a
  // section cannot be read; unassigned by default.
  using TSTReadEvent = std::function<void(TSTGlobals& sender, const std::string& message)>;
  TSTReadEvent OnReadMessage;
  TSTReadEvent OnReadError;
  // The sections the last ReadInputFile could not read completely, in file
  // order, with the reason. Reading goes on past a damaged section; a caller
  // that needs some section whole looks here, with or without the events.
  struct TSectionReadError {
    std::string Keyword;
    std::string Reason;
  };
  std::vector<TSectionReadError> FSectionReadErrors;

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

  // Each takes the object over and frees the one attached before (nullptr
  // only frees it). SetGeometry also hands the geometry to the external water
  // levels, whose entries follow its layers; assigning FGeometry directly
  // would leave them on the old one. The geometry's SoilList is the caller's
  // to set, to FSoilList; replacing the soil list moves that reference along.
  void SetGeometry(std::unique_ptr<TDGeometry> geometry);
  void SetSoilList(std::unique_ptr<TDSoilList> soilList);
  void SetProjectSettings(std::unique_ptr<TDProjectSettings> projectSettings);
  void SetKerrowGlobals(std::unique_ptr<TDGlobals> kerrowGlobals);

  // Reads the stability input file FKerrowGlobals->FileName into the model,
  // which holds a geometry and a soil list already. Sections the file has
  // replace what the model held; a section that cannot be read is reported
  // through OnReadError and skipped. EFileVersionError for a damaged version
  // block; EInOutError when the file cannot be read.
  void ReadInputFile();
  // Reads the section whose trimmed keyword line (any letter case) was just
  // read from f; other lines are ignored. False only when a section that
  // ends the reading failed.
  bool ReadSection(TTextFile& f, const std::string& line);

  // Writes the whole stability input file to FKerrowGlobals->FileName. False
  // when the model has no geometry or a section failed; no file is left
  // behind then.
  bool SaveInputFile(const std::string& programName, const std::string& programVersion,
                     const std::string& company) const;
  // The whole stability input file SaveInputFile writes, as text; false under
  // the same conditions.
  bool InputFileText(std::string& text, const std::string& programName,
                     const std::string& programVersion, const std::string& company) const;
  // Everything between the header block and the end marker; the chained result.
  bool WriteSections(TTextFile& f) const;

  // Section writers; each returns its success.
  bool WriteRunIdentificationTitles(TTextFile& f) const;
  bool WriteFluxaNet(TTextFile& f) const;
  bool WriteForbiddenLines(TTextFile& f) const;
  bool WriteUnitWeightWater(TTextFile& f) const;
  bool WriteDegreeOfConsolidation(TTextFile& f) const;
  bool WriteDegreeTemporaryLoads(TTextFile& f) const;
  bool WriteDegreeEarthquake(TTextFile& f) const;
  bool WriteCircles(TTextFile& f) const;
  bool WriteSpencerSlipData(TTextFile& f, const TSTSlipSpencer* plane) const;
  bool WriteSpencerSlipInterval(TTextFile& f) const;
  bool WriteMinimalSlipPlaneLength(TTextFile& f) const;
  bool WriteZonePenalty(TTextFile& f) const;
  bool WritePartialFactorUnitWeight(TTextFile& f) const;
  bool WriteLineLoads(TTextFile& f) const;
  bool WriteUniformLoads(TTextFile& f) const;
  bool WriteEarthquake(TTextFile& f) const;
  bool WriteSoilGroups(TTextFile& f) const;
  bool WriteGeotextiles(TTextFile& f) const;
  bool WriteMinimalRequiredCircleDepth(TTextFile& f) const;
  bool WriteSlipCircleSelection(TTextFile& f) const;
  bool WriteStartValueSafetyFactor(TTextFile& f) const;
  bool WriteReferenceLevel(TTextFile& f) const;
  bool WriteLiftSlipData(TTextFile& f) const;
  bool WriteExternalWaterLevels(TTextFile& f) const;
  bool WriteModelFactor(TTextFile& f) const;
  bool WriteEndSection(TTextFile& f) const;
  bool WriteZonePlotData(TTextFile& f) const;
  bool WriteRequestedSlices(TTextFile& f, const std::string& keyword, int slices) const;

 private:
  friend class TSTInputFileReader;

  // The layer count of the geometry, 0 without one.
  int GeometryLayerCount() const;
  void WriteDegreeLine(TTextFile& f, const TSTDocLayer& degrees) const;
  void WriteHeader(TTextFile& f, const std::string& fileName, const std::string& programName,
                   const std::string& programVersion, const std::string& company) const;

  std::vector<std::unique_ptr<TSTLineLoad>> lineLoads_;
  std::vector<std::unique_ptr<TSTUniformLoad>> uniformLoads_;
  std::vector<std::unique_ptr<TSTGeoTextile>> geotextiles_;
  std::vector<std::unique_ptr<TSTForbiddenLine>> forbiddenLines_;
  std::vector<std::unique_ptr<TSTGroup>> soilGroups_;
  // The layer count of the degree of consolidation section just read, which
  // the degree sections after it follow; -1 before one is read.
  int readLayerCount_ = -1;
};
