#include "input/geometry2d_serialize_xml.h"

namespace {

constexpr bool kAttribute = true;
constexpr bool kElement = false;
constexpr bool kRequired = true;
constexpr bool kOptional = false;

}  // namespace

TDGeometry2DSectionSerializeXML::TDGeometry2DSectionSerializeXML() {
  ElementName = "Geometry2DSectionInput";
  NamespaceURI = NamespaceURIFor("/2008/Geometry2DSectionInputDefinition");
  AddField(FGeometry2DSectionInput, "Geometry2DSectionInput", xftString, kElement, kOptional);
  AddField(FXCoordinateSection, "XCoordinateSection", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FSoilGeometry2DFilename, "SoilGeometry2DFilename", xftString, kAttribute, kRequired);
}

void TDGeometry2DSectionSerializeXML::ReadElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  XCoordinateSection = ReadFloat(node, FXCoordinateSection);
  SoilGeometry2DFilename = ReadString(node, FSoilGeometry2DFilename);
}

void TDGeometry2DSectionSerializeXML::WriteElement(TXmlNode node) {
  Check(node.Assigned(), "Assertion failure");
  WriteFloat(node, FXCoordinateSection, XCoordinateSection);
  WriteString(node, FSoilGeometry2DFilename, SoilGeometry2DFilename);
}

TBoundary Geometry2DDataList::GetRecord(int index) const {
  Check(index >= 0 && index < RecordCount(), "Index out of range: " + std::to_string(index));
  return records_[static_cast<std::size_t>(index)];
}

TDGeometry2DDataSerializeXML::TDGeometry2DDataSerializeXML() {
  ElementName = "Geometry2DData";
  NamespaceURI = NamespaceURIFor("/2008/Geometry2DDataDefinition");
  NotFoundMessage = "No file identification found";
  AddField(FXCoord, "XCoord", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FYCoord, "YCoord", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FSurfacePoint, "SurfacePoint", xftString, kElement, kOptional);
  AddField(FBoundary, "Boundary", xftString, kElement, kOptional);
  AddField(FSoilname, "Soilname", xftString, kAttribute, kOptional);
  AddField(FBoundaryIndex, "BoundaryIndex", xftString, kAttribute, kOptional);
}

void TDGeometry2DDataSerializeXML::ReadElement(TXmlNode node) {
  Check(DataList != nullptr && node.Assigned(), "Assertion failure");
  for (TXmlNode boundaryNode : node.ChildNodes()) {
    TBoundary boundary;
    boundary.SoilName = ReadString(boundaryNode, FSoilname);
    std::int32_t index = 0;
    if (XmlTextToInteger(ReadString(boundaryNode, FBoundaryIndex), index))
      boundary.BoundaryIndex = index;
    for (TXmlNode pointNode : boundaryNode.ChildNodes())
      boundary.SurfaceLine.SurfacePoints.push_back(
          {ReadFloat(pointNode, FXCoord), ReadFloat(pointNode, FYCoord)});
    DataList->AddRecord(boundary);
  }
}

void TDGeometry2DDataSerializeXML::WriteElement(TXmlNode node) {
  Check(DataList != nullptr && node.Assigned(), "Assertion failure");
  for (int i = 0; i < DataList->RecordCount(); ++i) {
    const TBoundary boundary = DataList->GetRecord(i);
    TXmlNode boundaryNode = node.NodeNew(Qualified(FBoundary));
    WriteString(boundaryNode, FSoilname, boundary.SoilName);
    WriteString(boundaryNode, FBoundaryIndex, std::to_string(boundary.BoundaryIndex));
    for (const TSurfacePoint& point : boundary.SurfaceLine.SurfacePoints) {
      TXmlNode pointNode = boundaryNode.NodeNew(Qualified(FSurfacePoint));
      WriteFloat(pointNode, FXCoord, point.X);
      WriteFloat(pointNode, FYCoord, point.Y);
    }
  }
}
