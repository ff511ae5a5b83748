// Handing the values of the input document to the project builder.
#include "driver/document_values.h"

#include "builder/create_rolva_project.h"
#include "builder/soil_collection.h"
#include "geometry/geometry_1d.h"
#include "input/brevo_rolva_doc.h"

// Every field is overwritten. FindSoilDatabase reads builder.FDocumentFileName, so that field must
// be set before this call; the soil database name is looked up here, not copied as it stands.
void CopyDocumentValues(const TDBrevoRolvaSerializeXMLDoc& document,
                        TSTDCreateRolvaProject& builder) {
  // Read once. The dry situation, PL-line assignment, intrusion pressure, design flag, penetration
  // length and dike material all come from these options rather than from getters of their own.
  const TGeometryCreationOptions options = document.GetGeometryCreationOptions();
  builder.FSurfaceLine = document.GetSurfaceLine().SurfacePoints;
  builder.FCharacteristicPoints = document.GetCharacteristicPoints();
  builder.FSoilDBName = FindSoilDatabase(document.GetSoilDBName(), builder.FDocumentFileName);
  builder.FExternalPLLines = document.GetExternalPLLines();
  builder.FShearStrength = document.GetShearStrength();
  builder.FCalculationModel = document.GetCalculationModel();
  builder.FProbabilistic = document.GetProbabilistic();
  builder.FRolvaFileName = document.GetRolvaFileName();
  builder.FZonesType = document.GetZonesType();
  builder.FForbiddenZone = document.GetForbiddenZone();
  builder.FSearchMethod = document.GetSearchMethod();
  builder.FZoneAreas = document.GetZoneAreas();
  builder.FTrafficLoad = document.GetTrafficLoad();
  builder.FGridPosition = document.GetGridPosition();
  builder.FMinimalCircleDepth = document.GetMinimalCircleDepth();
  builder.FSheetPiling = document.GetSheetPiling();
  builder.FIsDrySituation = options.IsDrySituation;
  builder.FHorizontalBalanceArea = document.GetHorizontalBalanceArea();
  builder.FSlipCircleDefinition = document.GetSlipCircleDefinition();
  builder.FPLLineAssignment = options.PLLineAssignment;
  builder.FIntrusionVerticalWaterPressure = options.IntrusionVerticalWaterPressure;
  builder.FIsDesign = options.IsDesign;
  builder.FPenetrationLength = options.PenetrationLength;
  builder.FDikeMaterial = options.MaterialForDike;
}

void ApplyDefaultDikeMaterial(TSTDCreateRolvaProject& builder) {
  // A dike material that is already set is kept. The layer check keeps GetMaterialName(0) from
  // being called on a profile with no layers, and FProfile must be non-null. Example: an empty
  // material and a three-layer profile give the first layer's material name.
  if (!builder.FDikeMaterial.empty() || builder.FProfile->LayerCount() == 0) return;
  builder.FDikeMaterial = builder.FProfile->GetMaterialName(0);
}

void CopyDesignValues(const TDBrevoRolvaSerializeXMLDoc& document,
                      TSTDCreateRolvaProject& builder) {
  // This is separate from CopyDocumentValues, so the design is copied only where a caller asks for
  // it.
  builder.FDesign = document.GetDesign();
}
