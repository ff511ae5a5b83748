// The project builder: the fixed sequence of steps from the input values to a
// written stability input file.
#include "builder/create_rolva_project.h"

#include "builder/automatic_grid.h"
#include "builder/builder_error.h"
#include "builder/design_base_geometry.h"
#include "builder/geometry_fitting.h"
#include "builder/geometry_limits.h"
#include "builder/input_checks.h"
#include "builder/layer_boundaries.h"
#include "builder/layering_notice.h"
#include "builder/model_save.h"
#include "builder/model_settings.h"
#include "builder/output_checks.h"
#include "builder/output_file.h"
#include "builder/pl_line_limits.h"
#include "builder/pl_lines.h"
#include "builder/profile_layers.h"
#include "builder/slip_plane_definitions.h"
#include "builder/soil_collection.h"
#include "builder/surface_cut.h"
#include "builder/zones_and_loads.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "regeneration/layer_attributes.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_provider.h"
#include "soil/stress_curve.h"
#include "stability/calculation_options.h"
#include "stability/globals.h"
#include "stability/project_settings.h"

namespace {

// The objects that live only inside CreateProject, until step 18 hands the
// geometry, the soils and the settings to the model. The model comes last, so
// that it is freed first.
struct TWorkingObjects {
  // Soils used by the model; handed to the model when it is written.
  std::unique_ptr<TDSoilList> SoilList;
  std::unique_ptr<TDSoilProviderDBDelayed> SoilProvider;
  // The input 2D geometry, or the design base geometry; empty for a profile.
  std::unique_ptr<TDGeometry> InputGeometry;
  // The input geometry as it was before fitting, for the layer names of a 2D geometry.
  std::unique_ptr<TDGeometry> PreFitGeometry;
  // What the input geometry said about PL lines before they were taken out.
  TInputPLLines InputPLLines;
  std::unique_ptr<TDStressCurveList> StressCurves;
  std::unique_ptr<TDGeometry> OutputGeometry;
  std::unique_ptr<TDProjectSettings> ProjectSettings;
  // The layers of PL lines 2, 3 and 4, which the slip plane search reads.
  TPLLineLayers PLLayers;
  std::unique_ptr<TSTDGlobals> Model;
  // What building the layers left undone, for the message should the geometry
  // after the cut be refused.
  TLayeringNotice Layering;
  // No file has the soil database's name: the soils are those the list had.
  bool WithoutSoilDatabase = false;
};

// The steps of one build, reading the request.
class TSTDCreateRolvaProject {
 public:
  explicit TSTDCreateRolvaProject(const TConversionRequest& request) : FRequest(request) {}
  void CreateProject();

 private:
  const TConversionRequest& FRequest;

  bool Is1D() const { return FRequest.GeometryKind == TSoilGeometryType::SoilGeometry1D; }
  void StartWorkingObjects(TWorkingObjects& work) const;
  void CheckSemiTimeDependent() const;
  std::unique_ptr<TDGeometry> InputGeometry() const;
  void DeleteOldOutputFile() const;
  void CheckInputValues() const;
  void CreateWorkingObjects(TWorkingObjects& work) const;
  void PrepareInputGeometry(TWorkingObjects& work) const;
  void CollectModelSoils(TWorkingObjects& work) const;
  void FitGeometryToSurfaceLine(TWorkingObjects& work) const;
  void AddSurfacePoints(TWorkingObjects& work) const;
  void BuildLayers(TWorkingObjects& work) const;
  void BuildLayersFromProfile(TWorkingObjects& work) const;
  void CutWithSurface(TWorkingObjects& work) const;
  // What the layers are built from, as the output check names it.
  TLayerSource LayerSource() const;
  void AttachToModel(TWorkingObjects& work) const;
  void ApplySettings(TWorkingObjects& work) const;
  void Save(TWorkingObjects& work) const;

  // Steps that other parts of the converter fill in.
  // Reads the design base geometry, which takes the input geometry's place
  // (builder/design_base_geometry).
  std::unique_ptr<TDGeometry> LoadDesignBaseGeometry() const;
  // Cuts or extends the input 2D geometry to the surface line (builder/geometry_fitting).
  void FitInputGeometry(TWorkingObjects& work) const;
  // Copies, regenerates and names the layers of a 2D geometry (builder/layer_boundaries).
  void BuildLayersFrom2DGeometry(TWorkingObjects& work) const;
  // Creates the PL lines and assigns them to the layers (builder/pl_lines).
  TPLLineLayers CreatePLLines(TWorkingObjects& work) const;
  // Copies the horizontal balance area into the model.
  void CopyHorizontalBalanceArea(TWorkingObjects& work) const;
  // Derives the slip plane search definitions.
  void CreateSlipPlaneDefinitions(TWorkingObjects& work) const;
  // Adds the traffic load.
  void AddTrafficLoad(TWorkingObjects& work) const;
  // Zone areas, forbidden zone and sheet piling.
  void AddZonesAndForbiddenLines(TWorkingObjects& work) const;
  // Snaps the PL lines to the geometry's limits (builder/pl_line_limits).
  void SnapPLLinesToLimits(TWorkingObjects& work) const;
};

void TSTDCreateRolvaProject::CreateProject() {
  TWorkingObjects work;
  StartWorkingObjects(work);                                                // 1
  CheckSemiTimeDependent();                                                 // 2
  work.InputGeometry = InputGeometry();                                     // 3
  work.PreFitGeometry = std::make_unique<TDGeometry>(*work.InputGeometry);  // 4
  DeleteOldOutputFile();                                                    // 5
  CheckInputValues();                                                       // 6
  CreateWorkingObjects(work);                                               // 7
  PrepareInputGeometry(work);                                               // 8
  CollectModelSoils(work);                                                  // 10
  FitGeometryToSurfaceLine(work);                                           // 11
  AddSurfacePoints(work);                                                   // 12
  BuildLayers(work);                                                        // 13
  work.OutputGeometry->SoilList = work.SoilList.get();                      // 14
  CutWithSurface(work);                                                     // 15
  work.PLLayers = CreatePLLines(work);                                      // 16
  AdjustSoils(*work.SoilList, FRequest.IsDrySituation);                     // 17
  AttachToModel(work);                                                      // 18
  ApplySettings(work);                                                      // 19 to 21
  if (FRequest.CalculationModel == TCalculationModel::HorizontalBalance) {  // 22
    CopyHorizontalBalanceArea(work);
  } else {
    CreateSlipPlaneDefinitions(work);
    AddTrafficLoad(work);
  }
  AddZonesAndForbiddenLines(work);  // 23
  SnapPLLinesToLimits(work);        // 24
  Save(work);                       // 25
}  // 26: the working objects go with `work`, on success and on failure alike

// The soil list starts with the soils the geometry file brought.
void TSTDCreateRolvaProject::StartWorkingObjects(TWorkingObjects& work) const {
  work.SoilList = std::make_unique<TDSoilList>();
  work.SoilList->AssignList(FRequest.GeometrySoils.get());
  if (FRequest.GeometrySoils == nullptr) work.SoilList->SetDefinition(&SoilDefinition());
  work.SoilProvider = std::make_unique<TDSoilProviderDBDelayed>();
}

// The document's own kind decides: a design on a 1D profile is refused too.
void TSTDCreateRolvaProject::CheckSemiTimeDependent() const {
  if (FRequest.DocumentGeometryKind == TSoilGeometryType::SoilGeometry1D &&
      FRequest.IntrusionVerticalWaterPressure == TIntrusionVerticalWaterPressure::SemiTimeDependent)
    throw ECreateRolvaProject(
        "Semi time dependent PL line creation not possible with 1D soilprofile");
}

std::unique_ptr<TDGeometry> TSTDCreateRolvaProject::InputGeometry() const {
  if (FRequest.IsDesign) return LoadDesignBaseGeometry();
  return std::make_unique<TDGeometry>(*FRequest.Geometry);
}

void TSTDCreateRolvaProject::DeleteOldOutputFile() const {
  DeleteExistingOutputFile(FRequest.Files.Output, FRequest.Files.Inputs());
}

void TSTDCreateRolvaProject::CheckInputValues() const {
  TInputCheckData data;
  data.PLLineAssignment = FRequest.PLLineAssignment;
  data.ExternalPLLines = &FRequest.ExternalPLLines;
  data.SurfaceLine = &FRequest.SurfaceLine;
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
void TSTDCreateRolvaProject::PrepareInputGeometry(TWorkingObjects& work) const {
  TDGeometry& geometry = *work.InputGeometry;
  if (geometry.BoundaryCount() < 1) return;
  work.InputPLLines = SaveInputPLLines(geometry);
  geometry.DeleteAllPLLines();
  for (int i = geometry.CurveCount(); i >= 1; --i)
    if (!geometry.CurveOnBoundary(geometry.CurveAtIndex(i))) geometry.DeleteCurveAt(i);
}

void TSTDCreateRolvaProject::CollectModelSoils(TWorkingObjects& work) const {
  std::vector<std::string> names =
      Is1D() ? ProfileSoilNames(*FRequest.Profile, FRequest.DikeMaterial)
             : GeometrySoilNames(*work.InputGeometry, FRequest.DikeMaterial);
  work.WithoutSoilDatabase = !CollectSoils(FRequest.Files.SoilDatabase, names, *work.SoilProvider,
                                           *work.SoilList, *work.StressCurves);
}

void TSTDCreateRolvaProject::FitGeometryToSurfaceLine(TWorkingObjects& work) const {
  OpenGeometryLimits(*work.OutputGeometry);
  if (!Is1D()) FitInputGeometry(work);
  SetLimitsToSurfaceLine(*work.OutputGeometry, FRequest.SurfaceLine);
}

void TSTDCreateRolvaProject::AddSurfacePoints(TWorkingObjects& work) const {
  for (const TSurfacePoint& p : FRequest.SurfaceLine) work.OutputGeometry->AddPoint(p.X, p.Y, 0.0);
}

void TSTDCreateRolvaProject::BuildLayers(TWorkingObjects& work) const {
  if (Is1D())
    BuildLayersFromProfile(work);
  else
    BuildLayersFrom2DGeometry(work);
}

// What building the layers leaves undone is a notice; the geometry is checked
// as a whole after the cut, where the notice is shown if the result is
// unusable.
void TSTDCreateRolvaProject::BuildLayersFromProfile(TWorkingObjects& work) const {
  TDGeometry& geometry = *work.OutputGeometry;
  const TDGeometry1DBase& profile = *FRequest.Profile;
  work.Layering = AddProfileInterfaces(geometry, profile);
  work.Layering.Add(RegenerateAheadOfCut(geometry, true));
  AssignProfileSoils(geometry, profile);
  AssignSoilBelowProfile(geometry, profile);
}

// A cut that stops is refused with its cause; the soils are checked first,
// as for any built geometry.
void TSTDCreateRolvaProject::CutWithSurface(TWorkingObjects& work) const {
  const std::string& soilDatabase = FRequest.Files.SoilDatabase;
  try {
    CutWithSurfaceLine(*work.OutputGeometry, FRequest.SurfaceLine, FRequest.DikeMaterial);
  } catch (const ERegeneration& stop) {
    if (work.WithoutSoilDatabase) CheckSoilsWithoutDatabase(*work.OutputGeometry, soilDatabase);
    RefuseUncutGeometry(*work.OutputGeometry, FRequest.SurfaceLine, stop.Message(), LayerSource());
  }
  if (work.WithoutSoilDatabase) CheckSoilsWithoutDatabase(*work.OutputGeometry, soilDatabase);
  CheckOutputGeometry(*work.OutputGeometry, FRequest.SurfaceLine, work.Layering.Cause,
                      LayerSource());
}

TLayerSource TSTDCreateRolvaProject::LayerSource() const {
  if (FRequest.IsDesign) return TLayerSource::DesignBase;
  return Is1D() ? TLayerSource::SoilProfile : TLayerSource::GeometryFile;
}

// The model takes over the soil list, the geometry, which keeps looking its
// soils up in that list, and the settings; it gets a copy of every stress
// curve.
void TSTDCreateRolvaProject::AttachToModel(TWorkingObjects& work) const {
  TSTGlobals& model = *work.Model;
  model.SetSoilList(std::move(work.SoilList));
  model.FStressCurves->AppendCopies(*work.StressCurves);
  model.SetGeometry(std::move(work.OutputGeometry));
  model.SetProjectSettings(std::move(work.ProjectSettings));
}

void TSTDCreateRolvaProject::ApplySettings(TWorkingObjects& work) const {
  TSTGlobals& model = *work.Model;
  ApplyModelSettings(*model.FModel, {FRequest.CalculationModel, FRequest.ShearStrength,
                                     FRequest.Probabilistic, FRequest.ZonesType});
  ApplyCalculationOptions(*model.FCalculationOptions, *FRequest.CalculationOptions,
                          FRequest.IsUseOriginalCalculationOptions, FRequest.SearchMethod);
  ApplySearchSettings(model, FRequest.MinimalCircleDepth, FRequest.GridPosition);
}

void TSTDCreateRolvaProject::Save(TWorkingObjects& work) const {
  SaveModel(*work.Model, FRequest.Files.Output, FRequest.WriteModelFile);
}

// ---------------------------------------------------------------------------
// Steps that other parts of the converter fill in.

std::unique_ptr<TDGeometry> TSTDCreateRolvaProject::LoadDesignBaseGeometry() const {
  return ReadDesignBaseGeometry(FRequest.Design.PreviousGeometry2DFilename);
}

void TSTDCreateRolvaProject::FitInputGeometry(TWorkingObjects& work) const {
  FitGeometry(*work.InputGeometry, FRequest.SurfaceLine.front().X, FRequest.SurfaceLine.back().X);
}

// The layers come from the fitted boundaries; their names and PL lines from
// the geometry as it was given, which still reaches as far as it did. Where
// the stretched geometry rises above the given one beyond its width (its top
// ended in a step), the layer there is dike body, as above the geometry
// within its width.
void TSTDCreateRolvaProject::BuildLayersFrom2DGeometry(TWorkingObjects& work) const {
  TDGeometry& geometry = *work.OutputGeometry;
  CopyLayerBoundaries(*work.InputGeometry, geometry);
  work.Layering = RegenerateAheadOfCut(geometry, false);
  TransferLayerAttributes(geometry, *work.PreFitGeometry, FRequest.DikeMaterial);
}

TPLLineLayers TSTDCreateRolvaProject::CreatePLLines(TWorkingObjects& work) const {
  TPLLineSettings settings;
  settings.Profile = Is1D() ? FRequest.Profile.get() : nullptr;
  settings.Assignment = FRequest.AppliedPLLineAssignment;
  settings.Intrusion = FRequest.IntrusionVerticalWaterPressure;
  settings.PenetrationLength = FRequest.PenetrationLength;
  settings.ExternalPLLines = FRequest.ExternalPLLines;
  settings.SurfaceLine = FRequest.SurfaceLine;
  settings.InputPLLines = work.InputPLLines;
  return CreateAndAssignPLLines(settings, *work.OutputGeometry);
}

void TSTDCreateRolvaProject::CopyHorizontalBalanceArea(TWorkingObjects& work) const {
  SetHorizontalBalance(FRequest.HorizontalBalanceArea, *work.Model);
}

void TSTDCreateRolvaProject::CreateSlipPlaneDefinitions(TWorkingObjects& work) const {
  TSlipPlaneSettings settings;
  settings.CalculationModel = FRequest.CalculationModel;
  settings.GridPosition = FRequest.GridPosition;
  settings.MinimalCircleDepth = FRequest.MinimalCircleDepth;
  settings.SlipCircleDefinition = FRequest.SlipCircleDefinition;
  settings.CharacteristicPoints = FRequest.CharacteristicPoints;
  settings.ZonesType = FRequest.ZonesType;
  settings.ZoneAreas = FRequest.ZoneAreas;
  settings.PL3Layer = work.PLLayers.PL3Layer;
  settings.Profile = Is1D() ? FRequest.Profile.get() : nullptr;
  ::CreateSlipPlaneDefinitions(settings, *work.Model);
}

void TSTDCreateRolvaProject::AddTrafficLoad(TWorkingObjects& work) const {
  ::AddTrafficLoad(FRequest.TrafficLoad, *work.Model);
}

void TSTDCreateRolvaProject::AddZonesAndForbiddenLines(TWorkingObjects& work) const {
  FillZoneAreas(FRequest.ZoneAreas, *work.Model);
  SetForbiddenZone(FRequest.ForbiddenZone, FRequest.ZonesType, *work.Model);
  AddSheetPiling(FRequest.SheetPiling, *work.Model);
}

void TSTDCreateRolvaProject::SnapPLLinesToLimits(TWorkingObjects& work) const {
  if (work.Model->FGeometry != nullptr) SnapPLLineEndsToLimits(*work.Model->FGeometry);
}

}  // namespace

void CreateProject(const TConversionRequest& request) {
  TSTDCreateRolvaProject(request).CreateProject();
}
