// The "Profile" element: a 1D profile and its layers, each read and written from a field table.
#include "input/geometry1d_serialize_xml.h"

#include "input/record_fields.h"

namespace {

using TProfile = TDGeometry1DBase;
constexpr TPresence kRequired = TPresence::Required;
constexpr TPresence kOptional = TPresence::Optional;

// One layer of a profile as a record: its values go through the profile's
// layer accessors, which keep the profile consistent (a top below the bottom
// pulls the bottom down).
struct TProfileLayer {
  // Not owned. Index counts the profile's layers from 0.
  TProfile* Profile = nullptr;
  int Index = 0;
};

// Converts a read value to the type the profile's layer getter returns; LayerField picks T from
// that getter.
template <class T>
T ValueAs(const TXMLValue& value);
template <>
double ValueAs<double>(const TXMLValue& value) {
  return XMLValueFloat(value);
}
template <>
std::int32_t ValueAs<std::int32_t>(const TXMLValue& value) {
  return XMLValueInteger(value);
}
template <>
std::string ValueAs<std::string>(const TXMLValue& value) {
  return XMLValueText(value);
}

// T comes from the getter and Arg from the setter, so a setter taking const std::string& pairs
// with a getter returning std::string. No Float member is set, so ReadFields always goes through
// Store and the profile's setters.
template <class T, class Arg>
TRecordField<TProfileLayer> LayerField(const std::string& name, TXMLFieldType kind,
                                       TPresence presence, const TXMLValue& defaultValue,
                                       void (TProfile::*set)(int, Arg),
                                       T (TProfile::*get)(int) const) {
  return record_fields::Attribute<TProfileLayer>(
      name, kind, presence, defaultValue,
      [set](TProfileLayer& layer, const TXMLValue& v) {
        (layer.Profile->*set)(layer.Index, ValueAs<T>(v));
      },
      [get](const TProfileLayer& layer) { return TXMLValue((layer.Profile->*get)(layer.Index)); });
}

const TRecordFields<TProfileLayer>& LayerFields() {
  // Built once on first use. Its order is the order attributes are read and written. ID, SoilID
  // and TopLevel are required. OCRValue defaults to 1.0, while the other numeric attributes
  // default to 0.
  static const TRecordFields<TProfileLayer> fields{
      LayerField("ID", xftString, kRequired, "", &TProfile::SetLayerId, &TProfile::GetLayerId),
      LayerField("SoilID", xftString, kRequired, "", &TProfile::SetMaterialName,
                 &TProfile::GetMaterialName),
      LayerField("TopLevel", xftFloat, kRequired, 0.0, &TProfile::SetTopLevel,
                 &TProfile::GetTopLevel),
      LayerField("ExcessPorePressureAtTop", xftFloat, kOptional, 0.0,
                 &TProfile::SetExcessPorePressureAtTop, &TProfile::GetExcessPorePressureAtTop),
      LayerField("ExcessPorePressureAtBottom", xftFloat, kOptional, 0.0,
                 &TProfile::SetExcessPorePressureAtBottom,
                 &TProfile::GetExcessPorePressureAtBottom),
      LayerField("OCRValue", xftFloat, kOptional, 1.0, &TProfile::SetOCRValue,
                 &TProfile::GetOCRValue),
      LayerField("PlAtTop", xftInteger, kOptional, 0, &TProfile::SetPlAtTop, &TProfile::GetPlAtTop),
      LayerField("PlAtBottom", xftInteger, kOptional, 0, &TProfile::SetPlAtBottom,
                 &TProfile::GetPlAtBottom),
  };
  return fields;
}

// The attributes of the profile that do not depend on its layers.
const TRecordFields<TProfile>& ProfileFields() {
  // The FloatField and BooleanField entries write straight into the profile's members. Name alone
  // goes through SetName.
  static const TRecordFields<TProfile> fields{
      record_fields::Attribute<TProfile>(
          "Name", xftString, kRequired, "",
          [](TProfile& p, const TXMLValue& v) { p.SetName(XMLValueText(v)); },
          [](const TProfile& p) { return TXMLValue(p.Name); }),
      FloatField("XCoordinate", &TProfile::XCoordinate, kOptional),
      FloatField("YCoordinate", &TProfile::YCoordinate, kOptional),
      FloatField("PhreaticLevel", &TProfile::PhreaticLevel, kOptional),
      BooleanField("HasPhreaticLevel", &TProfile::HasPhreaticLevel, kOptional),
      FloatField("BottomLevel", &TProfile::BottomLevel, kOptional),
  };
  return fields;
}

// A special layer named by its Id; an absent attribute names no layer, even
// when a layer has an empty Id.
TRecordField<TProfile> SpecialLayerField(const std::string& name,
                                         void (TProfile::*set)(std::int32_t),
                                         std::int32_t (TProfile::*get)() const) {
  // An empty Id stores -1; otherwise the index LayerIndexById finds for it. Writing turns the
  // stored index back into that layer's Id.
  return record_fields::Attribute<TProfile>(
      name, xftString, kOptional, "",
      [set](TProfile& p, const TXMLValue& v) {
        const std::string id = XMLValueText(v);
        (p.*set)(id.empty() ? -1 : p.LayerIndexById(id));
      },
      [get](const TProfile& p) { return TXMLValue(p.GetLayerId((p.*get)())); });
}

// Read after the layers, whose Ids they name.
const TRecordFields<TProfile>& SpecialLayerFields() {
  // Read after the layers because LayerIndexById searches the layers just loaded; ReadElement
  // keeps that order.
  static const TRecordFields<TProfile> fields{
      SpecialLayerField("InBetweenSandLayerId", &TProfile::SetInBetweenSandLayer,
                        &TProfile::GetInBetweenSandLayer),
      SpecialLayerField("InfiltrationLayerId", &TProfile::SetInfiltrationLayer,
                        &TProfile::GetInfiltrationLayer),
      SpecialLayerField("BottomSandLayerId", &TProfile::SetBottomSandLayer,
                        &TProfile::GetBottomSandLayer),
  };
  return fields;
}

const TXMLSerializerField& LayersElement() {
  // Static, so each container name is registered once and shared by every serializer.
  static const TXMLSerializerField field = ContainerField("Layers");
  return field;
}

const TXMLSerializerField& LayerElement() {
  static const TXMLSerializerField field = ContainerField("Layer");
  return field;
}

}  // namespace

TDGeometry1DCustomSerializerXML::TDGeometry1DCustomSerializerXML() {
  ElementName = "Profile";
  NamespaceURI = NamespaceURIFor("/2008/ProfileDefinition");
  NotFoundMessage = "No profile found";
}

TDGeometry1DBaseSerializeXML::TDGeometry1DBaseSerializeXML() {
  // Leaves the serializer with a non-null target from construction on. Here the virtual calls
  // resolve to this class's own versions, not a derived class's.
  CreateOwnProfile();
}

TDGeometry1DBaseSerializeXML::~TDGeometry1DBaseSerializeXML() {
  FreeOwnProfile();
}

void TDGeometry1DBaseSerializeXML::SetProfile(TDGeometry1DBase* profile) {
  Check(profile != nullptr && IsOfProfileClass(*profile), "Assertion failure");
  FProfileTarget = profile;
}

bool TDGeometry1DBaseSerializeXML::IsOfProfileClass(const TDGeometry1DBase& /*profile*/) const {
  return true;
}

void TDGeometry1DBaseSerializeXML::CreateOwnProfile() {
  FOwnProfile = std::make_unique<TDGeometry1DBase>();
  SetProfile(FOwnProfile.get());
}

void TDGeometry1DBaseSerializeXML::FreeOwnProfile() {
  // A profile handed in through SetProfile stays the target after the own profile is freed; only a
  // target pointing at the own profile is cleared.
  if (FProfileTarget == FOwnProfile.get()) FProfileTarget = nullptr;
  FOwnProfile.reset();
}

// --- reading -------------------------------------------------------------------

void TDGeometry1DBaseSerializeXML::ReadElement(TXmlNode node) {
  Check(FProfileTarget != nullptr && node.Assigned(), "Assertion failure");
  TDGeometry1DBase& profile = *FProfileTarget;
  // Order matters. Profile attributes come first, then the layer count is set so each index has a
  // slot, then the layers, and last the special layers that refer to them.
  ReadFields(*this, node, ProfileFields(), profile);
  // With no layer container, SetLayerCount is not called and the target keeps whatever layers it
  // already had.
  if (TXmlNode layers = FindLayers(node)) {
    profile.SetLayerCount(layers.NodeCount());
    int index = 0;
    // Every child of the container is read as a layer whatever its name, at indices 0, 1, 2, … in
    // document order.
    for (TXmlNode layer : layers.Children()) ReadLayer(layer, index++);
  }
  ReadFields(*this, node, SpecialLayerFields(), profile);
}

TXmlNode TDGeometry1DBaseSerializeXML::FindLayers(TXmlNode element) const {
  TXmlNode layers = element.FindNode(LayersElement().Name);
  // The unprefixed name wins when both forms are present.
  return layers ? layers : element.FindNode(Qualified(LayersElement()));
}

void TDGeometry1DBaseSerializeXML::ReadLayer(TXmlNode node, int index) {
  // Pairs the target with the index so the layer accessors act on the profile directly.
  TProfileLayer layer{FProfileTarget, index};
  ReadFields(*this, node, LayerFields(), layer);
}

// --- writing -------------------------------------------------------------------

void TDGeometry1DBaseSerializeXML::WriteElement(TXmlNode node) {
  Check(FProfileTarget != nullptr && node.Assigned(), "Assertion failure");
  TDGeometry1DBase& profile = *FProfileTarget;
  // Renumbering comes before any writing, so the special-layer attributes written next name the
  // same Ids as the layers written after them.
  profile.RenumberLayerIds();
  WriteFields(*this, node, ProfileFields(), profile);
  WriteFields(*this, node, SpecialLayerFields(), profile);
  // An empty profile writes no layer container at all.
  if (profile.LayerCount() == 0) return;
  TXmlNode layers = node.NodeNew(Qualified(LayersElement()));
  for (int i = 0; i < profile.LayerCount(); ++i)
    WriteLayer(layers.NodeNew(Qualified(LayerElement())), i);
}

void TDGeometry1DBaseSerializeXML::WriteLayer(TXmlNode node, int index) {
  // const because WriteFields only calls the getters.
  const TProfileLayer layer{FProfileTarget, index};
  WriteFields(*this, node, LayerFields(), layer);
}
