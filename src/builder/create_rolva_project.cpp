// The project builder: the fixed sequence of steps from the input values to a
// written stability input file.
#include "builder/create_rolva_project.h"

#include "builder/automatic_grid.h"
#include "builder/builder_error.h"
#include "builder/design_base_geometry.h"
#include "builder/geometry_fitting.h"
#include "builder/geometry_limits.h"
#include "builder/input_checks.h"
#include "builder/layer_attributes.h"
#include "builder/layer_boundaries.h"
#include "builder/model_save.h"
#include "builder/model_settings.h"
#include "builder/output_checks.h"
#include "builder/output_file.h"
#include "builder/pl_line_limits.h"
#include "builder/pl_lines.h"
#include "builder/profile_layers.h"
#include "builder/regeneration.h"
#include "builder/slip_plane_definitions.h"
#include "builder/soil_collection.h"
#include "builder/surface_cut.h"
#include "builder/zones_and_loads.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_provider.h"
#include "soil/stress_curve.h"
#include "stability/calculation_options.h"
#include "stability/globals.h"
#include "stability/project_settings.h"
#include "stability/version_registration.h"

// The objects that live only inside CreateProject, until step 18 hands the
// geometry and the settings to the model. The model comes last, so that it is
// freed first.
struct TSTDCreateRolvaProject::TWorkingObjects {
  // The input geometry as it was before fitting, for the layer names of a 2D geometry.
  std::unique_ptr<TDGeometry> PreFitGeometry;
  std::unique_ptr<TDStressCurveList> StressCurves;
  std::unique_ptr<TDGeometry> OutputGeometry;
  std::unique_ptr<TDProjectSettings> ProjectSettings;
  std::unique_ptr<TSTDGlobals> Model;
  // The last message of regeneration or the surface cut, "" when all went well.
  std::string GeometryMessage;
  // No file has the soil database's name: the soils are those the list had.
  bool WithoutSoilDatabase = false;
};

TSTDCreateRolvaProject::TSTDCreateRolvaProject()
    : FProfile(std::make_unique<TDGeometry1DBase>()),
      FGeometry(std::make_unique<TDGeometry>()),
      FSoilList(std::make_unique<TDSoilList>()),
      FSoilProvider(std::make_unique<TDSoilProviderDBDelayed>()),
      FCalculationOptions(std::make_unique<TSTCalculationOptions>()) {
  SoilDefinition().AddStabilitySet();
  FSoilList->SetDefinition(&SoilDefinition());
}

TSTDCreateRolvaProject::~TSTDCreateRolvaProject() = default;

void TSTDCreateRolvaProject::CreateProject(TSoilGeometryType geometryKind,
                                           bool /*fitToSurfaceLine*/) {
  Check(FSoilList != nullptr, "A project builder creates one project only");
  TWorkingObjects work;
  FGeometryKind = geometryKind;                                     // 1
  CheckSemiTimeDependent();                                         // 2
  if (FIsDesign) LoadDesignBaseGeometry();                          // 3
  work.PreFitGeometry = std::make_unique<TDGeometry>(*FGeometry);   // 4
  DeleteOldOutputFile();                                            // 5
  CheckInputValues();                                               // 6
  CreateWorkingObjects(work);                                       // 7
  PrepareInputGeometry();                                           // 8
  RegisterFileVersions();                                           // 9
  CollectModelSoils(work);                                          // 10
  FitGeometryToSurfaceLine(work);                                   // 11
  AddSurfacePoints(work);                                           // 12
  BuildLayers(work);                                                // 13
  work.OutputGeometry->SoilList = FSoilList.get();                  // 14
  CutWithSurface(work);                                             // 15
  CreatePLLines(work);                                              // 16
  AdjustSoils(*FSoilList, FIsDrySituation);                         // 17
  AttachToModel(work);                                              // 18
  ApplySettings(work);                                              // 19 to 21
  if (FCalculationModel == TCalculationModel::HorizontalBalance) {  // 22
    CopyHorizontalBalanceArea(work);
  } else {
    CreateSlipPlaneDefinitions(work);
    AddTrafficLoad(work);
  }
  AddZonesAndForbiddenLines(work);  // 23
  SnapPLLinesToLimits(work);        // 24
  Save(work);                       // 25
}  // 26: the working objects go with `work`, on success and on failure alike

void TSTDCreateRolvaProject::CheckSemiTimeDependent() const {
  if (FGeometryKind == TSoilGeometryType::SoilGeometry1D &&
      FIntrusionVerticalWaterPressure == TIntrusionVerticalWaterPressure::SemiTimeDependent)
    throw ECreateRolvaProject(
        "Semi time dependent PL line creation not possible with 1D soilprofile");
}

void TSTDCreateRolvaProject::DeleteOldOutputFile() const {
  DeleteExistingOutputFile(FRolvaFileName, {FDocumentFileName, FSoilDBName, FGeometryFileName,
                                            FDesign.PreviousGeometry2DFilename});
}

void TSTDCreateRolvaProject::CheckInputValues() const {
  TInputCheckData data;
  data.PLLineAssignment = FPLLineAssignment;
  data.ExternalPLLines = &FExternalPLLines;
  data.SurfaceLine = &FSurfaceLine;
  CheckInput(data);
}

void TSTDCreateRolvaProject::CreateWorkingObjects(TWorkingObjects& work) const {
  work.StressCurves = std::make_unique<TDStressCurveList>();
  work.OutputGeometry = std::make_unique<TDGeometry>();
  work.ProjectSettings = std::make_unique<TDProjectSettings>();
  work.Model = std::make_unique<TSTDGlobals>();
}

// The input geometry's PL lines are replaced by those of the document; the
// curves only they used go with them.
void TSTDCreateRolvaProject::PrepareInputGeometry() {
  if (FGeometry->BoundaryCount() < 1) return;
  SaveLayerPLCodes();
  FGeometry->DeleteAllPLLines();
  for (int i = FGeometry->CurveCount(); i >= 1; --i)
    if (!FGeometry->CurveOnBoundary(FGeometry->CurveAtIndex(i))) FGeometry->DeleteCurveAt(i);
}

void TSTDCreateRolvaProject::CollectModelSoils(TWorkingObjects& work) {
  std::vector<std::string> names = FGeometryKind == TSoilGeometryType::SoilGeometry1D
                                       ? ProfileSoilNames(*FProfile, FDikeMaterial)
                                       : GeometrySoilNames(*FGeometry, FDikeMaterial);
  work.WithoutSoilDatabase =
      !CollectSoils(FSoilDBName, names, *FSoilProvider, *FSoilList, *work.StressCurves);
}

void TSTDCreateRolvaProject::FitGeometryToSurfaceLine(TWorkingObjects& work) {
  OpenGeometryLimits(*work.OutputGeometry);
  if (FGeometryKind == TSoilGeometryType::SoilGeometry2D) FitInputGeometry(work);
  SetLimitsToSurfaceLine(*work.OutputGeometry, FSurfaceLine);
}

void TSTDCreateRolvaProject::AddSurfacePoints(TWorkingObjects& work) const {
  for (const TSurfacePoint& p : FSurfaceLine) work.OutputGeometry->AddPoint(p.X, p.Y, 0.0);
}

void TSTDCreateRolvaProject::BuildLayers(TWorkingObjects& work) {
  if (FGeometryKind == TSoilGeometryType::SoilGeometry1D)
    BuildLayersFromProfile(work);
  else
    BuildLayersFrom2DGeometry(work);
}

// Regeneration reports trouble as text; the geometry is checked as a whole
// after the cut, where the text is shown if the result is unusable.
void TSTDCreateRolvaProject::BuildLayersFromProfile(TWorkingObjects& work) {
  TDGeometry& geometry = *work.OutputGeometry;
  work.GeometryMessage = AddProfileInterfaces(geometry, *FProfile);
  std::string message = RegenerateGeometry(geometry, true);
  if (!message.empty()) work.GeometryMessage = message;
  AssignProfileSoils(geometry, *FProfile);
  AssignSoilBelowProfile(geometry, *FProfile);
}

void TSTDCreateRolvaProject::CutWithSurface(TWorkingObjects& work) {
  std::string message = CutWithSurfaceLine(*work.OutputGeometry, FSurfaceLine, FDikeMaterial);
  if (!message.empty()) work.GeometryMessage = message;
  if (work.WithoutSoilDatabase) CheckSoilsWithoutDatabase(*work.OutputGeometry, FSoilDBName);
  CheckOutputGeometry(*work.OutputGeometry, FSurfaceLine, work.GeometryMessage, LayerSource());
}

TLayerSource TSTDCreateRolvaProject::LayerSource() const {
  if (FIsDesign) return TLayerSource::DesignBase;
  return FGeometryKind == TSoilGeometryType::SoilGeometry1D ? TLayerSource::SoilProfile
                                                            : TLayerSource::GeometryFile;
}

// The model takes over the soil list (the builder serves one project only),
// the geometry, which keeps looking its soils up in that list, and the
// settings; it gets a copy of every stress curve.
void TSTDCreateRolvaProject::AttachToModel(TWorkingObjects& work) {
  TSTGlobals& model = *work.Model;
  model.SetSoilList(std::move(FSoilList));
  model.FStressCurves->AppendCopies(*work.StressCurves);
  model.SetGeometry(std::move(work.OutputGeometry));
  model.SetProjectSettings(std::move(work.ProjectSettings));
}

void TSTDCreateRolvaProject::ApplySettings(TWorkingObjects& work) const {
  TSTGlobals& model = *work.Model;
  ApplyModelSettings(*model.FModel,
                     {FCalculationModel, FShearStrength, FProbabilistic, FZonesType});
  ApplyCalculationOptions(*model.FCalculationOptions, *FCalculationOptions,
                          FIsUseOriginalCalculationOptions, FSearchMethod);
  ApplySearchSettings(model, FMinimalCircleDepth, FGridPosition);
}

void TSTDCreateRolvaProject::Save(TWorkingObjects& work) const {
  SaveModel(*work.Model, FRolvaFileName, FWriteModelFile);
}

// ---------------------------------------------------------------------------
// Steps that other parts of the converter fill in.

// The base is read before the input geometry goes, so that a base that
// cannot be read leaves the builder with the geometry it had.
void TSTDCreateRolvaProject::LoadDesignBaseGeometry() {
  std::unique_ptr<TDGeometry> base = ReadDesignBaseGeometry(FDesign.PreviousGeometry2DFilename);
  FGeometry = std::move(base);
  FGeometryKind = TSoilGeometryType::SoilGeometry2D;
  FDikeMaterial = FDesign.EmbankmentMaterialName;
}
void TSTDCreateRolvaProject::SaveLayerPLCodes() {
  SaveInputPLLines(*this);
}
void TSTDCreateRolvaProject::FitInputGeometry(TWorkingObjects&) {
  FitGeometry(*FGeometry, FSurfaceLine.front().X, FSurfaceLine.back().X);
}

// The layers come from the fitted boundaries; their names and PL lines from
// the geometry as it was given, which still reaches as far as it did. Where
// the stretched geometry rises above the given one beyond its width (its top
// ended in a step), the layer there is dike body, as above the geometry
// within its width.
void TSTDCreateRolvaProject::BuildLayersFrom2DGeometry(TWorkingObjects& work) {
  TDGeometry& geometry = *work.OutputGeometry;
  CopyLayerBoundaries(*FGeometry, geometry);
  work.GeometryMessage = RegenerateGeometry(geometry, false);
  TransferLayerAttributes(geometry, *work.PreFitGeometry, FDikeMaterial);
}
void TSTDCreateRolvaProject::CreatePLLines(TWorkingObjects& work) {
  CreateAndAssignPLLines(*this, *work.OutputGeometry);
}

void TSTDCreateRolvaProject::CopyHorizontalBalanceArea(TWorkingObjects& work) {
  SetHorizontalBalance(*this, *work.Model);
}

void TSTDCreateRolvaProject::CreateSlipPlaneDefinitions(TWorkingObjects& work) {
  ::CreateSlipPlaneDefinitions(*this, *work.Model);
}

void TSTDCreateRolvaProject::AddTrafficLoad(TWorkingObjects& work) {
  ::AddTrafficLoad(*this, *work.Model);
}

void TSTDCreateRolvaProject::AddZonesAndForbiddenLines(TWorkingObjects& work) {
  FillZoneAreas(*this, *work.Model);
  SetForbiddenZone(*this, *work.Model);
  AddSheetPiling(*this, *work.Model);
}

void TSTDCreateRolvaProject::SnapPLLinesToLimits(TWorkingObjects& work) {
  if (work.Model->FGeometry != nullptr) SnapPLLineEndsToLimits(*work.Model->FGeometry);
}
