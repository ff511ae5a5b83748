#include "input/brevo_rolva_serialize_xml.h"

namespace {

constexpr bool kAttribute = true;
constexpr bool kElement = false;
constexpr bool kRequired = true;
constexpr bool kOptional = false;

}  // namespace

TDBrevoRolvaSerializeXML::TDBrevoRolvaSerializeXML() {
  ElementName = "BrevoRolvaInput";
  NamespaceURI = NamespaceURIFor("/2008/BrevoRolvaInputDefinition");
  NotFoundMessage = "No file identification found";

  AddField(FSoilDBName, "SoilDBName", xftString, kAttribute, kRequired);
  AddField(FRolvaFileName, "RolvaFileName", xftString, kAttribute, kRequired);

  AddField(FXCoord, "XCoord", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FYCoord, "YCoord", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FSurfaceLine, "SurfaceLine", xftString, kElement, kOptional);
  AddField(FSurfacePoint, "SurfacePoint", xftString, kElement, kOptional);
  AddField(FCharacteristicPoints, "CharacteristicPoints", xftString, kElement, kOptional);
  AddField(FCharacteristicPoint, "CharacteristicPoint", xftString, kElement, kOptional);
  AddField(FCharacteristicPointType, "CharacteristicPointType", xftString, kAttribute, kRequired);
  AddField(FExternalPLLines, "ExternalPLLines", xftString, kElement, kOptional);
  AddField(FPLLines, "PLLines", xftString, kElement, kOptional);
  AddField(FPLPoint, "PLPoint", xftString, kElement, kOptional);
  AddField(FIsPhreatic, "IsPhreatic", xftBoolean, kAttribute, kRequired, false);
  AddField(FBoundaryLayer, "BoundaryLayer", xftInteger, kAttribute, kRequired, 0);

  AddField(FModel, "Model", xftString, kElement, kOptional);
  AddField(FCalculationModel, "CalculationModel", xftString, kAttribute, kRequired);
  AddField(FShearStrength, "ShearStrength", xftString, kAttribute, kRequired);
  AddField(FProbabilistic, "Probabilistic", xftBoolean, kAttribute, kRequired, false);
  AddField(FSearchMethod, "SearchMethod", xftString, kAttribute, kRequired);
  AddField(FGridPosition, "GridPosition", xftString, kAttribute, kOptional);

  AddField(FCalculationOptions, "CalculationOptions", xftString, kElement, kOptional);
  AddField(FMinimalCircleDepth, "MinimalCircleDepth", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FZonesType, "ZonesType", xftString, kAttribute, kRequired);

  AddField(FZoneAreas, "ZoneAreas", xftString, kElement, kOptional);
  AddField(FDikeTableHeight, "DikeTableHeight", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FDikeTableWidth, "DikeTableWidth", xftFloat, kAttribute, kRequired, 3.0);
  AddField(FXCoordinateDikeTopAtRiver, "XCoordinateDikeTopAtRiver", xftFloat, kAttribute, kRequired,
           0.0);
  AddField(FXCoordinateDikeTopAtPolder, "XCoordinateDikeTopAtPolder", xftFloat, kAttribute,
           kRequired, 0.0);
  AddField(FXCoordinateStartRestProfile, "XCoordinateStartRestProfile", xftFloat, kAttribute,
           kRequired, 0.0);
  AddField(FSafetyFactorZone1A, "SafetyFactorZone1A", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FSafetyFactorZone1B, "SafetyFactorZone1B", xftFloat, kAttribute, kRequired, 0.0);

  AddField(FForbiddenZone, "ForbiddenZone", xftString, kElement, kOptional);
  AddField(FIsXEntryMinUsed, "IsXEntryMinUsed", xftBoolean, kAttribute, kRequired, false);
  AddField(FXEntryMin, "XEntryMin", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FIsXEntryMaxUsed, "IsXEntryMaxUsed", xftBoolean, kAttribute, kRequired, false);
  AddField(FXEntryMax, "XEntryMax", xftFloat, kAttribute, kRequired, 0.0);

  AddField(FTrafficLoad, "TrafficLoad", xftString, kElement, kOptional);
  AddField(FXCoordinateAtRiver, "XCoordinateAtRiver", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FXCoordinateAtPolder, "XCoordinateAtPolder", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FLoad, "Load", xftFloat, kAttribute, kRequired, 0.0);

  AddField(FHorizontalBalanceArea, "HorizontalBalanceArea", xftString, kElement, kOptional);
  AddField(FXLeft, "XLeft", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FXRight, "XRight", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FYTop, "YTop", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FYBottom, "YBottom", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FPlaneCount, "PlaneCount", xftInteger, kAttribute, kRequired, 0);

  AddField(FSlipCircleDefinition, "SlipCircleDefinition", xftString, kElement, kOptional);
  AddField(FXCoordinateLastUpliftPoint, "XCoordinateLastUpliftPoint", xftFloat, kAttribute,
           kRequired, 0.0);
  AddField(FUpliftVanTangentLinesDefinition, "UpliftVanTangentLinesDefinition", xftString,
           kAttribute, kRequired);
  AddField(FUpliftVanTangentLinesDistance, "UpliftVanTangentLinesDistance", xftFloat, kAttribute,
           kRequired, 0.5);
  AddField(FGridSizeDetermination, "GridSizeDetermination", xftString, kAttribute, kRequired);
  AddField(FUpliftVanLeftGridVerticalPointCount, "UpliftVanLeftGridVerticalPointCount", xftInteger,
           kAttribute, kRequired, 0);
  AddField(FUpliftVanLeftGridVerticalPointDistance, "UpliftVanLeftGridVerticalPointDistance",
           xftFloat, kAttribute, kRequired, 0.0);
  AddField(FUpliftVanLeftGridHorizontalPointCount, "UpliftVanLeftGridHorizontalPointCount",
           xftInteger, kAttribute, kRequired, 0);
  AddField(FUpliftVanLeftGridHorizontalPointDistance, "UpliftVanLeftGridHorizontalPointDistance",
           xftFloat, kAttribute, kRequired, 0.0);
  AddField(FUpliftVanRightGridVerticalPointCount, "UpliftVanRightGridVerticalPointCount",
           xftInteger, kAttribute, kRequired, 0);
  AddField(FUpliftVanRightGridVerticalPointDistance, "UpliftVanRightGridVerticalPointDistance",
           xftFloat, kAttribute, kRequired, 0.0);
  AddField(FUpliftVanRightGridHorizontalPointCount, "UpliftVanRightGridHorizontalPointCount",
           xftInteger, kAttribute, kRequired, 0);
  AddField(FUpliftVanRightGridHorizontalPointDistance, "UpliftVanRightGridHorizontalPointDistance",
           xftFloat, kAttribute, kRequired, 0.0);
  AddField(FBishopGridVerticalPointCount, "BishopGridVerticalPointCount", xftInteger, kAttribute,
           kRequired, 0);
  AddField(FBishopGridVerticalPointDistance, "BishopGridVerticalPointDistance", xftFloat,
           kAttribute, kRequired, 0.0);
  AddField(FBishopGridHorizontalPointCount, "BishopGridHorizontalPointCount", xftInteger,
           kAttribute, kRequired, 0);
  AddField(FBishopGridHorizontalPointDistance, "BishopGridHorizontalPointDistance", xftFloat,
           kAttribute, kRequired, 0.0);

  AddField(FSheetPiling, "SheetPiling", xftString, kElement, kOptional);
  AddField(FXCoordinate, "XCoordinate", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FYCoordinate, "YCoordinate", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FZCoordinate, "ZCoordinate", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FLength, "Length", xftFloat, kAttribute, kRequired, 0.0);

  AddField(FGeometryCreationOptions, "GeometryCreationOptions", xftString, kElement, kOptional);
  AddField(FSoilGeometryType, "SoilGeometryType", xftString, kAttribute, kOptional);
  AddField(FSoilGeometry2DFilename, "SoilGeometry2DFilename", xftString, kAttribute, kOptional);
  AddField(FXOffsetSoilGeometry2DOrigin, "XOffsetSoilGeometry2DOrigin", xftFloat, kAttribute,
           kOptional, 0.0);
  AddField(FMaterialForDike, "MaterialForDike", xftString, kAttribute, kOptional);
  AddField(FMaterialForShoulder, "MaterialForShoulder", xftString, kAttribute, kOptional);
  AddField(FIsUseOriginalPLLineAssignments, "IsUseOriginalPLLineAssignments", xftBoolean,
           kAttribute, kOptional, false);
  AddField(FIsUseOriginalCalculationOptions, "IsUseOriginalCalculationOptions", xftBoolean,
           kAttribute, kOptional, false);
  AddField(FIsDrySituation, "IsDrySituation", xftBoolean, kAttribute, kOptional, false);
  AddField(FPLLineAssignment, "PLLineAssignment", xftString, kAttribute, kOptional);
  AddField(FIntrusionVerticalWaterPressure, "IntrusionVerticalWaterPressure", xftString, kAttribute,
           kOptional);
  AddField(FIsDesign, "IsDesign", xftBoolean, kAttribute, kOptional, false);
  AddField(FPenetrationLength, "PenetrationLength", xftFloat, kAttribute, kRequired, 0.0);

  AddField(FDesign, "Design", xftString, kElement, kOptional);
  AddField(FEmbankmentMaterialName, "EmbankmentMaterialName", xftString, kAttribute, kRequired);
  AddField(FPreviousGeometry2DFilename, "PreviousGeometry2DFilename", xftString, kAttribute,
           kRequired);
}

// --- helpers -------------------------------------------------------------------

TXmlNode TDBrevoRolvaSerializeXML::FindChild(TXmlNode element,
                                             const TXMLSerializerField& field) const {
  return element.FindNode(Qualified(field));
}

TSurfacePoint TDBrevoRolvaSerializeXML::ReadPoint(TXmlNode node) {
  TSurfacePoint point;
  point.X = ReadFloat(node, FXCoord);
  point.Y = ReadFloat(node, FYCoord);
  return point;
}

void TDBrevoRolvaSerializeXML::WritePoint(TXmlNode node, const TSurfacePoint& point) {
  WriteFloat(node, FXCoord, point.X);
  WriteFloat(node, FYCoord, point.Y);
}

template <class E>
E TDBrevoRolvaSerializeXML::ReadEnum(TXmlNode node, const TXMLSerializerField& field, E fallback) {
  return EnumFromText(ReadString(node, field), fallback);
}

template <class E>
void TDBrevoRolvaSerializeXML::WriteEnum(TXmlNode node, const TXMLSerializerField& field, E value) {
  WriteString(node, field, EnumToText(value));
}

// --- reading -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::ReadElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  ReadSurfaceLine(node);
  ReadCharacteristicPoints(node);
  ReadExternalPLLines(node);
  SoilDBName = ReadString(node, FSoilDBName);
  RolvaFileName = ReadString(node, FRolvaFileName);
  ReadModel(node);
  ReadCalculationOptions(node);
  ReadZoneAreas(node);
  ReadForbiddenZone(node);
  ReadTrafficLoad(node);
  ReadHorizontalBalanceArea(node);
  ReadSlipCircleDefinition(node);
  ReadSheetPiling(node);
  ReadGeometryCreationOptions(node);
  ReadDesign(node);
}

void TDBrevoRolvaSerializeXML::ReadSurfaceLine(TXmlNode element) {
  TXmlNode line = FindChild(element, FSurfaceLine);
  if (!line) return;
  // Every child is a point, whatever its name.
  TSurfacePoints points;
  for (TXmlNode child : line.ChildNodes()) points.push_back(ReadPoint(child));
  SurfaceLine.SurfacePoints = std::move(points);
}

void TDBrevoRolvaSerializeXML::ReadCharacteristicPoints(TXmlNode element) {
  TXmlNode list = FindChild(element, FCharacteristicPoints);
  if (!list) return;
  for (TXmlNode child : list.ChildNodes()) {
    const auto type = ReadEnum(child, FCharacteristicPointType, TCharacteristicPointType::None);
    TCharacteristicPoint& entry = CharacteristicPoints[static_cast<std::size_t>(type)];
    entry.CharacteristicPointType = type;
    const TSurfacePoint point = ReadPoint(child);
    entry.X = point.X;
    entry.Y = point.Y;
  }
}

void TDBrevoRolvaSerializeXML::ReadExternalPLLines(TXmlNode element) {
  TXmlNode list = FindChild(element, FExternalPLLines);
  if (!list) return;
  std::vector<TExternalPLLine> lines;
  for (TXmlNode child : list.ChildNodes()) {
    TExternalPLLine& line = lines.emplace_back();
    line.IsPhreatic = ReadBoolean(child, FIsPhreatic);
    line.BoundaryLayer = ReadInteger(child, FBoundaryLayer);
    for (TXmlNode point : child.ChildNodes()) line.Points.push_back(ReadPoint(point));
  }
  ExternalPLLines.PLLines = std::move(lines);
}

void TDBrevoRolvaSerializeXML::ReadModel(TXmlNode element) {
  TXmlNode model = FindChild(element, FModel);
  if (!model) return;
  CalculationModel = ReadEnum(model, FCalculationModel, TCalculationModel::None);
  ShearStrength = ReadEnum(model, FShearStrength, TShearStrength::None);
  Probabilistic = ReadBoolean(model, FProbabilistic);
  SearchMethod = ReadEnum(model, FSearchMethod, TSearchMethod::None);
  GridPosition = ReadEnum(model, FGridPosition, TGridPosition::Right);
}

void TDBrevoRolvaSerializeXML::ReadCalculationOptions(TXmlNode element) {
  TXmlNode options = FindChild(element, FCalculationOptions);
  if (!options) return;
  MinimalCircleDepth = ReadFloat(options, FMinimalCircleDepth);
  ZonesType = ReadEnum(options, FZonesType, TZonesType::NoZones);
}

void TDBrevoRolvaSerializeXML::ReadZoneAreas(TXmlNode element) {
  TXmlNode areas = FindChild(element, FZoneAreas);
  if (!areas) return;
  ZoneAreas.DikeTableHeight = ReadFloat(areas, FDikeTableHeight);
  ZoneAreas.DikeTableWidth = ReadFloat(areas, FDikeTableWidth);
  ZoneAreas.XCoordinateDikeTopAtRiver = ReadFloat(areas, FXCoordinateDikeTopAtRiver);
  ZoneAreas.XCoordinateDikeTopAtPolder = ReadFloat(areas, FXCoordinateDikeTopAtPolder);
  ZoneAreas.XCoordinateStartRestProfile = ReadFloat(areas, FXCoordinateStartRestProfile);
  ZoneAreas.SafetyFactorZone1A = ReadFloat(areas, FSafetyFactorZone1A);
  ZoneAreas.SafetyFactorZone1B = ReadFloat(areas, FSafetyFactorZone1B);
}

void TDBrevoRolvaSerializeXML::ReadForbiddenZone(TXmlNode element) {
  TXmlNode zone = FindChild(element, FForbiddenZone);
  if (!zone) return;
  ForbiddenZone.IsXEntryMinUsed = ReadBoolean(zone, FIsXEntryMinUsed);
  ForbiddenZone.XEntryMin = ReadFloat(zone, FXEntryMin);
  ForbiddenZone.IsXEntryMaxUsed = ReadBoolean(zone, FIsXEntryMaxUsed);
  ForbiddenZone.XEntryMax = ReadFloat(zone, FXEntryMax);
}

void TDBrevoRolvaSerializeXML::ReadTrafficLoad(TXmlNode element) {
  TXmlNode load = FindChild(element, FTrafficLoad);
  if (!load) return;
  TrafficLoad.XCoordinateAtRiver = ReadFloat(load, FXCoordinateAtRiver);
  TrafficLoad.XCoordinateAtPolder = ReadFloat(load, FXCoordinateAtPolder);
  TrafficLoad.Load = ReadFloat(load, FLoad);
}

void TDBrevoRolvaSerializeXML::ReadHorizontalBalanceArea(TXmlNode element) {
  TXmlNode area = FindChild(element, FHorizontalBalanceArea);
  if (!area) return;
  HorizontalBalanceArea.XLeft = ReadFloat(area, FXLeft);
  HorizontalBalanceArea.XRight = ReadFloat(area, FXRight);
  HorizontalBalanceArea.YTop = ReadFloat(area, FYTop);
  HorizontalBalanceArea.YBottom = ReadFloat(area, FYBottom);
  HorizontalBalanceArea.PlaneCount = ReadInteger(area, FPlaneCount);
}

void TDBrevoRolvaSerializeXML::ReadSlipCircleDefinition(TXmlNode element) {
  TXmlNode slip = FindChild(element, FSlipCircleDefinition);
  if (!slip) return;
  TSlipCircleDefinition& d = SlipCircleDefinition;
  d.XCoordinateLastUpliftPoint = ReadFloat(slip, FXCoordinateLastUpliftPoint);
  d.UpliftVanTangentLinesDefinition =
      ReadEnum(slip, FUpliftVanTangentLinesDefinition, TTangentLinesDefinition::OnBoundaryLines);
  d.UpliftVanTangentLinesDistance = ReadFloat(slip, FUpliftVanTangentLinesDistance);
  d.GridSizeDetermination =
      ReadEnum(slip, FGridSizeDetermination, TGridSizeDetermination::Automatic);
  d.UpliftVanLeftGridVerticalPointCount = ReadInteger(slip, FUpliftVanLeftGridVerticalPointCount);
  d.UpliftVanLeftGridVerticalPointDistance =
      ReadFloat(slip, FUpliftVanLeftGridVerticalPointDistance);
  d.UpliftVanLeftGridHorizontalPointCount =
      ReadInteger(slip, FUpliftVanLeftGridHorizontalPointCount);
  d.UpliftVanLeftGridHorizontalPointDistance =
      ReadFloat(slip, FUpliftVanLeftGridHorizontalPointDistance);
  d.UpliftVanRightGridVerticalPointCount = ReadInteger(slip, FUpliftVanRightGridVerticalPointCount);
  d.UpliftVanRightGridVerticalPointDistance =
      ReadFloat(slip, FUpliftVanRightGridVerticalPointDistance);
  d.UpliftVanRightGridHorizontalPointCount =
      ReadInteger(slip, FUpliftVanRightGridHorizontalPointCount);
  d.UpliftVanRightGridHorizontalPointDistance =
      ReadFloat(slip, FUpliftVanRightGridHorizontalPointDistance);
  d.BishopGridVerticalPointCount = ReadInteger(slip, FBishopGridVerticalPointCount);
  d.BishopGridVerticalPointDistance = ReadFloat(slip, FBishopGridVerticalPointDistance);
  d.BishopGridHorizontalPointCount = ReadInteger(slip, FBishopGridHorizontalPointCount);
  d.BishopGridHorizontalPointDistance = ReadFloat(slip, FBishopGridHorizontalPointDistance);
}

void TDBrevoRolvaSerializeXML::ReadSheetPiling(TXmlNode element) {
  TXmlNode piling = FindChild(element, FSheetPiling);
  if (!piling) return;
  SheetPiling.XCoordinate = ReadFloat(piling, FXCoordinate);
  SheetPiling.YCoordinate = ReadFloat(piling, FYCoordinate);
  SheetPiling.ZCoordinate = ReadFloat(piling, FZCoordinate);
  SheetPiling.Length = ReadFloat(piling, FLength);
}

void TDBrevoRolvaSerializeXML::ReadGeometryCreationOptions(TXmlNode element) {
  TXmlNode options = FindChild(element, FGeometryCreationOptions);
  if (!options) return;
  TGeometryCreationOptions& o = GeometryCreationOptions;
  o.SoilGeometryType = ReadEnum(options, FSoilGeometryType, TSoilGeometryType::SoilGeometry1D);
  o.SoilGeometry2DFilename = ReadString(options, FSoilGeometry2DFilename);
  o.XOffsetSoilGeometry2DOrigin = ReadFloat(options, FXOffsetSoilGeometry2DOrigin);
  o.MaterialForDike = ReadString(options, FMaterialForDike);
  o.MaterialForShoulder = ReadString(options, FMaterialForShoulder);
  o.IsUseOriginalPLLineAssignments = ReadBoolean(options, FIsUseOriginalPLLineAssignments);
  o.IsUseOriginalCalculationOptions = ReadBoolean(options, FIsUseOriginalCalculationOptions);
  o.IsDrySituation = ReadBoolean(options, FIsDrySituation);
  o.PLLineAssignment = ReadEnum(options, FPLLineAssignment, TPLLineAssignment::ExpertKnowledge);
  o.IntrusionVerticalWaterPressure =
      ReadEnum(options, FIntrusionVerticalWaterPressure, TIntrusionVerticalWaterPressure::Standard);
  o.IsDesign = ReadBoolean(options, FIsDesign);
  o.PenetrationLength = ReadFloat(options, FPenetrationLength);
}

void TDBrevoRolvaSerializeXML::ReadDesign(TXmlNode element) {
  TXmlNode design = FindChild(element, FDesign);
  if (!design) return;
  Design.EmbankmentMaterialName = ReadString(design, FEmbankmentMaterialName);
  Design.PreviousGeometry2DFilename = ReadString(design, FPreviousGeometry2DFilename);
}

// --- writing -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::WriteElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  WriteSurfaceLine(node);
  WriteCharacteristicPoints(node);
  WriteExternalPLLines(node);
  WriteString(node, FSoilDBName, SoilDBName);
  WriteString(node, FRolvaFileName, RolvaFileName);
  WriteModel(node);
  WriteCalculationOptions(node);
  WriteZoneAreas(node);
  WriteForbiddenZone(node);
  WriteTrafficLoad(node);
  WriteHorizontalBalanceArea(node);
  WriteSlipCircleDefinition(node);
  WriteSheetPiling(node);
  WriteGeometryCreationOptions(node);
  WriteDesign(node);
}

void TDBrevoRolvaSerializeXML::WriteSurfaceLine(TXmlNode node) {
  Check(!SurfaceLine.SurfacePoints.empty(), "Assertion failure");
  TXmlNode line = node.NodeNew(Qualified(FSurfaceLine));
  for (const TSurfacePoint& point : SurfaceLine.SurfacePoints)
    WritePoint(line.NodeNew(Qualified(FSurfacePoint)), point);
}

void TDBrevoRolvaSerializeXML::WriteCharacteristicPoints(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(FCharacteristicPoints));
  for (const TCharacteristicPoint& entry : CharacteristicPoints) {
    if (!IsValidCharacteristicPointType(entry.CharacteristicPointType)) continue;
    TXmlNode point = list.NodeNew(Qualified(FCharacteristicPoint));
    WriteEnum(point, FCharacteristicPointType, entry.CharacteristicPointType);
    WritePoint(point, {entry.X, entry.Y});
  }
}

void TDBrevoRolvaSerializeXML::WriteExternalPLLines(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(FExternalPLLines));
  for (const TExternalPLLine& line : ExternalPLLines.PLLines) {
    TXmlNode child = list.NodeNew(Qualified(FPLLines));
    WriteBoolean(child, FIsPhreatic, line.IsPhreatic);
    WriteInteger(child, FBoundaryLayer, line.BoundaryLayer);
    for (const TSurfacePoint& point : line.Points)
      WritePoint(child.NodeNew(Qualified(FPLPoint)), point);
  }
}

void TDBrevoRolvaSerializeXML::WriteModel(TXmlNode node) {
  TXmlNode model = node.NodeNew(Qualified(FModel));
  WriteEnum(model, FCalculationModel, CalculationModel);
  WriteEnum(model, FShearStrength, ShearStrength);
  WriteBoolean(model, FProbabilistic, Probabilistic);
  WriteEnum(model, FSearchMethod, SearchMethod);
  WriteEnum(model, FGridPosition, GridPosition);
}

void TDBrevoRolvaSerializeXML::WriteCalculationOptions(TXmlNode node) {
  TXmlNode options = node.NodeNew(Qualified(FCalculationOptions));
  WriteFloat(options, FMinimalCircleDepth, MinimalCircleDepth);
  WriteEnum(options, FZonesType, ZonesType);
}

void TDBrevoRolvaSerializeXML::WriteZoneAreas(TXmlNode node) {
  TXmlNode areas = node.NodeNew(Qualified(FZoneAreas));
  WriteFloat(areas, FDikeTableHeight, ZoneAreas.DikeTableHeight);
  WriteFloat(areas, FDikeTableWidth, ZoneAreas.DikeTableWidth);
  WriteFloat(areas, FXCoordinateDikeTopAtRiver, ZoneAreas.XCoordinateDikeTopAtRiver);
  WriteFloat(areas, FXCoordinateDikeTopAtPolder, ZoneAreas.XCoordinateDikeTopAtPolder);
  WriteFloat(areas, FXCoordinateStartRestProfile, ZoneAreas.XCoordinateStartRestProfile);
  WriteFloat(areas, FSafetyFactorZone1A, ZoneAreas.SafetyFactorZone1A);
  WriteFloat(areas, FSafetyFactorZone1B, ZoneAreas.SafetyFactorZone1B);
}

void TDBrevoRolvaSerializeXML::WriteForbiddenZone(TXmlNode node) {
  TXmlNode zone = node.NodeNew(Qualified(FForbiddenZone));
  WriteBoolean(zone, FIsXEntryMinUsed, ForbiddenZone.IsXEntryMinUsed);
  WriteFloat(zone, FXEntryMin, ForbiddenZone.XEntryMin);
  WriteBoolean(zone, FIsXEntryMaxUsed, ForbiddenZone.IsXEntryMaxUsed);
  WriteFloat(zone, FXEntryMax, ForbiddenZone.XEntryMax);
}

void TDBrevoRolvaSerializeXML::WriteTrafficLoad(TXmlNode node) {
  TXmlNode load = node.NodeNew(Qualified(FTrafficLoad));
  WriteFloat(load, FXCoordinateAtRiver, TrafficLoad.XCoordinateAtRiver);
  WriteFloat(load, FXCoordinateAtPolder, TrafficLoad.XCoordinateAtPolder);
  WriteFloat(load, FLoad, TrafficLoad.Load);
}

void TDBrevoRolvaSerializeXML::WriteHorizontalBalanceArea(TXmlNode node) {
  TXmlNode area = node.NodeNew(Qualified(FHorizontalBalanceArea));
  WriteFloat(area, FXLeft, HorizontalBalanceArea.XLeft);
  WriteFloat(area, FXRight, HorizontalBalanceArea.XRight);
  WriteFloat(area, FYTop, HorizontalBalanceArea.YTop);
  WriteFloat(area, FYBottom, HorizontalBalanceArea.YBottom);
  WriteInteger(area, FPlaneCount, HorizontalBalanceArea.PlaneCount);
}

void TDBrevoRolvaSerializeXML::WriteSlipCircleDefinition(TXmlNode node) {
  TXmlNode slip = node.NodeNew(Qualified(FSlipCircleDefinition));
  const TSlipCircleDefinition& d = SlipCircleDefinition;
  WriteFloat(slip, FXCoordinateLastUpliftPoint, d.XCoordinateLastUpliftPoint);
  WriteEnum(slip, FUpliftVanTangentLinesDefinition, d.UpliftVanTangentLinesDefinition);
  WriteFloat(slip, FUpliftVanTangentLinesDistance, d.UpliftVanTangentLinesDistance);
  WriteEnum(slip, FGridSizeDetermination, d.GridSizeDetermination);
  WriteInteger(slip, FUpliftVanLeftGridVerticalPointCount, d.UpliftVanLeftGridVerticalPointCount);
  WriteFloat(slip, FUpliftVanLeftGridVerticalPointDistance,
             d.UpliftVanLeftGridVerticalPointDistance);
  WriteInteger(slip, FUpliftVanLeftGridHorizontalPointCount,
               d.UpliftVanLeftGridHorizontalPointCount);
  WriteFloat(slip, FUpliftVanLeftGridHorizontalPointDistance,
             d.UpliftVanLeftGridHorizontalPointDistance);
  WriteInteger(slip, FUpliftVanRightGridVerticalPointCount, d.UpliftVanRightGridVerticalPointCount);
  WriteFloat(slip, FUpliftVanRightGridVerticalPointDistance,
             d.UpliftVanRightGridVerticalPointDistance);
  WriteInteger(slip, FUpliftVanRightGridHorizontalPointCount,
               d.UpliftVanRightGridHorizontalPointCount);
  WriteFloat(slip, FUpliftVanRightGridHorizontalPointDistance,
             d.UpliftVanRightGridHorizontalPointDistance);
  WriteInteger(slip, FBishopGridVerticalPointCount, d.BishopGridVerticalPointCount);
  WriteFloat(slip, FBishopGridVerticalPointDistance, d.BishopGridVerticalPointDistance);
  WriteInteger(slip, FBishopGridHorizontalPointCount, d.BishopGridHorizontalPointCount);
  WriteFloat(slip, FBishopGridHorizontalPointDistance, d.BishopGridHorizontalPointDistance);
}

void TDBrevoRolvaSerializeXML::WriteSheetPiling(TXmlNode node) {
  TXmlNode piling = node.NodeNew(Qualified(FSheetPiling));
  WriteFloat(piling, FXCoordinate, SheetPiling.XCoordinate);
  WriteFloat(piling, FYCoordinate, SheetPiling.YCoordinate);
  WriteFloat(piling, FZCoordinate, SheetPiling.ZCoordinate);
  WriteFloat(piling, FLength, SheetPiling.Length);
}

void TDBrevoRolvaSerializeXML::WriteGeometryCreationOptions(TXmlNode node) {
  TXmlNode options = node.NodeNew(Qualified(FGeometryCreationOptions));
  const TGeometryCreationOptions& o = GeometryCreationOptions;
  WriteEnum(options, FSoilGeometryType, o.SoilGeometryType);
  WriteString(options, FSoilGeometry2DFilename, o.SoilGeometry2DFilename);
  WriteFloat(options, FXOffsetSoilGeometry2DOrigin, o.XOffsetSoilGeometry2DOrigin);
  WriteString(options, FMaterialForDike, o.MaterialForDike);
  WriteString(options, FMaterialForShoulder, o.MaterialForShoulder);
  WriteBoolean(options, FIsUseOriginalPLLineAssignments, o.IsUseOriginalPLLineAssignments);
  WriteBoolean(options, FIsUseOriginalCalculationOptions, o.IsUseOriginalCalculationOptions);
  WriteBoolean(options, FIsDrySituation, o.IsDrySituation);
  WriteEnum(options, FPLLineAssignment, o.PLLineAssignment);
  WriteEnum(options, FIntrusionVerticalWaterPressure, o.IntrusionVerticalWaterPressure);
  WriteFloat(options, FPenetrationLength, o.PenetrationLength);
  WriteBoolean(options, FIsDesign, o.IsDesign);
}

void TDBrevoRolvaSerializeXML::WriteDesign(TXmlNode node) {
  if (!GeometryCreationOptions.IsDesign) return;
  if (Design.EmbankmentMaterialName.empty() || Design.PreviousGeometry2DFilename.empty())
    throw EBrevoRolvaSerializeXML(
        "For design mode EmbankmentMaterialName and PreviousGeometry2DFilename should be "
        "assigned");
  TXmlNode design = node.NodeNew(Qualified(FDesign));
  WriteString(design, FEmbankmentMaterialName, Design.EmbankmentMaterialName);
  WriteString(design, FPreviousGeometry2DFilename, Design.PreviousGeometry2DFilename);
}
