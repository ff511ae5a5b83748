#pragma once

#include <string>

#include "input/brevo_rolva_types.h"
#include "input/serializer_xml_base.h"
#include "platform/errors.h"

XML2STI_DECLARE_ERROR(EBrevoRolvaSerializeXML, EError);

// The main input element "BrevoRolvaInput": one dike cross-section with the
// settings of its stability assessment. Every child element is optional; a
// present element must carry its required attributes.
class TDBrevoRolvaSerializeXML : public TDSerializerXMLBase {
 public:
  TDBrevoRolvaSerializeXML();

  TSurfaceLine SurfaceLine;
  TCharacteristicPoints CharacteristicPoints{};
  TExternalPLLines ExternalPLLines;
  std::string SoilDBName;
  std::string RolvaFileName;
  TShearStrength ShearStrength = TShearStrength::None;
  TCalculationModel CalculationModel = TCalculationModel::None;
  bool Probabilistic = false;
  TSearchMethod SearchMethod = TSearchMethod::None;
  TZoneAreas ZoneAreas;
  TTrafficLoad TrafficLoad;
  TGridPosition GridPosition = TGridPosition::Right;
  double MinimalCircleDepth = 0.0;
  TSheetPiling SheetPiling;
  TGeometryCreationOptions GeometryCreationOptions;
  TZonesType ZonesType = TZonesType::NoZones;
  TForbiddenZone ForbiddenZone;
  THorizontalBalanceArea HorizontalBalanceArea;
  TSlipCircleDefinition SlipCircleDefinition;
  TDesign Design;

  void ReadElement(TXmlNode node) override;
  void WriteElement(TXmlNode node) override;

 private:
  // The first descendant of the element with this serializer's prefix and the
  // name, or no element.
  TXmlNode FindChild(TXmlNode element, const TXMLSerializerField& field) const;
  TSurfacePoint ReadPoint(TXmlNode node);
  void WritePoint(TXmlNode node, const TSurfacePoint& point);
  template <class E>
  E ReadEnum(TXmlNode node, const TXMLSerializerField& field, E fallback);
  template <class E>
  void WriteEnum(TXmlNode node, const TXMLSerializerField& field, E value);

  void ReadSurfaceLine(TXmlNode element);
  void ReadCharacteristicPoints(TXmlNode element);
  void ReadExternalPLLines(TXmlNode element);
  void ReadModel(TXmlNode element);
  void ReadCalculationOptions(TXmlNode element);
  void ReadZoneAreas(TXmlNode element);
  void ReadForbiddenZone(TXmlNode element);
  void ReadTrafficLoad(TXmlNode element);
  void ReadHorizontalBalanceArea(TXmlNode element);
  void ReadSlipCircleDefinition(TXmlNode element);
  void ReadSheetPiling(TXmlNode element);
  void ReadGeometryCreationOptions(TXmlNode element);
  void ReadDesign(TXmlNode element);

  void WriteSurfaceLine(TXmlNode node);
  void WriteCharacteristicPoints(TXmlNode node);
  void WriteExternalPLLines(TXmlNode node);
  void WriteModel(TXmlNode node);
  void WriteCalculationOptions(TXmlNode node);
  void WriteZoneAreas(TXmlNode node);
  void WriteForbiddenZone(TXmlNode node);
  void WriteTrafficLoad(TXmlNode node);
  void WriteHorizontalBalanceArea(TXmlNode node);
  void WriteSlipCircleDefinition(TXmlNode node);
  void WriteSheetPiling(TXmlNode node);
  void WriteGeometryCreationOptions(TXmlNode node);
  void WriteDesign(TXmlNode node);

  // Attributes of the element itself.
  TXMLSerializerField FSoilDBName, FRolvaFileName;
  // Points.
  TXMLSerializerField FXCoord, FYCoord;
  TXMLSerializerField FSurfaceLine, FSurfacePoint;
  TXMLSerializerField FCharacteristicPoints, FCharacteristicPoint, FCharacteristicPointType;
  TXMLSerializerField FExternalPLLines, FPLLines, FPLPoint, FIsPhreatic, FBoundaryLayer;
  // Model.
  TXMLSerializerField FModel, FCalculationModel, FShearStrength, FProbabilistic, FSearchMethod,
      FGridPosition;
  // Calculation options.
  TXMLSerializerField FCalculationOptions, FMinimalCircleDepth, FZonesType;
  TXMLSerializerField FZoneAreas, FDikeTableHeight, FDikeTableWidth, FXCoordinateDikeTopAtRiver,
      FXCoordinateDikeTopAtPolder, FXCoordinateStartRestProfile, FSafetyFactorZone1A,
      FSafetyFactorZone1B;
  TXMLSerializerField FForbiddenZone, FIsXEntryMinUsed, FXEntryMin, FIsXEntryMaxUsed, FXEntryMax;
  TXMLSerializerField FTrafficLoad, FXCoordinateAtRiver, FXCoordinateAtPolder, FLoad;
  TXMLSerializerField FHorizontalBalanceArea, FXLeft, FXRight, FYTop, FYBottom, FPlaneCount;
  // Slip circle definition.
  TXMLSerializerField FSlipCircleDefinition, FXCoordinateLastUpliftPoint,
      FUpliftVanTangentLinesDefinition, FUpliftVanTangentLinesDistance, FGridSizeDetermination,
      FUpliftVanLeftGridVerticalPointCount, FUpliftVanLeftGridVerticalPointDistance,
      FUpliftVanLeftGridHorizontalPointCount, FUpliftVanLeftGridHorizontalPointDistance,
      FUpliftVanRightGridVerticalPointCount, FUpliftVanRightGridVerticalPointDistance,
      FUpliftVanRightGridHorizontalPointCount, FUpliftVanRightGridHorizontalPointDistance,
      FBishopGridVerticalPointCount, FBishopGridVerticalPointDistance,
      FBishopGridHorizontalPointCount, FBishopGridHorizontalPointDistance;
  TXMLSerializerField FSheetPiling, FXCoordinate, FYCoordinate, FZCoordinate, FLength;
  // Geometry creation options.
  TXMLSerializerField FGeometryCreationOptions, FSoilGeometryType, FSoilGeometry2DFilename,
      FXOffsetSoilGeometry2DOrigin, FMaterialForDike, FMaterialForShoulder,
      FIsUseOriginalPLLineAssignments, FIsUseOriginalCalculationOptions, FIsDrySituation,
      FPLLineAssignment, FIntrusionVerticalWaterPressure, FIsDesign, FPenetrationLength;
  TXMLSerializerField FDesign, FEmbankmentMaterialName, FPreviousGeometry2DFilename;
};
