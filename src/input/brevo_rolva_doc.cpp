/*
 * Builds an XML document rooted at BrevoRolvaDoc from a file identification part and up to four
 * serializers owned by the document, chosen by bits of SerializerSelection. Loading and saving
 * both go through the list that Serializers builds, so the selection must be set before either
 * call.
 */
#include "input/brevo_rolva_doc.h"

#include <bit>

TDBrevoRolvaSerializeXMLDoc::TDBrevoRolvaSerializeXMLDoc()
    : FInputSerializer(std::make_unique<TDBrevoRolvaSerializeXML>()),
      FProfileSerializer(std::make_unique<TDGeometry1DBaseSerializeXML>()),
      FGeometry2DDataSerializer(std::make_unique<TDGeometry2DDataSerializeXML>()),
      FGeometry2DSectionSerializer(std::make_unique<TDGeometry2DSectionSerializeXML>()) {
  RootName = "BrevoRolvaDoc";
  NamespaceURI = NamespaceURIFor("/2008/BrevoRolvaDocDefinition");
}

TSerializers TDBrevoRolvaSerializeXMLDoc::Serializers() {
  TSerializers list{&FileIdentificationSerializer()};
  if (SerializerSelection & ssInput) list.push_back(FInputSerializer.get());
  if (SerializerSelection & ssProfile) list.push_back(FProfileSerializer.get());
  if (SerializerSelection & ss2DSection) list.push_back(FGeometry2DSectionSerializer.get());
  if (SerializerSelection & ss2DData) list.push_back(FGeometry2DDataSerializer.get());
  return list;
}

int TDBrevoRolvaSerializeXMLDoc::SerializerCount() const {
  // Counts the set bits among the low four, so 0x05 gives 2; the file identification entry that
  // Serializers always adds is not counted.
  return std::popcount(static_cast<unsigned>(SerializerSelection & 0x0F));
}

void TDBrevoRolvaSerializeXMLDoc::LoadFromString(const std::string& text) {
  LoadFromSerializers(Serializers(), text);
}

std::string TDBrevoRolvaSerializeXMLDoc::SaveToString() {
  TDSerializeXMLDocBaseWithFileIdentification::SaveToString();
  return SaveToSerializers(Serializers());
}
