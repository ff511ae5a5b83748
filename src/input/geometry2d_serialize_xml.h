#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/brevo_rolva_types.h"
#include "input/serializer_xml_base.h"

// The "Geometry2DSectionInput" element: where a 2D geometry file is cut.
class TDGeometry2DSectionSerializeXML : public TDSerializerXMLBase {
 public:
  TDGeometry2DSectionSerializeXML();

  double XCoordinateSection = 0.0;
  std::string SoilGeometry2DFilename;

  void ReadElement(TXmlNode node) override;
  void WriteElement(TXmlNode node) override;
};

// One boundary of a 2D geometry given as a point list with its soil.
struct TBoundary {
  TSurfaceLine SurfaceLine;
  std::string SoilName;
  std::int32_t BoundaryIndex = 0;
  bool operator==(const TBoundary&) const = default;
};

class Geometry2DDataList {
 public:
  int RecordCount() const { return static_cast<int>(records_.size()); }
  // A copy of the record at index (from 0); EAssertionFailed outside the list.
  TBoundary GetRecord(int index) const;
  void AddRecord(const TBoundary& record) { records_.push_back(record); }

 private:
  std::vector<TBoundary> records_;
};

// The "Geometry2DData" element: boundaries as point lists with a soil name.
// Reading appends to the attached list; a BoundaryIndex that is absent or no
// integer reads as 0.
class TDGeometry2DDataSerializeXML : public TDSerializerXMLBase {
 public:
  TDGeometry2DDataSerializeXML();

  // The list read into and written from (not owned).
  Geometry2DDataList* DataList = nullptr;

  void ReadElement(TXmlNode node) override;
  void WriteElement(TXmlNode node) override;
};
