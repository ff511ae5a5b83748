#pragma once

#include <memory>

#include "geometry/geometry_1d.h"
#include "input/serializer_xml_base.h"

// The "Profile" element's name, vocabulary and the message when it is absent;
// its XML names are tables beside the reading and writing.
class TDGeometry1DCustomSerializerXML : public TDSerializerXMLBase {
 public:
  TDGeometry1DCustomSerializerXML();
};

// Reads the "Profile" element into a 1D profile and writes a profile as one.
// The target is its own profile until SetProfile hands it another one.
class TDGeometry1DBaseSerializeXML : public TDGeometry1DCustomSerializerXML {
 public:
  TDGeometry1DBaseSerializeXML();
  ~TDGeometry1DBaseSerializeXML() override;

  // Makes the profile (not owned; it must outlive every load) the target.
  void SetProfile(TDGeometry1DBase* profile);
  TDGeometry1DBase* ProfileTarget() const { return FProfileTarget; }

  void ReadElement(TXmlNode node) override;
  // Renumbers the target's layer Ids (L0, L1, ...) before writing them.
  void WriteElement(TXmlNode node) override;

 protected:
  // Whether the profile is of the class this serializer fills.
  virtual bool IsOfProfileClass(const TDGeometry1DBase& profile) const;
  virtual void WriteLayer(TXmlNode node, int index);
  virtual void ReadLayer(TXmlNode node, int index);
  virtual void CreateOwnProfile();
  virtual void FreeOwnProfile();

 private:
  // The unprefixed layer container, else the prefixed one, else none.
  TXmlNode FindLayers(TXmlNode element) const;

  TDGeometry1DBase* FProfileTarget = nullptr;
  std::unique_ptr<TDGeometry1DBase> FOwnProfile;
};
