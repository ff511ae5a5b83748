// Making the conversion request of a read input document.
#include "builder/conversion_request.h"

#include "builder/soil_collection.h"
#include "input/brevo_rolva_doc.h"

namespace {

// Tests the kind the document names, so a design with a 1D document is not 2D here, though its
// request's GeometryKind becomes 2D.
bool Is2D(const TGeometryCreationOptions& options) {
  return options.SoilGeometryType == TSoilGeometryType::SoilGeometry2D;
}

// Soils are always taken, even when null; geometry and calculation options replace the request's
// defaults only when the file brought them.
void TakeGeometry2D(const TSoilGeometry2D& geometry2D, TConversionRequest& request) {
  request.GeometrySoils = geometry2D.Soils;
  if (geometry2D.Geometry != nullptr) request.Geometry = geometry2D.Geometry;
  if (geometry2D.CalculationOptions != nullptr)
    request.CalculationOptions = geometry2D.CalculationOptions;
}

void TakeGeometryOptions(const TGeometryCreationOptions& options, TConversionRequest& request) {
  request.DocumentGeometryKind = options.SoilGeometryType;
  // For example, a 1D document with IsDesign gives DocumentGeometryKind 1D but GeometryKind 2D,
  // since a design builds on a 2D base.
  request.GeometryKind =
      options.IsDesign ? TSoilGeometryType::SoilGeometry2D : options.SoilGeometryType;
  request.IsDrySituation = options.IsDrySituation;
  request.PLLineAssignment = options.PLLineAssignment;
  // Only a 2D geometry has PL lines of its own to keep.
  const bool keepsOriginalPLLines = Is2D(options) && options.IsUseOriginalPLLineAssignments;
  // For example, a 1D document asking to keep its original PL lines still gets its own
  // PLLineAssignment here.
  request.AppliedPLLineAssignment =
      keepsOriginalPLLines ? TPLLineAssignment::OriginalPLLines : options.PLLineAssignment;
  // Likewise, for a 1D document this stays false whatever the document asks.
  request.IsUseOriginalCalculationOptions =
      Is2D(options) && options.IsUseOriginalCalculationOptions;
  request.IntrusionVerticalWaterPressure = options.IntrusionVerticalWaterPressure;
  request.IsDesign = options.IsDesign;
  request.PenetrationLength = options.PenetrationLength;
}

// Copies the search, model and load settings one for one; nothing is checked or derived here.
void TakeSearchAndLoads(const TDBrevoRolvaSerializeXMLDoc& document, TConversionRequest& request) {
  request.ShearStrength = document.GetShearStrength();
  request.CalculationModel = document.GetCalculationModel();
  request.Probabilistic = document.GetProbabilistic();
  request.ZonesType = document.GetZonesType();
  request.ForbiddenZone = document.GetForbiddenZone();
  request.SearchMethod = document.GetSearchMethod();
  request.ZoneAreas = document.GetZoneAreas();
  request.TrafficLoad = document.GetTrafficLoad();
  request.GridPosition = document.GetGridPosition();
  request.MinimalCircleDepth = document.GetMinimalCircleDepth();
  request.SheetPiling = document.GetSheetPiling();
  request.HorizontalBalanceArea = document.GetHorizontalBalanceArea();
  request.SlipCircleDefinition = document.GetSlipCircleDefinition();
}

}  // namespace

TConversionFiles ConversionFiles(const TDBrevoRolvaSerializeXMLDoc& document,
                                 const std::string& documentFileName) {
  const TGeometryCreationOptions options = document.GetGeometryCreationOptions();
  TConversionFiles files;
  files.Output = document.GetRolvaFileName();
  files.Document = documentFileName;
  files.SoilDatabase = FindSoilDatabase(document.GetSoilDBName(), documentFileName);
  // Only the files that the options make relevant are filled; the others stay empty strings.
  if (Is2D(options)) files.Geometry2D = options.SoilGeometry2DFilename;
  if (options.IsDesign) files.DesignBase = document.GetDesign().PreviousGeometry2DFilename;
  return files;
}

std::string DecideDikeMaterial(const std::string& givenMaterial, TSoilGeometryType documentKind,
                               const TDGeometry1DBase& profile, bool isDesign,
                               const TDesign& design) {
  // A design takes the base's embankment material even when the document names a dike material.
  if (isDesign) return design.EmbankmentMaterialName;
  // A 2D geometry has no top layer to take a dike material from.
  if (!givenMaterial.empty() || documentKind != TSoilGeometryType::SoilGeometry1D ||
      profile.LayerCount() == 0)
    return givenMaterial;
  // Index 0 is the top layer. For example, a 1D profile with layers Clay, Peat, ... and no given
  // material yields Clay.
  return profile.GetMaterialName(0);
}

TConversionRequest MakeConversionRequest(const TDBrevoRolvaSerializeXMLDoc& document,
                                         std::shared_ptr<const TDGeometry1DBase> profile,
                                         const std::string& documentFileName,
                                         const TSoilGeometry2D* geometry2D) {
  const TGeometryCreationOptions options = document.GetGeometryCreationOptions();
  TConversionRequest request;
  request.Files = ConversionFiles(document, documentFileName);
  // A null profile keeps the request's default empty profile, so the dereference at the
  // dike-material step always has an object.
  if (profile != nullptr) request.Profile = std::move(profile);
  // A 2D document without geometry2D keeps the empty default geometry, default calculation options
  // and null soils.
  if (Is2D(options) && geometry2D != nullptr) TakeGeometry2D(*geometry2D, request);
  TakeGeometryOptions(options, request);
  request.SurfaceLine = document.GetSurfaceLine().SurfacePoints;
  request.CharacteristicPoints = document.GetCharacteristicPoints();
  request.ExternalPLLines = document.GetExternalPLLines();
  TakeSearchAndLoads(document, request);
  if (options.IsDesign) request.Design = document.GetDesign();
  // This must follow TakeGeometryOptions and the design copy, which set the IsDesign and Design it
  // reads.
  request.DikeMaterial = DecideDikeMaterial(options.MaterialForDike, options.SoilGeometryType,
                                            *request.Profile, request.IsDesign, request.Design);
  return request;
}
