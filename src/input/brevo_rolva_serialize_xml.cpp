// The main input element: one table of XML names per record, read and written from it.
#include "input/brevo_rolva_serialize_xml.h"

#include "input/record_fields.h"

namespace {

using TInput = TDBrevoRolvaSerializeXML;
// Short names for the two TPresence values that every field table below passes.
constexpr TPresence kRequired = TPresence::Required;
constexpr TPresence kOptional = TPresence::Optional;

// The containers of the lists and their items.
struct TListNames {
  // Each is a ContainerField. FindContainers searches only for SurfaceLine, CharacteristicPoints
  // and ExternalPLLines. The readers take every child without checking its name, so SurfacePoint,
  // CharacteristicPoint, PLLines and PLPoint matter only when writing.
  TXMLSerializerField SurfaceLine = ContainerField("SurfaceLine");
  TXMLSerializerField SurfacePoint = ContainerField("SurfacePoint");
  TXMLSerializerField CharacteristicPoints = ContainerField("CharacteristicPoints");
  TXMLSerializerField CharacteristicPoint = ContainerField("CharacteristicPoint");
  TXMLSerializerField ExternalPLLines = ContainerField("ExternalPLLines");
  TXMLSerializerField PLLines = ContainerField("PLLines");
  TXMLSerializerField PLPoint = ContainerField("PLPoint");
};

// Built once, on the first call, as a function-local static, and shared by FindContainers and
// every writer.
const TListNames& ListNames() {
  static const TListNames names;
  return names;
}

// ReadCharacteristicPoints uses the type read here as the array index, so a point's type decides
// which entry it fills; both coordinates are required.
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
  // Only the line's own attributes; ReadExternalPLLines and WriteExternalPLLines handle its child
  // points separately with PointFields.
  static const TRecordFields<TExternalPLLine> fields{
      BooleanField("IsPhreatic", &TExternalPLLine::IsPhreatic, kRequired),
      IntegerField("BoundaryLayer", &TExternalPLLine::BoundaryLayer, kRequired),
  };
  return fields;
}

// The attributes of the input element itself.
const TRecordFields<TInput>& InputAttributes() {
  // These sit on the BrevoRolvaInput element itself rather than on a child, and both are required.
  static const TRecordFields<TInput> fields{
      StringField("SoilDBName", &TInput::SoilDBName, kRequired),
      StringField("RolvaFileName", &TInput::RolvaFileName, kRequired),
  };
  return fields;
}

const TRecordFields<TZoneAreas>& ZoneAreaFields() {
  using Z = TZoneAreas;
  static const TRecordFields<TZoneAreas> fields{
      FloatField("DikeTableHeight", &Z::DikeTableHeight, kRequired),
      FloatField("DikeTableWidth", &Z::DikeTableWidth, kRequired, 3.0),
      FloatField("XCoordinateDikeTopAtRiver", &Z::XCoordinateDikeTopAtRiver, kRequired),
      FloatField("XCoordinateDikeTopAtPolder", &Z::XCoordinateDikeTopAtPolder, kRequired),
      FloatField("XCoordinateStartRestProfile", &Z::XCoordinateStartRestProfile, kRequired),
      FloatField("SafetyFactorZone1A", &Z::SafetyFactorZone1A, kRequired),
      FloatField("SafetyFactorZone1B", &Z::SafetyFactorZone1B, kRequired),
  };
  return fields;
}

const TRecordFields<TForbiddenZone>& ForbiddenZoneFields() {
  using F = TForbiddenZone;
  // Each bound comes with a flag, and all four fields are required, so a ForbiddenZone element
  // that is present must carry both flags and both values.
  static const TRecordFields<TForbiddenZone> fields{
      BooleanField("IsXEntryMinUsed", &F::IsXEntryMinUsed, kRequired),
      FloatField("XEntryMin", &F::XEntryMin, kRequired),
      BooleanField("IsXEntryMaxUsed", &F::IsXEntryMaxUsed, kRequired),
      FloatField("XEntryMax", &F::XEntryMax, kRequired),
  };
  return fields;
}

const TRecordFields<TTrafficLoad>& TrafficLoadFields() {
  using T = TTrafficLoad;
  static const TRecordFields<TTrafficLoad> fields{
      FloatField("XCoordinateAtRiver", &T::XCoordinateAtRiver, kRequired),
      FloatField("XCoordinateAtPolder", &T::XCoordinateAtPolder, kRequired),
      FloatField("Load", &T::Load, kRequired),
  };
  return fields;
}

const TRecordFields<THorizontalBalanceArea>& HorizontalBalanceAreaFields() {
  using H = THorizontalBalanceArea;
  static const TRecordFields<THorizontalBalanceArea> fields{
      FloatField("XLeft", &H::XLeft, kRequired),
      FloatField("XRight", &H::XRight, kRequired),
      FloatField("YTop", &H::YTop, kRequired),
      FloatField("YBottom", &H::YBottom, kRequired),
      IntegerField("PlaneCount", &H::PlaneCount, kRequired),
  };
  return fields;
}

const TRecordFields<TSlipCircleDefinition>& SlipCircleDefinitionFields() {
  using S = TSlipCircleDefinition;
  // Sixteen required values. The grid counts are IntegerFields into std::int32_t members, and the
  // distances are FloatFields into doubles.
  static const TRecordFields<TSlipCircleDefinition> fields{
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
  return fields;
}

const TRecordFields<TSheetPiling>& SheetPilingFields() {
  using S = TSheetPiling;
  static const TRecordFields<TSheetPiling> fields{
      FloatField("XCoordinate", &S::XCoordinate, kRequired),
      FloatField("YCoordinate", &S::YCoordinate, kRequired),
      FloatField("ZCoordinate", &S::ZCoordinate, kRequired),
      FloatField("Length", &S::Length, kRequired),
  };
  return fields;
}

const TRecordFields<TGeometryCreationOptions>& GeometryCreationOptionFields() {
  using G = TGeometryCreationOptions;
  // Every option but PenetrationLength is optional, so the element may carry that attribute alone.
  // The IsDesign read here later decides whether WriteSections emits the Design element.
  static const TRecordFields<TGeometryCreationOptions> fields{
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
  return fields;
}

const TRecordFields<TDesign>& DesignFields() {
  using D = TDesign;
  // Both names are required when the element is read. On write, WritesDesign refuses a design in
  // which either name is empty.
  static const TRecordFields<TDesign> fields{
      StringField("EmbankmentMaterialName", &D::EmbankmentMaterialName, kRequired),
      StringField("PreviousGeometry2DFilename", &D::PreviousGeometry2DFilename, kRequired),
  };
  return fields;
}

const TRecordFields<TInput>& ModelFields() {
  // Read straight into the input's own members through OwnSection; GridPosition is the only
  // optional one.
  static const TRecordFields<TInput> fields{
      EnumField("CalculationModel", &TInput::CalculationModel, kRequired, TCalculationModel::None),
      EnumField("ShearStrength", &TInput::ShearStrength, kRequired, TShearStrength::None),
      BooleanField("Probabilistic", &TInput::Probabilistic, kRequired),
      EnumField("SearchMethod", &TInput::SearchMethod, kRequired, TSearchMethod::None),
      EnumField("GridPosition", &TInput::GridPosition, kOptional, TGridPosition::Right),
  };
  return fields;
}

const TRecordFields<TInput>& CalculationOptionFields() {
  static const TRecordFields<TInput> fields{
      FloatField("MinimalCircleDepth", &TInput::MinimalCircleDepth, kRequired),
      EnumField("ZonesType", &TInput::ZonesType, kRequired, TZonesType::NoZones),
  };
  return fields;
}

// A child element that holds one record of the input.
struct TInputSection {
  // Read and Write are plain function pointers, so sections of every record type can share one
  // static vector of a single type.
  TXMLSerializerField Element;
  void (*Read)(TInput& input, TXmlNode node);
  void (*Write)(TInput& input, TXmlNode node);
  // Written only for a design.
  bool DesignOnly = false;
};

// A section whose fields are the input's own.
template <const TRecordFields<TInput>& (*Fields)()>
TInputSection OwnSection(const std::string& name) {
  // The lambdas capture nothing because Fields is a template argument, which lets them convert to
  // TInputSection's function pointers. ReadFields gets the input twice: as the serializer and as
  // the record whose members it fills.
  return {ContainerField(name),
          [](TInput& input, TXmlNode node) { ReadFields(input, node, Fields(), input); },
          [](TInput& input, TXmlNode node) { WriteFields(input, node, Fields(), input); }};
}

// A section that holds a record of the input, read and written by that
// record's own fields.
template <class R, R TInput::*Part, const TRecordFields<R>& (*Fields)()>
TInputSection PartSection(const std::string& name, bool designOnly = false) {
  // Part is a pointer to a record member of the input, so input.*Part is the record that Fields()
  // reads and writes; for example, the ZoneAreas section fills input.ZoneAreas.
  return {ContainerField(name),
          [](TInput& input, TXmlNode node) { ReadFields(input, node, Fields(), input.*Part); },
          [](TInput& input, TXmlNode node) { WriteFields(input, node, Fields(), input.*Part); },
          designOnly};
}

// The records in the order they are read and written.
const std::vector<TInputSection>& InputSections() {
  using I = TInput;
  // This order is a contract. FindContainers appends the section names in this order after the
  // three lists, and ReadSections pairs entry i with container i + 3. Design comes last and is the
  // only design-only section.
  static const std::vector<TInputSection> sections{
      OwnSection<ModelFields>("Model"),
      OwnSection<CalculationOptionFields>("CalculationOptions"),
      PartSection<TZoneAreas, &I::ZoneAreas, ZoneAreaFields>("ZoneAreas"),
      PartSection<TForbiddenZone, &I::ForbiddenZone, ForbiddenZoneFields>("ForbiddenZone"),
      PartSection<TTrafficLoad, &I::TrafficLoad, TrafficLoadFields>("TrafficLoad"),
      PartSection<THorizontalBalanceArea, &I::HorizontalBalanceArea, HorizontalBalanceAreaFields>(
          "HorizontalBalanceArea"),
      PartSection<TSlipCircleDefinition, &I::SlipCircleDefinition, SlipCircleDefinitionFields>(
          "SlipCircleDefinition"),
      PartSection<TSheetPiling, &I::SheetPiling, SheetPilingFields>("SheetPiling"),
      PartSection<TGeometryCreationOptions, &I::GeometryCreationOptions,
                  GeometryCreationOptionFields>("GeometryCreationOptions"),
      PartSection<TDesign, &I::Design, DesignFields>("Design", true),
  };
  return sections;
}

}  // namespace

// Fixes the element name, its namespace and the not-found text at construction, so they hold for
// every later read and write.
TDBrevoRolvaSerializeXML::TDBrevoRolvaSerializeXML() {
  ElementName = "BrevoRolvaInput";
  NamespaceURI = NamespaceURIFor("/2008/BrevoRolvaInputDefinition");
  NotFoundMessage = "No file identification found";
}

// Builds 13 qualified names, the three lists and then the ten sections, and passes them to
// FindNodes in one call. found is sized to match, so each slot lines up with its name.
std::vector<TXmlNode> TDBrevoRolvaSerializeXML::FindContainers(TXmlNode element) const {
  const TListNames& lists = ListNames();
  std::vector<std::string> names{Qualified(lists.SurfaceLine),
                                 Qualified(lists.CharacteristicPoints),
                                 Qualified(lists.ExternalPLLines)};
  for (const TInputSection& section : InputSections()) names.push_back(Qualified(section.Element));
  // The views point into names, so names must outlive the FindNodes call below.
  const std::vector<std::string_view> views(names.begin(), names.end());
  std::vector<TXmlNode> found(names.size());
  element.FindNodes(views, found);
  return found;
}

// --- reading -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::ReadElement(TXmlNode node) {
  // Check refuses a null node before anything is read.
  Check(node.Assigned(), "Assertion failure");
  // One walk finds every container, the lists first.
  const std::vector<TXmlNode> containers = FindContainers(node);
  // Indices 0 to 2 are the three lists, in the order FindContainers listed them. A null entry
  // makes that reader return without touching the model.
  ReadSurfaceLine(containers[0]);
  ReadCharacteristicPoints(containers[1]);
  ReadExternalPLLines(containers[2]);
  // The two attributes belong to the element itself, so they are read from node, not from a
  // container.
  ReadFields(*this, node, InputAttributes(), *this);
  // The remaining ten containers follow the order of InputSections.
  ReadSections(std::span(containers).subspan(3));
}

void TDBrevoRolvaSerializeXML::ReadSurfaceLine(TXmlNode line) {
  if (!line) return;
  // Every child is a point, whatever its name.
  TSurfacePoints points;
  // NodeCount serves only as a capacity hint. The points are built aside and then replace the
  // whole line, so a read never appends to earlier points.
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
    // Example: two children of type DikeTopAtRiver both go to entry 3, and the second wins. A
    // child whose type stays None goes to entry 0. Entries for types absent from the file keep
    // what they held before.
    CharacteristicPoints[static_cast<std::size_t>(point.CharacteristicPointType)] = point;
  }
}

void TDBrevoRolvaSerializeXML::ReadExternalPLLines(TXmlNode list) {
  if (!list) return;
  // As with the surface line, the lines are built aside and moved in at the end, so they replace
  // the earlier list instead of extending it.
  std::vector<TExternalPLLine> lines;
  lines.reserve(static_cast<std::size_t>(list.NodeCount()));
  for (TXmlNode child : list.Children()) {
    TExternalPLLine& line = lines.emplace_back();
    ReadFields(*this, child, PLLineFields(), line);
    // A line's children are its points, read with the same PointFields as surface points.
    line.Points.reserve(static_cast<std::size_t>(child.NodeCount()));
    for (TXmlNode point : child.Children())
      ReadFields(*this, point, PointFields(), line.Points.emplace_back());
  }
  ExternalPLLines.PLLines = std::move(lines);
}

void TDBrevoRolvaSerializeXML::ReadSections(std::span<const TXmlNode> sections) {
  const std::vector<TInputSection>& all = InputSections();
  // Relies on sections holding at least as many entries as InputSections; FindContainers yields
  // ten after the three lists. A missing container skips its section and keeps that record as it
  // was.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (sections[i]) all[i].Read(*this, sections[i]);
}

// --- writing -------------------------------------------------------------------

void TDBrevoRolvaSerializeXML::WriteElement(TXmlNode node) {
  // Unlike reading, writing always emits the three list containers, even when a list is empty; the
  // one exception is an empty surface line, which Check refuses in WriteSurfaceLine.
  Check(node.Assigned(), "Assertion failure");
  WriteSurfaceLine(node);
  WriteCharacteristicPoints(node);
  WriteExternalPLLines(node);
  WriteFields(*this, node, InputAttributes(), *this);
  WriteSections(node);
}

void TDBrevoRolvaSerializeXML::WriteSurfaceLine(TXmlNode node) {
  // A model without surface points, such as one read from a file that has no SurfaceLine, stops
  // here before any child is created.
  Check(!SurfaceLine.SurfacePoints.empty(), "Assertion failure");
  TXmlNode line = node.NodeNew(Qualified(ListNames().SurfaceLine));
  for (const TSurfacePoint& point : SurfaceLine.SurfacePoints)
    WriteFields(*this, line.NodeNew(Qualified(ListNames().SurfacePoint)), PointFields(), point);
}

void TDBrevoRolvaSerializeXML::WriteCharacteristicPoints(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(ListNames().CharacteristicPoints));
  // Entry 0 and every entry whose type is still None fail this test and are skipped. Example: with
  // only entry 3 (DikeTopAtRiver) filled, exactly one CharacteristicPoint child is written.
  for (const TCharacteristicPoint& entry : CharacteristicPoints) {
    if (!IsValidCharacteristicPointType(entry.CharacteristicPointType)) continue;
    WriteFields(*this, list.NodeNew(Qualified(ListNames().CharacteristicPoint)),
                CharacteristicPointFields(), entry);
  }
}

void TDBrevoRolvaSerializeXML::WriteExternalPLLines(TXmlNode node) {
  TXmlNode list = node.NodeNew(Qualified(ListNames().ExternalPLLines));
  for (const TExternalPLLine& line : ExternalPLLines.PLLines) {
    // Each line becomes a PLLines child that carries its attributes, with one PLPoint child per
    // point. An empty list still yields the ExternalPLLines container.
    TXmlNode child = list.NodeNew(Qualified(ListNames().PLLines));
    WriteFields(*this, child, PLLineFields(), line);
    for (const TSurfacePoint& point : line.Points)
      WriteFields(*this, child.NodeNew(Qualified(ListNames().PLPoint)), PointFields(), point);
  }
}

void TDBrevoRolvaSerializeXML::WriteSections(TXmlNode node) {
  for (const TInputSection& section : InputSections()) {
    // WritesDesign is consulted only for the Design section, which comes last, so the nine
    // sections before it are already in the tree by then.
    if (section.DesignOnly && !WritesDesign()) continue;
    section.Write(*this, node.NodeNew(Qualified(section.Element)));
  }
}

bool TDBrevoRolvaSerializeXML::WritesDesign() const {
  // Example: with IsDesign false, no Design element is written, whatever the names hold. With
  // IsDesign true and an empty PreviousGeometry2DFilename, EBrevoRolvaSerializeXML is thrown.
  if (!GeometryCreationOptions.IsDesign) return false;
  if (Design.EmbankmentMaterialName.empty() || Design.PreviousGeometry2DFilename.empty())
    throw EBrevoRolvaSerializeXML(
        "For design mode EmbankmentMaterialName and PreviousGeometry2DFilename should be "
        "assigned");
  return true;
}
