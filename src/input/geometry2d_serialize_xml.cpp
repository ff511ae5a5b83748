// The 2D geometry elements: where a geometry file is cut, and boundaries as point lists.
#include "input/geometry2d_serialize_xml.h"

#include "input/record_fields.h"

namespace {

using TSection = TDGeometry2DSectionSerializeXML;
constexpr TPresence kRequired = TPresence::Required;
constexpr TPresence kOptional = TPresence::Optional;

const TRecordFields<TSection>& SectionFields() {
  // The record here is the serializer itself, whose two members hold the section. Both attributes
  // are required.
  static const TRecordFields<TSection> fields{
      FloatField("XCoordinateSection", &TSection::XCoordinateSection, kRequired),
      StringField("SoilGeometry2DFilename", &TSection::SoilGeometry2DFilename, kRequired),
  };
  return fields;
}

// The attributes of a boundary; its points are its children. The index is
// text in the vocabulary: one that is absent or no integer reads as 0.
const TRecordFields<TBoundary>& BoundaryFields() {
  static const TRecordFields<TBoundary> fields{
      StringField("Soilname", &TBoundary::SoilName, kOptional),
      record_fields::Attribute<TBoundary>(
          "BoundaryIndex", xftString, kOptional, {},
          [](TBoundary& b, const TXMLValue& v) {
            std::int32_t index = 0;
            // Read as text and converted here, so "3" gives 3, while "x" or an absent attribute
            // gives 0 without an error. Writing uses std::to_string, so the value round-trips.
            b.BoundaryIndex = XmlTextToInteger(XMLValueText(v), index) ? index : 0;
          },
          [](const TBoundary& b) { return TXMLValue(std::to_string(b.BoundaryIndex)); }),
  };
  return fields;
}

// The containers of a boundary and of its points.
struct TDataNames {
  // Used only when writing; reading takes children by position, not by these names.
  TXMLSerializerField Boundary = ContainerField("Boundary");
  TXMLSerializerField SurfacePoint = ContainerField("SurfacePoint");
};

const TDataNames& DataNames() {
  static const TDataNames names;
  return names;
}

}  // namespace

TDGeometry2DSectionSerializeXML::TDGeometry2DSectionSerializeXML() {
  ElementName = "Geometry2DSectionInput";
  NamespaceURI = NamespaceURIFor("/2008/Geometry2DSectionInputDefinition");
}

void TDGeometry2DSectionSerializeXML::ReadElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  // Reads into the serializer's own members, so no target needs to be attached.
  ReadFields(*this, node, SectionFields(), *this);
}

void TDGeometry2DSectionSerializeXML::WriteElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  WriteFields(*this, node, SectionFields(), *this);
}

TBoundary Geometry2DDataList::GetRecord(int index) const {
  // Valid indices are 0..RecordCount()-1.
  Check(index >= 0 && index < RecordCount(),
        [&] { return "Index out of range: " + std::to_string(index); });
  return records_[static_cast<std::size_t>(index)];
}

TDGeometry2DDataSerializeXML::TDGeometry2DDataSerializeXML() {
  ElementName = "Geometry2DData";
  NamespaceURI = NamespaceURIFor("/2008/Geometry2DDataDefinition");
  NotFoundMessage = "No file identification found";
}

void TDGeometry2DDataSerializeXML::ReadElement(TXmlNode node) {
  // Reading appends and never clears the list, so records already present stay ahead of those
  // read.
  Check(DataList != nullptr && node.Assigned(), "Assertion failure");
  // Every child is a boundary and every grandchild a point, whatever their names.
  for (TXmlNode boundaryNode : node.Children()) {
    TBoundary boundary;
    ReadFields(*this, boundaryNode, BoundaryFields(), boundary);
    TSurfacePoints& points = boundary.SurfaceLine.SurfacePoints;
    // Reserved to the child count, so each point read costs no reallocation.
    points.reserve(static_cast<std::size_t>(boundaryNode.NodeCount()));
    for (TXmlNode pointNode : boundaryNode.Children())
      ReadFields(*this, pointNode, PointFields(), points.emplace_back());
    // The boundary is copied into the list only once all its points are read.
    DataList->AddRecord(boundary);
  }
}

void TDGeometry2DDataSerializeXML::WriteElement(TXmlNode node) {
  Check(DataList != nullptr && node.Assigned(), "Assertion failure");
  for (int i = 0; i < DataList->RecordCount(); ++i) {
    // GetRecord returns a copy, so the list itself is never touched while writing.
    const TBoundary boundary = DataList->GetRecord(i);
    // Each boundary becomes its own child element, with its points nested inside it in stored
    // order.
    TXmlNode boundaryNode = node.NodeNew(Qualified(DataNames().Boundary));
    WriteFields(*this, boundaryNode, BoundaryFields(), boundary);
    for (const TSurfacePoint& point : boundary.SurfaceLine.SurfacePoints)
      WriteFields(*this, boundaryNode.NodeNew(Qualified(DataNames().SurfacePoint)), PointFields(),
                  point);
  }
}
