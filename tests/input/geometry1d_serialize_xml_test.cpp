/*
 * Tests the profile serializer. It reads profile attributes and a list of layers into a
 * TDGeometry1DBase that the caller supplies, derives the bottom level, and turns the special layer
 * ids into indexes. Loads fail on missing required fields and on an ambiguous duplicate id.
 * Writing renumbers the ids, and the serializer keeps its own profile as the target until another
 * is set.
 */
#include "input/geometry1d_serialize_xml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry_base.h"
#include "input/brevo_rolva_doc.h"
#include "input/input_documents.h"

namespace {

const std::string kUnreadable = "The input XML string is unreadable.\r\n";

// Builds a self-closing layer element under any element name. Extra attributes are appended after
// a space only when given, so Layer("a", "L0", "Clay", "0") gives <a ID='L0' SoilID='Clay'
// TopLevel='0'/>.
std::string Layer(const std::string& name, const std::string& id, const std::string& soil,
                  const std::string& top, const std::string& extra = "") {
  return "<" + name + " ID='" + id + "' SoilID='" + soil + "' TopLevel='" + top + "'" +
         (extra.empty() ? "" : " " + extra) + "/>";
}

std::string ThreeLayers() {
  // The three tops fall from 1.0 to -6.5, so -6.5 is the lowest layer top for the bottom-level
  // cases.
  return "<Layers>" + Layer("tns:Layer", "L0", "Clay", "1.0") +
         Layer("tns:Layer", "L1", "Peat", "-2.0") + Layer("tns:Layer", "L2", "Sand", "-6.5") +
         "</Layers>";
}

// Loads the document with the profile element into the given profile.
void LoadProfile(TDGeometry1DBase& profile, const std::string& attributes,
                 const std::string& children) {
  TDBrevoRolvaSerializeXMLDoc doc;
  // The target is set before loading so the read lands in the caller's object. The object outlives
  // the local document because it belongs to the caller.
  doc.SetProfile(&profile);
  doc.LoadFromString(Document("<tns:Profile " + attributes + ">" + children + "</tns:Profile>"));
}

// Catches the broader EError, so both wrapped load failures and other errors of that family turn
// into message text.
std::string LoadFailure(const std::string& attributes, const std::string& children) {
  TDGeometry1DBase profile;
  try {
    LoadProfile(profile, attributes, children);
  } catch (const EError& e) {
    return e.Message();
  }
  return "no failure";
}

}  // namespace

TEST(Geometry1DSerializeXMLTest, ReadsProfileAndLayersIntoTheGivenTarget) {
  TDGeometry1DBase profile;
  // Several lenient readings happen here. "12,5" shows that a comma is taken as the decimal
  // separator, and 'yes' reads as true. The three layer elements have different names, so any
  // child of Layers counts as a layer.
  LoadProfile(profile,
              "Name='P' XCoordinate='12,5' YCoordinate='3' PhreaticLevel='-0.5' "
              "HasPhreaticLevel='yes' BottomLevel='-20' InfiltrationLayerId='l1' "
              "BottomSandLayerId='L2'",
              "<Layers>" +
                  Layer("tns:Layer", "L0", "Clay", "1.0",
                        "ExcessPorePressureAtTop='1.5' ExcessPorePressureAtBottom='2.5' "
                        "OCRValue='1.8' PlAtTop='1' PlAtBottom='3'") +
                  Layer("Item", "L1", "Peat", "-2.0") +
                  Layer("Other", "L2", "Sand", "-6.5", "OCRValue='bad' PlAtTop='x'") + "</Layers>");
  EXPECT_EQ(profile.Name, "P");
  EXPECT_EQ(profile.XCoordinate, 12.5);
  EXPECT_EQ(profile.YCoordinate, 3.0);
  EXPECT_EQ(profile.PhreaticLevel, -0.5);
  EXPECT_TRUE(profile.HasPhreaticLevel);
  EXPECT_EQ(profile.BottomLevel, -20.0);
  ASSERT_EQ(profile.LayerCount(), 3);
  EXPECT_EQ(profile.GetLayerId(1), "L1");
  EXPECT_EQ(profile.GetMaterialName(1), "Peat");
  EXPECT_EQ(profile.GetTopLevel(2), -6.5);
  EXPECT_EQ(profile.GetExcessPorePressureAtTop(0), 1.5);
  EXPECT_EQ(profile.GetExcessPorePressureAtBottom(0), 2.5);
  EXPECT_EQ(profile.GetOCRValue(0), 1.8);
  EXPECT_EQ(profile.GetPlAtTop(0), 1);
  EXPECT_EQ(profile.GetPlAtBottom(0), 3);
  // Absent or malformed optional values take the descriptor defaults.
  EXPECT_EQ(profile.GetOCRValue(1), 1.0);
  EXPECT_EQ(profile.GetOCRValue(2), 1.0);
  EXPECT_EQ(profile.GetPlAtTop(2), 0);
  EXPECT_EQ(profile.GetInBetweenSandLayer(), -1);
  // 'l1' matches the stored id "L1", so special-layer ids are matched ignoring case. The absent
  // in-between id gives -1.
  EXPECT_EQ(profile.GetInfiltrationLayer(), 1);
  EXPECT_EQ(profile.GetBottomSandLayer(), 2);
}

// The bottom is the lower of the given BottomLevel and the lowest layer top. A given -20 wins over
// -6.5; a given -3 loses to -6.5; with none given, -6.5 results.
TEST(Geometry1DSerializeXMLTest, BottomLevelIsTheLowestOfGivenBottomAndLayerTops) {
  struct TCase {
    const char* attributes;
    double bottom;
  };
  for (const TCase& c : {TCase{"Name='P'", -6.5}, TCase{"Name='P' BottomLevel='-20'", -20.0},
                         TCase{"Name='P' BottomLevel='-3'", -6.5}}) {
    TDGeometry1DBase profile;
    LoadProfile(profile, c.attributes, ThreeLayers());
    EXPECT_EQ(profile.BottomLevel, c.bottom) << c.attributes;
  }
}

TEST(Geometry1DSerializeXMLTest, UnprefixedLayerContainerWinsOverThePrefixedOne) {
  TDGeometry1DBase profile;
  LoadProfile(profile, "Name='P'",
              "<tns:Layers>" + Layer("a", "X0", "Prefixed", "0") + "</tns:Layers>" + ThreeLayers());
  EXPECT_EQ(profile.LayerCount(), 3);
  EXPECT_EQ(profile.GetMaterialName(0), "Clay");

  TDGeometry1DBase prefixedOnly;
  LoadProfile(prefixedOnly, "Name='P'",
              "<tns:Layers>" + Layer("a", "X0", "Prefixed", "0") + "</tns:Layers>");
  EXPECT_EQ(prefixedOnly.LayerCount(), 1);
  EXPECT_EQ(prefixedOnly.GetMaterialName(0), "Prefixed");
}

// Without a Layers container the profile keeps the single layer it was reset to: id L0, the
// default material and top 0. All special-layer indexes are -1, while the given bottom level still
// applies.
TEST(Geometry1DSerializeXMLTest, ProfileWithoutLayersKeepsTheResetLayer) {
  TDGeometry1DBase profile;
  LoadProfile(profile, "Name='Bare' BottomLevel='-5'", "");
  ASSERT_EQ(profile.LayerCount(), 1);
  EXPECT_EQ(profile.GetLayerId(0), "L0");
  EXPECT_EQ(profile.GetMaterialName(0), "Onbepaald");
  EXPECT_EQ(profile.GetTopLevel(0), 0.0);
  EXPECT_EQ(profile.BottomLevel, -5.0);
  EXPECT_EQ(profile.GetInBetweenSandLayer(), -1);
  EXPECT_EQ(profile.GetInfiltrationLayer(), -1);
  EXPECT_EQ(profile.GetBottomSandLayer(), -1);

  // An absent or empty profile element leaves the target alone.
  TDGeometry1DBase untouched;
  untouched.SetName("Mine");
  TDBrevoRolvaSerializeXMLDoc doc;
  doc.SetProfile(&untouched);
  doc.LoadFromString(Document("<tns:Profile/>"));
  EXPECT_FALSE(doc.ProfileSerializer().Found);
  EXPECT_EQ(untouched.Name, "Mine");
  // 0 is a fresh object's value, showing that an element treated as absent did not reset the
  // target at all.
  EXPECT_EQ(untouched.GetInBetweenSandLayer(), 0);
}

TEST(Geometry1DSerializeXMLTest, RequiredValuesAndDuplicateIdsFailTheLoad) {
  // "Sand" and "SAND" differ only in case, so they collide for lookups that ignore case.
  const std::string layers2 =
      "<Layers>" + Layer("a", "Sand", "S1", "0") + Layer("b", "SAND", "S2", "-1") + "</Layers>";
  struct TCase {
    std::string attributes;
    std::string children;
    std::string message;
  };
  // Required fields fail when missing or empty. For a layer, the message names the child's own
  // element name, here "a". The duplicate message quotes the id as written in the special-layer
  // attribute.
  const std::vector<TCase> cases = {
      {"XCoordinate='1'", "", "Field Name is required for node tns:Profile."},
      {"Name=''", "", "Field Name is required for node tns:Profile."},
      {"Name='P'", "<Layers><a SoilID='Clay' TopLevel='0'/></Layers>",
       "Field ID is required for node a."},
      {"Name='P'", "<Layers><a ID='L0' TopLevel='0'/></Layers>",
       "Field SoilID is required for node a."},
      {"Name='P'", "<Layers><a ID='L0' SoilID='Clay'/></Layers>",
       "Field TopLevel is required for node a."},
      {"Name='P' BottomSandLayerId='sand'", layers2, "Duplicate Layer Id \"sand\""},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LoadFailure(c.attributes, c.children), kUnreadable + c.message) << c.attributes;
  // Duplicate Ids are harmless while no special layer names them.
  EXPECT_EQ(LoadFailure("Name='P' BottomSandLayerId='Clay'", layers2), "no failure");
}

// Writing replaces the ids by position, L0, L1, and so on, both in the output and in the profile
// itself, as the later checks show. BottomSandLayerId is written from index 1 as "L1". The -1
// in-between index and the out-of-range infiltration index 7 write no attribute.
TEST(Geometry1DSerializeXMLTest, WritingRenumbersLayerIds) {
  TDGeometry1DBaseSerializeXML serializer;
  TDGeometry1DBase profile;
  profile.SetName("P");
  profile.SetLayerCount(2);
  profile.SetLayerId(0, "A");
  profile.SetMaterialName(0, "Clay");
  profile.SetTopLevel(0, 1.0);
  profile.SetLayerId(1, "B");
  profile.SetMaterialName(1, "Sand");
  profile.SetTopLevel(1, -4.0);
  profile.SetOCRValue(1, 1.0);
  profile.SetBottomSandLayer(1);
  profile.SetInBetweenSandLayer(-1);
  profile.SetInfiltrationLayer(7);
  serializer.SetProfile(&profile);
  serializer.Prefix = "p:";
  TXmlDocument xml("r");
  // The profile element takes whatever name the caller gave the node. The Layers container and
  // each Layer use the serializer's Prefix "p:". Unset values appear with a fresh profile's
  // values, such as bottom level -10, and whole numbers are written without a decimal part.
  serializer.WriteElement(xml.Root().NodeNew("tns:Profile"));
  EXPECT_EQ(xml.WriteToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><tns:Profile Name=\"P\" "
            "XCoordinate=\"0\" YCoordinate=\"0\" PhreaticLevel=\"0\" HasPhreaticLevel=\"false\" "
            "BottomLevel=\"-10\" BottomSandLayerId=\"L1\"><p:Layers>"
            "<p:Layer ID=\"L0\" SoilID=\"Clay\" TopLevel=\"1\" ExcessPorePressureAtTop=\"0\" "
            "ExcessPorePressureAtBottom=\"0\" OCRValue=\"1\" PlAtTop=\"0\" PlAtBottom=\"0\"/>"
            "<p:Layer ID=\"L1\" SoilID=\"Sand\" TopLevel=\"-4\" ExcessPorePressureAtTop=\"0\" "
            "ExcessPorePressureAtBottom=\"0\" OCRValue=\"1\" PlAtTop=\"0\" PlAtBottom=\"0\"/>"
            "</p:Layers></tns:Profile></r>");
  EXPECT_EQ(profile.GetLayerId(0), "L0");
  EXPECT_EQ(profile.GetLayerId(1), "L1");

  // With zero layers, no Layers container is written at all.
  profile.SetLayerCount(0);
  TXmlDocument empty("r");
  serializer.WriteElement(empty.Root().NodeNew("tns:Profile"));
  EXPECT_FALSE(empty.Root().FindNode("p:Layers"));

  profile.SetName("");
  // The required Name is checked on writing too, so an empty name throws before anything useful is
  // written.
  EXPECT_THROW(serializer.WriteElement(empty.Root().NodeNew("x")), EDSerializerXMLBase);
}

// A new serializer owns a default profile named "New Profile" and reads into it until SetProfile
// points it elsewhere. A derived TDGeometry1D is accepted, while a null pointer fails an
// assertion.
TEST(Geometry1DSerializeXMLTest, OwnProfileIsTheTargetUntilAnotherIsSet) {
  TDGeometry1DBaseSerializeXML serializer;
  TDGeometry1DBase* own = serializer.ProfileTarget();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Name, "New Profile");
  TDGeometry1D derived;
  serializer.SetProfile(&derived);
  EXPECT_EQ(serializer.ProfileTarget(), &derived);
  EXPECT_THROW(serializer.SetProfile(nullptr), EAssertionFailed);
}
