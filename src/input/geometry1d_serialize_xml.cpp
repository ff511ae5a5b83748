#include "input/geometry1d_serialize_xml.h"

namespace {

constexpr bool kAttribute = true;
constexpr bool kElement = false;
constexpr bool kRequired = true;
constexpr bool kOptional = false;

}  // namespace

TDGeometry1DCustomSerializerXML::TDGeometry1DCustomSerializerXML() {
  ElementName = "Profile";
  NamespaceURI = NamespaceURIFor("/2008/ProfileDefinition");
  NotFoundMessage = "No profile found";
  AddField(FName, "Name", xftString, kAttribute, kRequired, "");
  AddField(FXCoordinate, "XCoordinate", xftFloat, kAttribute, kOptional, 0.0);
  AddField(FYCoordinate, "YCoordinate", xftFloat, kAttribute, kOptional, 0.0);
  AddField(FPhreaticLevel, "PhreaticLevel", xftFloat, kAttribute, kOptional, 0.0);
  AddField(FHasPhreaticLevel, "HasPhreaticLevel", xftBoolean, kAttribute, kOptional, false);
  AddField(FBottomLevel, "BottomLevel", xftFloat, kAttribute, kOptional, 0.0);
  AddField(FInBetweenSandLayerId, "InBetweenSandLayerId", xftString, kAttribute, kOptional, "");
  AddField(FInfiltrationLayerId, "InfiltrationLayerId", xftString, kAttribute, kOptional, "");
  AddField(FBottomSandLayerId, "BottomSandLayerId", xftString, kAttribute, kOptional, "");
  AddField(FLayers, "Layers", xftString, kElement, kOptional);
  AddField(FLayer, "Layer", xftString, kElement, kOptional);
  AddField(FID, "ID", xftString, kAttribute, kRequired, "");
  AddField(FSoilID, "SoilID", xftString, kAttribute, kRequired, "");
  AddField(FTopLevel, "TopLevel", xftFloat, kAttribute, kRequired, 0.0);
  AddField(FExcessPorePressureAtTop, "ExcessPorePressureAtTop", xftFloat, kAttribute, kOptional,
           0.0);
  AddField(FExcessPorePressureAtBottom, "ExcessPorePressureAtBottom", xftFloat, kAttribute,
           kOptional, 0.0);
  AddField(FOCRValue, "OCRValue", xftFloat, kAttribute, kOptional, 1.0);
  AddField(FPlAtTop, "PlAtTop", xftInteger, kAttribute, kOptional, 0);
  AddField(FPlAtBottom, "PlAtBottom", xftInteger, kAttribute, kOptional, 0);
}

TDGeometry1DBaseSerializeXML::TDGeometry1DBaseSerializeXML() {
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
  if (FProfileTarget == FOwnProfile.get()) FProfileTarget = nullptr;
  FOwnProfile.reset();
}

// --- reading -------------------------------------------------------------------

void TDGeometry1DBaseSerializeXML::ReadElement(TXmlNode node) {
  Check(FProfileTarget != nullptr && node.Assigned(), "Assertion failure");
  TDGeometry1DBase& profile = *FProfileTarget;
  profile.SetName(ReadString(node, FName));
  profile.XCoordinate = ReadFloat(node, FXCoordinate);
  profile.YCoordinate = ReadFloat(node, FYCoordinate);
  profile.PhreaticLevel = ReadFloat(node, FPhreaticLevel);
  profile.HasPhreaticLevel = ReadBoolean(node, FHasPhreaticLevel);
  profile.SetBottomLevel(ReadFloat(node, FBottomLevel));
  if (TXmlNode layers = FindLayers(node)) {
    const std::vector<TXmlNode> children = layers.ChildNodes();
    profile.SetLayerCount(static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i) ReadLayer(children[i], static_cast<int>(i));
  }
  profile.SetInBetweenSandLayer(SpecialLayerIndex(ReadString(node, FInBetweenSandLayerId)));
  profile.SetInfiltrationLayer(SpecialLayerIndex(ReadString(node, FInfiltrationLayerId)));
  profile.SetBottomSandLayer(SpecialLayerIndex(ReadString(node, FBottomSandLayerId)));
}

TXmlNode TDGeometry1DBaseSerializeXML::FindLayers(TXmlNode element) const {
  TXmlNode layers = element.FindNode(FLayers.Name);
  return layers ? layers : element.FindNode(Qualified(FLayers));
}

void TDGeometry1DBaseSerializeXML::ReadLayer(TXmlNode node, int index) {
  TDGeometry1DBase& profile = *FProfileTarget;
  profile.SetLayerId(index, ReadString(node, FID));
  profile.SetMaterialName(index, ReadString(node, FSoilID));
  profile.SetTopLevel(index, ReadFloat(node, FTopLevel));
  profile.SetExcessPorePressureAtTop(index, ReadFloat(node, FExcessPorePressureAtTop));
  profile.SetExcessPorePressureAtBottom(index, ReadFloat(node, FExcessPorePressureAtBottom));
  profile.SetOCRValue(index, ReadFloat(node, FOCRValue));
  profile.SetPlAtTop(index, ReadInteger(node, FPlAtTop));
  profile.SetPlAtBottom(index, ReadInteger(node, FPlAtBottom));
}

std::int32_t TDGeometry1DBaseSerializeXML::SpecialLayerIndex(const std::string& id) const {
  // An absent attribute names no layer, even when a layer has an empty Id.
  return id.empty() ? -1 : FProfileTarget->LayerIndexById(id);
}

// --- writing -------------------------------------------------------------------

void TDGeometry1DBaseSerializeXML::WriteElement(TXmlNode node) {
  Check(FProfileTarget != nullptr && node.Assigned(), "Assertion failure");
  TDGeometry1DBase& profile = *FProfileTarget;
  profile.RenumberLayerIds();
  WriteString(node, FName, profile.Name);
  WriteFloat(node, FXCoordinate, profile.XCoordinate);
  WriteFloat(node, FYCoordinate, profile.YCoordinate);
  WriteFloat(node, FPhreaticLevel, profile.PhreaticLevel);
  WriteBoolean(node, FHasPhreaticLevel, profile.HasPhreaticLevel);
  WriteFloat(node, FBottomLevel, profile.BottomLevel);
  WriteString(node, FInBetweenSandLayerId, profile.GetLayerId(profile.GetInBetweenSandLayer()));
  WriteString(node, FInfiltrationLayerId, profile.GetLayerId(profile.GetInfiltrationLayer()));
  WriteString(node, FBottomSandLayerId, profile.GetLayerId(profile.GetBottomSandLayer()));
  if (profile.LayerCount() == 0) return;
  TXmlNode layers = node.NodeNew(Qualified(FLayers));
  for (int i = 0; i < profile.LayerCount(); ++i) WriteLayer(layers.NodeNew(Qualified(FLayer)), i);
}

void TDGeometry1DBaseSerializeXML::WriteLayer(TXmlNode node, int index) {
  const TDGeometry1DBase& profile = *FProfileTarget;
  WriteString(node, FID, profile.GetLayerId(index));
  WriteString(node, FSoilID, profile.GetMaterialName(index));
  WriteFloat(node, FTopLevel, profile.GetTopLevel(index));
  WriteFloat(node, FExcessPorePressureAtTop, profile.GetExcessPorePressureAtTop(index));
  WriteFloat(node, FExcessPorePressureAtBottom, profile.GetExcessPorePressureAtBottom(index));
  WriteFloat(node, FOCRValue, profile.GetOCRValue(index));
  WriteInteger(node, FPlAtTop, profile.GetPlAtTop(index));
  WriteInteger(node, FPlAtBottom, profile.GetPlAtBottom(index));
}
