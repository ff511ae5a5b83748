#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "input/brevo_rolva_serialize_xml.h"
#include "input/geometry1d_serialize_xml.h"
#include "input/geometry2d_serialize_xml.h"
#include "input/serialize_xml_doc_base.h"

// Which element serializers take part in a load or save.
enum TSerializerSelectionFlag : std::uint8_t {
  ssInput = 1,
  ss2DSection = 2,
  ssProfile = 4,
  ss2DData = 8,
};

// The converter's input document "BrevoRolvaDoc": the file identification, the
// main input element and the 1D soil profile element. The two 2D elements
// belong to the vocabulary but are not selected.
class TDBrevoRolvaSerializeXMLDoc : public TDSerializeXMLDocBaseWithFileIdentification {
 public:
  TDBrevoRolvaSerializeXMLDoc();

  std::uint8_t SerializerSelection = ssInput | ssProfile;

  void LoadFromString(const std::string& text) override;
  std::string SaveToString() override;
  // The number of selected element serializers.
  int SerializerCount() const;

  TDBrevoRolvaSerializeXML& InputSerializer() { return *FInputSerializer; }
  TDGeometry1DBaseSerializeXML& ProfileSerializer() { return *FProfileSerializer; }
  TDGeometry2DSectionSerializeXML& Geometry2DSectionSerializer() {
    return *FGeometry2DSectionSerializer;
  }
  TDGeometry2DDataSerializeXML& Geometry2DDataSerializer() { return *FGeometry2DDataSerializer; }

  TSurfaceLine GetSurfaceLine() const { return FInputSerializer->SurfaceLine; }
  TCharacteristicPoints GetCharacteristicPoints() const {
    return FInputSerializer->CharacteristicPoints;
  }
  TExternalPLLines GetExternalPLLines() const { return FInputSerializer->ExternalPLLines; }
  std::string GetSoilDBName() const { return FInputSerializer->SoilDBName; }
  std::string GetRolvaFileName() const { return FInputSerializer->RolvaFileName; }
  TCalculationModel GetCalculationModel() const { return FInputSerializer->CalculationModel; }
  TShearStrength GetShearStrength() const { return FInputSerializer->ShearStrength; }
  bool GetProbabilistic() const { return FInputSerializer->Probabilistic; }
  TSearchMethod GetSearchMethod() const { return FInputSerializer->SearchMethod; }
  TGridPosition GetGridPosition() const { return FInputSerializer->GridPosition; }
  double GetMinimalCircleDepth() const { return FInputSerializer->MinimalCircleDepth; }
  TZonesType GetZonesType() const { return FInputSerializer->ZonesType; }
  TZoneAreas GetZoneAreas() const { return FInputSerializer->ZoneAreas; }
  TForbiddenZone GetForbiddenZone() const { return FInputSerializer->ForbiddenZone; }
  TTrafficLoad GetTrafficLoad() const { return FInputSerializer->TrafficLoad; }
  THorizontalBalanceArea GetHorizontalBalanceArea() const {
    return FInputSerializer->HorizontalBalanceArea;
  }
  TSlipCircleDefinition GetSlipCircleDefinition() const {
    return FInputSerializer->SlipCircleDefinition;
  }
  TSheetPiling GetSheetPiling() const { return FInputSerializer->SheetPiling; }
  TGeometryCreationOptions GetGeometryCreationOptions() const {
    return FInputSerializer->GeometryCreationOptions;
  }
  TDesign GetDesign() const { return FInputSerializer->Design; }

  // The profile the "Profile" element fills (not a copy).
  TDGeometry1DBase* GetProfile() const { return FProfileSerializer->ProfileTarget(); }
  // Makes the "Profile" element fill the given profile (not owned; it must
  // outlive the document's last load) instead of the serializer's own.
  void SetProfile(TDGeometry1DBase* profile) { FProfileSerializer->SetProfile(profile); }

 private:
  TSerializers Serializers();

  std::unique_ptr<TDBrevoRolvaSerializeXML> FInputSerializer;
  std::unique_ptr<TDGeometry1DBaseSerializeXML> FProfileSerializer;
  std::unique_ptr<TDGeometry2DDataSerializeXML> FGeometry2DDataSerializer;
  std::unique_ptr<TDGeometry2DSectionSerializeXML> FGeometry2DSectionSerializer;
};
