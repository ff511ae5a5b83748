#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builder/model_save.h"
#include "input/brevo_rolva_types.h"

enum class TLayerSource;
class TDGeometry;
class TDGeometry1DBase;
class TDSoilList;
class TDSoilProviderDBDelayed;
class TDStressCurveList;
class TSTCalculationOptions;
class TSTGlobals;
class TDProjectSettings;

// Turns the values of one input document into a complete stability model and
// writes it as a stability input file. The conversion container fills the
// fields and calls CreateProject once; a builder serves one CreateProject only
// (it hands its soil list to the model it writes).
class TSTDCreateRolvaProject {
 public:
  // The document gives PL line numbers per layer with this value for "none".
  static constexpr int NoPLLine = 99;

  TSTDCreateRolvaProject();
  ~TSTDCreateRolvaProject();
  TSTDCreateRolvaProject(const TSTDCreateRolvaProject&) = delete;
  TSTDCreateRolvaProject& operator=(const TSTDCreateRolvaProject&) = delete;

  // Builds the model and writes it to FRolvaFileName. The container always
  // asks for fitting to the surface line. Raises ECreateRolvaProject or lets
  // the errors of the steps pass; the output file is then absent.
  void CreateProject(TSoilGeometryType geometryKind, bool fitToSurfaceLine);

  // Work tables of the PL line assignment, one entry per 2D layer.
  std::vector<int> FLayerTopWorkCodes;
  std::vector<int> FLayerBottomWorkCodes;
  std::vector<bool> FFirstPenetrationLayer;
  std::vector<bool> FLastPenetrationLayer;
  TSoilGeometryType FGeometryKind = TSoilGeometryType::SoilGeometry1D;
  // The 1D soil profile; the document fills it.
  std::unique_ptr<TDGeometry1DBase> FProfile;
  // The input 2D geometry, or the design base geometry.
  std::unique_ptr<TDGeometry> FGeometry;
  TExternalPLLines FExternalPLLines;
  TSurfacePoints FSurfaceLine;
  std::string FSoilDBName;
  // Soils used by the model; handed to the model when it is written.
  std::unique_ptr<TDSoilList> FSoilList;
  std::string FRolvaFileName;
  std::unique_ptr<TDSoilProviderDBDelayed> FSoilProvider;
  TCalculationModel FCalculationModel = TCalculationModel::Bishop;
  TShearStrength FShearStrength = TShearStrength::CPhi;
  bool FProbabilistic = false;
  TSearchMethod FSearchMethod = TSearchMethod::Grid;
  TZoneAreas FZoneAreas;
  THorizontalBalanceArea FHorizontalBalanceArea;
  TSlipCircleDefinition FSlipCircleDefinition;
  TTrafficLoad FTrafficLoad;
  TGridPosition FGridPosition = TGridPosition::Right;
  double FMinimalCircleDepth = 0.0;
  std::string FDikeMaterial;
  // Layer indices of the PL lines 2, 3 and 4; -1 for none.
  int FPL2Layer = -1;
  int FPL3Layer = -1;
  int FPL4Layer = -1;
  TSheetPiling FSheetPiling;
  std::vector<bool> FPLLineHasPoints;
  TZonesType FZonesType = TZonesType::NoZones;
  TForbiddenZone FForbiddenZone;
  bool FIsUseOriginalPLLineAssignments = false;
  bool FIsUseOriginalCalculationOptions = false;
  bool FIsDrySituation = false;
  // Default options, or those of a stability input file given as 2D geometry.
  std::unique_ptr<TSTCalculationOptions> FCalculationOptions;
  // PL line at top and bottom of every boundary of the input 2D geometry.
  std::vector<std::pair<int, int>> FSavedLayerPLCodes;
  // The PL lines of the input 2D geometry (points from left to right) and the
  // number of its phreatic line, carried over for OriginalPLLines.
  std::vector<TSurfacePoints> FSavedPLLines;
  int FSavedPhreaticLine = 0;
  TPLLineAssignment FPLLineAssignment = TPLLineAssignment::ExpertKnowledge;
  bool FIsDesign = false;
  TDesign FDesign;
  TCharacteristicPoints FCharacteristicPoints{};
  TIntrusionVerticalWaterPressure FIntrusionVerticalWaterPressure =
      TIntrusionVerticalWaterPressure::Standard;
  double FPenetrationLength = 0.0;
  // The input document's own file, when known; never overwritten by the output.
  std::string FDocumentFileName;
  // The 2D geometry file the container read, when there is one; never
  // overwritten by the output.
  std::string FGeometryFileName;
  // Puts the model's file text on disk (with its picture beside it, say);
  // unassigned, the text is written as the whole file. What it raises fails
  // the conversion.
  TModelFileWriter FWriteModelFile;

 private:
  struct TWorkingObjects;

  void CheckSemiTimeDependent() const;
  void DeleteOldOutputFile() const;
  void CheckInputValues() const;
  void CreateWorkingObjects(TWorkingObjects& work) const;
  void PrepareInputGeometry();
  void CollectModelSoils(TWorkingObjects& work);
  void FitGeometryToSurfaceLine(TWorkingObjects& work);
  void AddSurfacePoints(TWorkingObjects& work) const;
  void BuildLayers(TWorkingObjects& work);
  void BuildLayersFromProfile(TWorkingObjects& work);
  void CutWithSurface(TWorkingObjects& work);
  // What the layers are built from, as the output check names it.
  TLayerSource LayerSource() const;
  void AttachToModel(TWorkingObjects& work);
  void ApplySettings(TWorkingObjects& work) const;
  void Save(TWorkingObjects& work) const;

  // Steps that other parts of the converter fill in.
  // Loads the design base geometry in place of the input geometry, takes the
  // geometry kind 2D and the embankment material as dike material
  // (builder/design_base_geometry).
  void LoadDesignBaseGeometry();
  // Keeps the PL codes and PL lines of the input geometry (builder/pl_lines).
  void SaveLayerPLCodes();
  // Cuts or extends the input 2D geometry to the surface line (builder/geometry_fitting).
  void FitInputGeometry(TWorkingObjects& work);
  // Copies, regenerates and names the layers of a 2D geometry (builder/layer_boundaries).
  void BuildLayersFrom2DGeometry(TWorkingObjects& work);
  // Creates the PL lines and assigns them to the layers (builder/pl_lines).
  void CreatePLLines(TWorkingObjects& work);
  // Copies the horizontal balance area into the model.
  void CopyHorizontalBalanceArea(TWorkingObjects& work);
  // Derives the slip plane search definitions.
  void CreateSlipPlaneDefinitions(TWorkingObjects& work);
  // Adds the traffic load.
  void AddTrafficLoad(TWorkingObjects& work);
  // Zone areas, forbidden zone and sheet piling.
  void AddZonesAndForbiddenLines(TWorkingObjects& work);
  // Snaps the PL lines to the geometry's limits (builder/pl_line_limits).
  void SnapPLLinesToLimits(TWorkingObjects& work);
};
