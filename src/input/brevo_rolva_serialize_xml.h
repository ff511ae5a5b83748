#pragma once

#include <span>
#include <string>
#include <vector>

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
  // The elements the input is read from: for the surface line, the
  // characteristic points, the PL lines and then each section in turn, the
  // first descendant of the element with this serializer's prefix and the
  // container's name (no element where there is none).
  std::vector<TXmlNode> FindContainers(TXmlNode element) const;

  // Each reads its container; no element leaves the model as it is.
  void ReadSurfaceLine(TXmlNode line);
  void ReadCharacteristicPoints(TXmlNode list);
  void ReadExternalPLLines(TXmlNode list);
  void ReadSections(std::span<const TXmlNode> sections);

  void WriteSurfaceLine(TXmlNode node);
  void WriteCharacteristicPoints(TXmlNode node);
  void WriteExternalPLLines(TXmlNode node);
  void WriteSections(TXmlNode node);
  // Whether the design element is written; a design without its names is refused.
  bool WritesDesign() const;
};
