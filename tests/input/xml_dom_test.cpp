/*
 * Tests of the XML DOM wrapper: parsing text into a TXmlDocument, walking and searching its
 * element tree through TXmlNode handles, reading and writing attributes and typed values, writing
 * back to text, and the Base64 helpers. Each test builds a document named "root", fills it with
 * ReadFromString and inspects the tree through Root(). A failed parse or an illegal name surfaces
 * as EXmlDomError. Lookups by element or attribute name ignore case throughout, and an empty
 * handle tests false.
 */
#include "input/xml_dom.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Parses the text and writes it straight back, so a test can compare the written form after one
// round trip.
std::string Parsed(const std::string& text) {
  TXmlDocument xml("root");
  xml.ReadFromString(text);
  return xml.WriteToString();
}

}  // namespace

TEST(XmlDomTest, FindNodeSearchesDepthFirstInDocumentOrderIgnoringCase) {
  TXmlDocument xml("root");
  xml.ReadFromString(
      "<a><b><target id='deep'/></b><TARGET id='second'/><c><target id='third'/></c></a>");
  TXmlNode root = xml.Root();
  // The "target" inside b is found before its shallower TARGET sibling, so the walk goes down the
  // first child's subtree before trying later siblings, and "Target" matches either spelling.
  EXPECT_EQ(root.FindNode("Target").AttributeByName("id"), "deep");
  // The starting element itself is not tested.
  EXPECT_FALSE(root.FindNode("a"));
  // Attribute names match without case too: "ID" reads the attribute written as id.
  EXPECT_EQ(root.NodeByName("b").FindNode("target").AttributeByName("ID"), "deep");
  EXPECT_FALSE(root.FindNode("missing"));
}

TEST(XmlDomTest, FindNodesFindsInOneWalkWhatFindNodeFindsForEachName) {
  TXmlDocument xml("root");
  // Names of 63 characters and more share one length class.
  const std::string longName(70, 'x');
  const std::string otherLong(64, 'y');
  xml.ReadFromString("<a><b><target id='deep'/></b><TARGET id='second'/><c><target id='third'/>" +
                     std::string("<" + otherLong + "/><" + longName + "/></c></a>"));
  const TXmlNode root = xml.Root();
  const std::vector<std::string_view> names = {"c",       "Target",
                                               "missing", "a",
                                               "TARGET",  std::string_view(longName),
                                               "B",       std::string_view(longName).substr(0, 64)};
  // Every slot starts as the root handle, so a name with no match shows that FindNodes overwrites
  // its slot with an empty handle instead of leaving the old value.
  std::vector<TXmlNode> found(names.size(), root);  // stale entries are cleared
  root.FindNodes(names, found);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(found[i], root.FindNode(names[i])) << names[i];
  EXPECT_EQ(found[1].AttributeText("ID"), "deep");
  EXPECT_FALSE(found[2]);
  EXPECT_FALSE(found[3]);
  EXPECT_TRUE(found[5]);
  // The 64-character prefix of longName falls in the same length class as the 64-character element
  // of 'y' characters, yet must match neither it nor the 70-character element.
  EXPECT_FALSE(found[7]);
}

TEST(XmlDomTest, ChildNodesAreElementsOnly) {
  TXmlDocument xml("root");
  // The text, comment, processing instruction and CDATA section between the elements are not
  // counted as children.
  xml.ReadFromString("<r>text<a/><!-- note --><?pi x?><b/><![CDATA[data]]></r>");
  TXmlNode root = xml.Root();
  EXPECT_EQ(root.NodeCount(), 2);
  EXPECT_EQ(root.Nodes(1).Name(), "b");
  // An index past the end or below zero gives an empty handle rather than failing.
  EXPECT_FALSE(root.Nodes(2));
  EXPECT_FALSE(root.Nodes(-1));
  EXPECT_EQ(root.NodeIndexByName("B"), 1);
  EXPECT_EQ(root.NodeIndexByName("c"), -1);
  std::string walked;
  for (TXmlNode child : root.Children()) walked += child.Name();
  EXPECT_EQ(walked, "ab");
  // A missing child gives empty text.
  EXPECT_EQ(root.Nodes(0).ChildText("x"), "");
}

TEST(XmlDomTest, AttributesByNameIgnoreCaseAndSetReplaces) {
  TXmlDocument xml("root");
  TXmlNode root = xml.Root();
  root.SetAttribute("Name", "one");
  root.SetAttribute("NAME", "two");
  EXPECT_EQ(root.AttributeCount(), 1);
  // The replacing call keeps the first spelling of the name and swaps only the value.
  EXPECT_EQ(root.AttributeName(0), "Name");
  EXPECT_EQ(root.AttributeByName("name"), "two");
  EXPECT_EQ(root.AttributeByName("absent"), "");
  EXPECT_EQ(root.AttributeName(5), "");
}

TEST(XmlDomTest, SetNameRejectsIllegalCharacters) {
  TXmlDocument xml("root");
  // Rejected: an empty name, a leading digit, a space, a '<' and a leading hyphen; each must throw
  // with the message quoting the name.
  for (const char* bad : {"", "1abc", "a b", "a<b", "-x"}) {
    try {
      xml.Root().SetName(bad);
      ADD_FAILURE() << bad;
    } catch (const EXmlDomError& e) {
      EXPECT_EQ(e.Message(), std::string("Illegal character in node name \"") + bad + "\"");
    }
  }
  // Colon, underscore, hyphen, digit and dot are all accepted after a leading letter.
  xml.Root().SetName("tns:Good_name-1.x");
  EXPECT_EQ(xml.Root().Name(), "tns:Good_name-1.x");
}

TEST(XmlDomTest, WritesCompactUtf8WithDeclaration) {
  TXmlDocument xml("root");
  TXmlNode child = xml.Root().NodeNew("child");
  child.WriteAttributeFloat("x", 1.0 / 3.0);
  child.WriteAttributeBool("b", true);
  child.WriteBool("e", false);
  child.SetAttribute("t", "a<b & \"c\"");
  // The output has a declaration, no whitespace between tags, and attributes in the order they
  // were set; the float is written with twelve significant digits, an attribute boolean as
  // lower-case "true" but an element boolean as "False", and <, & and " in the value are escaped.
  EXPECT_EQ(xml.WriteToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root><child x=\"0.333333333333\" "
            "b=\"true\" t=\"a&lt;b &amp; &quot;c&quot;\"><e>False</e></child></root>");
}

TEST(XmlDomTest, MalformedTextFailsWithAMessage) {
  // An empty string, an unclosed element, a mismatched end tag and plain text with no element must
  // each throw.
  for (const char* text : {"", "<a>", "<a></b>", "no xml at all"}) {
    TXmlDocument xml("root");
    EXPECT_THROW(xml.ReadFromString(text), EXmlDomError) << text;
  }
}

TEST(XmlDomTest, DoctypeEntitiesAreNeverExpanded) {
  // An internal entity bomb and an external entity both stay unexpanded text.
  const std::string bomb =
      "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]><r v=\"&b;\">&ext;</r>";
  TXmlDocument xml("root");
  xml.ReadFromString(bomb);
  EXPECT_EQ(xml.Root().AttributeByName("v"), "&b;");
  EXPECT_EQ(xml.Root().Value(), "&ext;");
  // Predefined and numeric character references are decoded: &lt;, &#65; and &#x42; become <, A
  // and B, and on writing only the < is escaped again.
  EXPECT_EQ(Parsed("<r v='&lt;&#65;&#x42;'/>"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r v=\"&lt;AB\"/>");
}

TEST(XmlDomTest, DeepNestingAndManyChildrenDoNotExhaustTheStack) {
  const int depth = 200000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<n>";
  for (int i = 0; i < depth; ++i) text += "</n>";
  TXmlDocument xml("root");
  xml.ReadFromString(text);
  // A search for a missing name has to walk all 200000 nested levels; "N" matches the elements
  // named n.
  EXPECT_FALSE(xml.Root().FindNode("absent"));
  EXPECT_TRUE(xml.Root().FindNode("N"));
}

TEST(XmlDomTest, TypedReadsFallBackToTheDefault) {
  TXmlDocument xml("root");
  xml.ReadFromString(
      "<r i='12' bad='1.5' f='1,5' f2='1,5,0' b='yes' e=''><s>txt</s><t>Yes</t><n>1</n></r>");
  TXmlNode r = xml.Root();
  EXPECT_EQ(r.ReadAttributeInteger("i", 7), 12);
  // "1.5" is not an integer, so the default 7 comes back, just as for an absent attribute.
  EXPECT_EQ(r.ReadAttributeInteger("bad", 7), 7);
  EXPECT_EQ(r.ReadAttributeInteger("absent", 7), 7);
  // A decimal comma is accepted: "1,5" reads as 1.5, while "1,5,0" is no number and gives the
  // default.
  EXPECT_DOUBLE_EQ(r.ReadAttributeFloat("f", 9.0), 1.5);
  EXPECT_DOUBLE_EQ(r.ReadAttributeFloat("f2", 9.0), 9.0);
  EXPECT_TRUE(r.ReadAttributeBool("b", false));
  // An empty attribute counts as absent.
  EXPECT_EQ(r.ReadAttributeString("e", "def"), "def");
  EXPECT_EQ(r.ReadString("S", "def"), "txt");
  EXPECT_TRUE(r.ReadBool("t", false));
  // Element booleans know only letters.
  EXPECT_FALSE(r.ReadBool("n", false));
}

TEST(XmlDomTest, Base64RoundTripsAnyBytes) {
  // Lengths 0 to 3 cover every padding case, and the five-byte string keeps its embedded zero byte
  // because its length is passed.
  for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"),
                                   std::string("abc"), std::string("\0\xff\x10zz", 5)}) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
  }
  EXPECT_EQ(EncodeBase64("Man"), "TWFu");
  // Line breaks in the encoded text are skipped while decoding.
  EXPECT_EQ(DecodeBase64("TW\nFu\r\n"), "Man");
}

TEST(XmlDomTest, DeclaredSingleByteEncodingIsReadAsUtf8) {
  TXmlDocument xml("root");
  xml.ReadFromString("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r soil=\"Zand \xe9\"/>");
  // The byte above 0x7F in the declared single-byte text comes back in its two-byte UTF-8 form.
  EXPECT_EQ(xml.Root().AttributeByName("soil"), "Zand \xc3\xa9");
  // Without a declaration the bytes stay as they are.
  xml.ReadFromString("<r soil=\"Zand \xc3\xa9\"/>");
  // Reading again into the same document replaces the previous content.
  EXPECT_EQ(xml.Root().AttributeByName("soil"), "Zand \xc3\xa9");
}
