// The main input element: one table of XML names per record, read and written from it.
#include "input/brevo_rolva_serialize_xml.h"

#include "input/record_fields.h"

namespace {

using TInput = TDBrevoRolvaSerializeXML;
constexpr TPresence kRequired = TPresence::Required;
constexpr TPresence kOptional = TPresence::Optional;

// The containers of the lists and their items.
struct TListNames {
  TXMLSerializerField SurfaceLine = ContainerField("SurfaceLine");
  TXMLSerializerField SurfacePoint = ContainerField("SurfacePoint");
  TXMLSerializerField CharacteristicPoints = ContainerField("CharacteristicPoints");
  TXMLSerializerField CharacteristicPoint = ContainerField("CharacteristicPoint");
  TXMLSerializerField ExternalPLLines = ContainerField("ExternalPLLines");
  TXMLSerializerField PLLines = ContainerField("PLLines");
  TXMLSerializerField PLPoint = ContainerField("PLPoint");
};

const TListNames& ListNames() {
  static const TListNames names;
  return names;
}

const TRecordFields<TCharacteristicPoint>& CharacteristicPointFields() {
  using P = TCharacteristicPoint;
  static const TRecordFields<P> fields{
      EnumField("CharacteristicPointType", &P::CharacteristicPointType, kRequired,
                TCharacteristicPointType::None),
      FloatField("XCoord", &P::X, kRequired),
      FloatField("YCoord", &P::Y, kRequired),
  };
  return fields;
}

// The attributes of a PL line; its points are its children.
const TRecordFields<TExternalPLLine>& PLLineFields() {
  static const TRecordFields<TExternalPLLine> fields{
      BooleanField("IsPhreatic", &TExternalPLLine::IsPhreatic, kRequired),
      IntegerField("BoundaryLayer", &TExternalPLLine::BoundaryLayer, kRequired),
  };
  return fields;
}

// The attributes of the input element itself.
const TRecordFields<TInput>& InputAttributes() {
  static const TRecordFields<TInput> fields{
      StringField("SoilDBName", &TInput::SoilDBName, kRequired),
      StringField("RolvaFileName", &TInput::RolvaFileName, kRequired),
  };
  return fields;
}

TRecordFields<TZoneAreas> ZoneAreaFields() {
  using Z = TZoneAreas;
  return {
      FloatField("DikeTableHeight", &Z::DikeTableHeight, kRequired),
      FloatField("DikeTableWidth", &Z::DikeTableWidth, kRequired, 3.0),
      FloatField("XCoordinateDikeTopAtRiver", &Z::XCoordinateDikeTopAtRiver, kRequired),
      FloatField("XCoordinateDikeTopAtPolder", &Z::XCoordinateDikeTopAtPolder, kRequired),
      FloatField("XCoordinateStartRestProfile", &Z::XCoordinateStartRestProfile, kRequired),
      FloatField("SafetyFactorZone1A", &Z::SafetyFactorZone1A, kRequired),
      FloatField("SafetyFactorZone1B", &Z::SafetyFactorZone1B, kRequired),
  };
}

TRecordFields<TForbiddenZone> ForbiddenZoneFields() {
  using F = TForbiddenZone;
  return {
      BooleanField("IsXEntryMinUsed", &F::IsXEntryMinUsed, kRequired),
      FloatField("XEntryMin", &F::XEntryMin, kRequired),
      BooleanField("IsXEntryMaxUsed", &F::IsXEntryMaxUsed, kRequired),
      FloatField("XEntryMax", &F::XEntryMax, kRequired),
  };
}

TRecordFields<TTrafficLoad> TrafficLoadFields() {
  using T = TTrafficLoad;
  return {
      FloatField("XCoordinateAtRiver", &T::XCoordinateAtRiver, kRequired),
      FloatField("XCoordinateAtPolder", &T::XCoordinateAtPolder, kRequired),
      FloatField("Load", &T::Load, kRequired),
  };
}

TRecordFields<THorizontalBalanceArea> HorizontalBalanceAreaFields() {
  using H = THorizontalBalanceArea;
  return {
      FloatField("XLeft", &H::XLeft, kRequired),
      FloatField("XRight", &H::XRight, kRequired),
      FloatField("YTop", &H::YTop, kRequired),
      FloatField("YBottom", &H::YBottom, kRequired),
      IntegerField("PlaneCount", &H::PlaneCount, kRequired),
  };
}

TRecordFields<TSlipCircleDefinition> SlipCircleDefinitionFields() {
  using S = TSlipCircleDefinition;
  return {
      FloatField("XCoordinateLastUpliftPoint", &S::XCoordinateLastUpliftPoint, kRequired),
      EnumField("UpliftVanTangentLinesDefinition", &S::UpliftVanTangentLinesDefinition, kRequired,
                TTangentLinesDefinition::OnBoundaryLines),
      FloatField("UpliftVanTangentLinesDistance", &S::UpliftVanTangentLinesDistance, kRequired,
                 0.5),
      EnumField("GridSizeDetermination", &S::GridSizeDetermination, kRequired,
                TGridSizeDetermination::Automatic),
      IntegerField("UpliftVanLeftGridVerticalPointCount", &S::UpliftVanLeftGridVerticalPointCount,
                   kRequired),
      FloatField("UpliftVanLeftGridVerticalPointDistance",
                 &S::UpliftVanLeftGridVerticalPointDistance, kRequired),
      IntegerField("UpliftVanLeftGridHorizontalPointCount",
                   &S::UpliftVanLeftGridHorizontalPointCount, kRequired),
      FloatField("UpliftVanLeftGridHorizontalPointDistance",
                 &S::UpliftVanLeftGridHorizontalPointDistance, kRequired),
      IntegerField("UpliftVanRightGridVerticalPointCount", &S::UpliftVanRightGridVerticalPointCount,
                   kRequired),
      FloatField("UpliftVanRightGridVerticalPointDistance",
                 &S::UpliftVanRightGridVerticalPointDistance, kRequired),
      IntegerField("UpliftVanRightGridHorizontalPointCount",
                   &S::UpliftVanRightGridHorizontalPointCount, kRequired),
      FloatField("UpliftVanRightGridHorizontalPointDistance",
                 &S::UpliftVanRightGridHorizontalPointDistance, kRequired),
      IntegerField("BishopGridVerticalPointCount", &S::BishopGridVerticalPointCount, kRequired),
      FloatField("BishopGridVerticalPointDistance", &S::BishopGridVerticalPointDistance, kRequired),
      IntegerField("BishopGridHorizontalPointCount", &S::BishopGridHorizontalPointCount, kRequired),
      FloatField("BishopGridHorizontalPointDistance", &S::BishopGridHorizontalPointDistance,
                 kRequired),
  };
}

TRecordFields<TSheetPiling> SheetPilingFields() {
  using S = TSheetPiling;
  return {
      FloatField("XCoordinate", &S::XCoordinate, kRequired),
      FloatField("YCoordinate", &S::YCoordinate, kRequired),
      FloatField("ZCoordinate", &S::ZCoordinate, kRequired),
      FloatField("Length", &S::Length, kRequired),
  };
}

TRecordFields<TGeometryCreationOptions> GeometryCreationOptionFields() {
  using G = TGeometryCreationOptions;
  return {
      EnumField("SoilGeometryType", &G::SoilGeometryType, kOptional,
                TSoilGeometryType::SoilGeometry1D),
      StringField("SoilGeometry2DFilename", &G::SoilGeometry2DFilename, kOptional),
      FloatField("XOffsetSoilGeometry2DOrigin", &G::XOffsetSoilGeometry2DOrigin, kOptional),
      StringField("MaterialForDike", &G::MaterialForDike, kOptional),
      StringField("MaterialForShoulder", &G::MaterialForShoulder, kOptional),
      BooleanField("IsUseOriginalPLLineAssignments", &G::IsUseOriginalPLLineAssignments, kOptional),
      BooleanField("IsUseOriginalCalculationOptions", &G::IsUseOriginalCalculationOptions,
                   kOptional),
      BooleanField("IsDrySituation", &G::IsDrySituation, kOptional),
      EnumField("PLLineAssignment", &G::PLLineAssignment, kOptional,
                TPLLineAssignment::ExpertKnowledge),
      EnumField("IntrusionVerticalWaterPressure", &G::IntrusionVerticalWaterPressure, kOptional,
                TIntrusionVerticalWaterPressure::Standard),
      FloatField("PenetrationLength", &G::PenetrationLength, kRequired),
      BooleanField("IsDesign", &G::IsDesign, kOptional),
  };
}

TRecordFields<TDesign> DesignFields() {
  using D = TDesign;
  return {
      StringField("EmbankmentMaterialName", &D::EmbankmentMaterialName, kRequired),
      StringField("PreviousGeometry2DFilename", &D::PreviousGeometry2DFilename, kRequired),
  };
}

// A child element that holds one record of the input.
struct TInputSection {
  TXMLSerializerField Element;
  TRecordFields<TInput> Fields;
  // Written only for a design.
  bool DesignOnly = false;
};

// The records in the order they are read and written.
const std::vector<TInputSection>& InputSections() {
  static const std::vector<TInputSection> sections{
      {ContainerField("Model"),
       {
           EnumField("CalculationModel", &TInput::CalculationModel, kRequired,
                     TCalculationModel::None),
           EnumField("ShearStrength", &TInput::ShearStrength, kRequired, TShearStrength::None),
           BooleanField("Probabilistic", &TInput::Probabilistic, kRequired),
           EnumField("SearchMethod", &TInput::SearchMethod, kRequired, TSearchMethod::None),
           EnumField("GridPosition", &TInput::GridPosition, kOptional, TGridPosition::Right),
       }},
      {ContainerField("CalculationOptions"),
       {
           FloatField("MinimalCircleDepth", &TInput::MinimalCircleDepth, kRequired),
           EnumField("ZonesType", &TInput::ZonesType, kRequired, TZonesType::NoZones),
       }},
      {ContainerField("ZoneAreas"), Within(&TInput::ZoneAreas, ZoneAreaFields())},
      {ContainerField("ForbiddenZone"), Within(&TInput::ForbiddenZone, ForbiddenZoneFields())},
      {ContainerField("TrafficLoad"), Within(&TInput::TrafficLoad, TrafficLoadFields())},
      {ContainerField("HorizontalBalanceArea"),
       Within(&TInput::HorizontalBalanceArea, HorizontalBalanceAreaFields())},
      {ContainerField("SlipCircleDefinition"),
       Within(&TInput::SlipCircleDefinition, SlipCircleDefinitionFields())},
      {ContainerField("SheetPiling"), Within(&TInput::SheetPiling, SheetPilingFields())},
      {ContainerField("GeometryCreationOptions"),
       Within(&TInput::GeometryCreationOptions, GeometryCreationOptionFields())},
      {ContainerField("Design"), Within(&TInput::Design, DesignFields()), true},
  };
  return sections;
}

}  // namespace

TDBrevoRolvaSerializeXML::TDBrevoRolvaSerializeXML() {
  ElementName = "BrevoRolvaInput";
  NamespaceURI = NamespaceURIFor("/2008/BrevoRolvaInputDefinition");
  NotFoundMessage = "No file identification found";
}

std::vector<TXmlNode> TDBrevoRolvaSerializeXML::FindContainers(TXmlNode element) const {
  const TListNames& lists = ListNames();
  std::vector<std::string> names{Qualified(lists.SurfaceLine), Qualified(lists.CharacteristicPoints),
                                 Qualified(lists.ExternalPLLines)};
  for (const TInputSection& section : InputSections()) names.push_back(Qualified(section.Element));
  const std::vector<std::string_view> views(names.begin(), names.end());
  std::vector<TXmlNode> found(names.size());
  element.FindNodes(views, found);
  return found;
}

// --- reading -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::ReadElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  // One walk finds every container, the lists first.
  const std::vector<TXmlNode> containers = FindContainers(node);
  ReadSurfaceLine(containers[0]);
  ReadCharacteristicPoints(containers[1]);
  ReadExternalPLLines(containers[2]);
  ReadFields(*this, node, InputAttributes(), *this);
  ReadSections(std::span(containers).subspan(3));
}

void TDBrevoRolvaSerializeXML::ReadSurfaceLine(TXmlNode line) {
  if (!line) return;
  // Every child is a point, whatever its name.
  TSurfacePoints points;
  points.reserve(static_cast<std::size_t>(line.NodeCount()));
  for (TXmlNode child : line.Children())
    ReadFields(*this, child, PointFields(), points.emplace_back());
  SurfaceLine.SurfacePoints = std::move(points);
}

void TDBrevoRolvaSerializeXML::ReadCharacteristicPoints(TXmlNode list) {
  if (!list) return;
  // Each point takes the entry of its type; a later point of a type replaces
  // an earlier one.
  for (TXmlNode child : list.Children()) {
    TCharacteristicPoint point;
    ReadFields(*this, child, CharacteristicPointFields(), point);
    CharacteristicPoints[static_cast<std::size_t>(point.CharacteristicPointType)] = point;
  }
}

void TDBrevoRolvaSerializeXML::ReadExternalPLLines(TXmlNode list) {
  if (!list) return;
  std::vector<TExternalPLLine> lines;
  lines.reserve(static_cast<std::size_t>(list.NodeCount()));
  for (TXmlNode child : list.Children()) {
    TExternalPLLine& line = lines.emplace_back();
    ReadFields(*this, child, PLLineFields(), line);
    line.Points.reserve(static_cast<std::size_t>(child.NodeCount()));
    for (TXmlNode point : child.Children())
      ReadFields(*this, point, PointFields(), line.Points.emplace_back());
  }
  ExternalPLLines.PLLines = std::move(lines);
}

void TDBrevoRolvaSerializeXML::ReadSections(std::span<const TXmlNode> sections) {
  const std::vector<TInputSection>& all = InputSections();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (sections[i]) ReadFields(*this, sections[i], all[i].Fields, *this);
}

// --- writing -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::WriteElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  WriteSurfaceLine(node);
  WriteCharacteristicPoints(node);
  WriteExternalPLLines(node);
  WriteFields(*this, node, InputAttributes(), *this);
  WriteSections(node);
}

void TDBrevoRolvaSerializeXML::WriteSurfaceLine(TXmlNode node) {
  Check(!SurfaceLine.SurfacePoints.empty(), "Assertion failure");
  TXmlNode line = node.NodeNew(Qualified(ListNames().SurfaceLine));
  for (const TSurfacePoint& point : SurfaceLine.SurfacePoints)
    WriteFields(*this, line.NodeNew(Qualified(ListNames().SurfacePoint)), PointFields(), point);
}

void TDBrevoRolvaSerializeXML::WriteCharacteristicPoints(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(ListNames().CharacteristicPoints));
  for (const TCharacteristicPoint& entry : CharacteristicPoints) {
    if (!IsValidCharacteristicPointType(entry.CharacteristicPointType)) continue;
    WriteFields(*this, list.NodeNew(Qualified(ListNames().CharacteristicPoint)),
                CharacteristicPointFields(), entry);
  }
}

void TDBrevoRolvaSerializeXML::WriteExternalPLLines(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(ListNames().ExternalPLLines));
  for (const TExternalPLLine& line : ExternalPLLines.PLLines) {
    TXmlNode child = list.NodeNew(Qualified(ListNames().PLLines));
    WriteFields(*this, child, PLLineFields(), line);
    for (const TSurfacePoint& point : line.Points)
      WriteFields(*this, child.NodeNew(Qualified(ListNames().PLPoint)), PointFields(), point);
  }
}

void TDBrevoRolvaSerializeXML::WriteSections(TXmlNode node) {
  for (const TInputSection& section : InputSections()) {
    if (section.DesignOnly && !WritesDesign()) continue;
    WriteFields(*this, node.NodeNew(Qualified(section.Element)), section.Fields, *this);
  }
}

bool TDBrevoRolvaSerializeXML::WritesDesign() const {
  if (!GeometryCreationOptions.IsDesign) return false;
  if (Design.EmbankmentMaterialName.empty() || Design.PreviousGeometry2DFilename.empty())
    throw EBrevoRolvaSerializeXML(
        "For design mode EmbankmentMaterialName and PreviousGeometry2DFilename should be "
        "assigned");
  return true;
}
