/*
 * Tests the serializer base: namespace prefix numbering, lookup and declaration, field definitions
 * with typed defaults, reading a field from an attribute or child with conversion and fallback to
 * the default, required-field failures, typed writing, and prefix assignment and resolution across
 * parent and child serializers.
 */
#include "input/serializer_xml_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A minimal concrete subclass whose element reading and writing do nothing, so the base class's
// methods can be called directly.
class TTestSerializer : public TDSerializerXMLBase {
 public:
  using TDSerializerXMLBase::TDSerializerXMLBase;
  void ReadElement(TXmlNode) override {}
  void WriteElement(TXmlNode) override {}
};

// Makes a field named "V". AddField converts the given default to the field's type or throws when
// it cannot.
TXMLSerializerField Field(TXMLFieldType type, bool isAttribute, bool isRequired,
                          const TXMLValue& def = {}) {
  TXMLSerializerField field;
  TDSerializerXMLBase::AddField(field, "V", type, isAttribute, isRequired, def);
  return field;
}

}  // namespace

TEST(SerializerXMLBaseTest, NextPrefixNumbersFromTheSecondCall) {
  int counter = 0;
  // Counter 0 gives the bare "tns:". Later calls append the counter's current value before
  // incrementing it, so 12 gives "tns12:".
  EXPECT_EQ(NextPrefix(counter), "tns:");
  EXPECT_EQ(NextPrefix(counter), "tns1:");
  EXPECT_EQ(NextPrefix(counter), "tns2:");
  EXPECT_EQ(counter, 3);
  counter = 12;
  EXPECT_EQ(NextPrefix(counter), "tns12:");
}

TEST(SerializerXMLBaseTest, LookupPrefixTakesTheFirstAttributeWithTheUri) {
  const std::string uri = "http://host/2008/X";
  struct TCase {
    const char* attributes;
    const char* prefix;
  };
  // The first attribute in document order whose value equals the URI exactly decides the prefix,
  // taken from the part of its name after any "xmlns:". So an unrelated attribute name such as
  // "plain" becomes "plain:". With no match the prefix is "tns:".
  const std::vector<TCase> cases = {
      {"", "tns:"},
      {"xmlns:abc='http://host/2008/X'", "abc:"},
      {"xmlns:a='other' xmlns:b='http://host/2008/X' xmlns:c='http://host/2008/X'", "b:"},
      {"xmlns:abc='HTTP://HOST/2008/X'", "tns:"},  // values compare case-sensitively
      {"plain='http://host/2008/X'", "plain:"},
      {"xmlns='http://host/2008/X'", "xmlns:"},
  };
  for (const TCase& c : cases) {
    TXmlDocument xml("r");
    xml.ReadFromString(std::string("<r ") + c.attributes + "/>");
    EXPECT_EQ(LookupPrefix(xml.Root(), uri), c.prefix) << c.attributes;
  }
  // A null node fails an assertion instead of returning the fallback prefix.
  EXPECT_THROW(LookupPrefix(TXmlNode(), uri), EAssertionFailed);
}

TEST(SerializerXMLBaseTest, DeclareNamespaceAddsOrReplaces) {
  TXmlDocument xml("r");
  DeclareNamespace(xml.Root(), "tns2:", "one");
  DeclareNamespace(xml.Root(), "tns2:", "two");
  // The second declaration for the same prefix replaces the first's value instead of adding an
  // attribute. The attribute name drops the prefix's trailing colon.
  EXPECT_EQ(xml.Root().AttributeCount(), 1);
  EXPECT_EQ(xml.Root().AttributeName(0), "xmlns:tns2");
  EXPECT_EQ(xml.Root().AttributeValue(0), "two");
}

TEST(SerializerXMLBaseTest, AddFieldNormalisesAndValidatesDefaults) {
  // A missing or empty default becomes the type's zero or empty value. Texts are parsed, so "TRUE"
  // gives true, and a numeric default for a float field becomes a double.
  EXPECT_EQ(Field(xftInteger, true, false).DefaultValue, TXMLValue(std::int32_t{0}));
  EXPECT_EQ(Field(xftFloat, true, false, "").DefaultValue, TXMLValue(0.0));
  EXPECT_EQ(Field(xftBoolean, true, false).DefaultValue, TXMLValue(false));
  EXPECT_EQ(Field(xftInteger, true, false, "42").DefaultValue, TXMLValue(std::int32_t{42}));
  EXPECT_EQ(Field(xftFloat, true, false, "-2.5").DefaultValue, TXMLValue(-2.5));
  EXPECT_EQ(Field(xftFloat, true, false, 3).DefaultValue, TXMLValue(3.0));
  EXPECT_EQ(Field(xftBoolean, true, false, "TRUE").DefaultValue, TXMLValue(true));
  EXPECT_EQ(Field(xftString, true, false).DefaultValue, TXMLValue(std::string()));

  struct TCase {
    TXMLFieldType type;
    const char* def;
    const char* kind;
  };
  // Defaults are parsed more strictly than read values: "1,5" and "yes" are rejected here although
  // reading accepts them. The integer type is named "numeric" in the message.
  for (const TCase& c : {TCase{xftInteger, "1.5", "numeric"}, TCase{xftBoolean, "yes", "boolean"},
                         TCase{xftFloat, "1,5", "float"}, TCase{xftFloat, "abc", "float"}}) {
    try {
      Field(c.type, true, false, c.def);
      ADD_FAILURE() << c.def;
    } catch (const EDSerializerXMLBase& e) {
      EXPECT_EQ(e.Message(), std::string("Default value for XML field \"V\" is not valid. "
                                         "XMLFieldtype = \"") +
                                 c.kind + "\"");
    }
  }
}

TEST(SerializerXMLBaseTest, ReadFieldConvertsOrFallsBackToTheDefault) {
  struct TCase {
    const char* element;  // the node, with an attribute or child named V
    TXMLSerializerField field;
    TXMLValue expected;
  };
  const std::vector<TCase> cases = {
      {"<n V='text'/>", Field(xftString, true, true), std::string("text")},
      {"<n V='1,5'/>", Field(xftFloat, true, true, 7.0), 1.5},
      {"<n V='1,5,0'/>", Field(xftFloat, true, true, 7.0), 7.0},
      {"<n V='-2.5e2'/>", Field(xftFloat, true, true, 7.0), -250.0},
      {"<n V='1e999'/>", Field(xftFloat, true, true, 7.0), 7.0},
      {"<n V='nan'/>", Field(xftFloat, true, true, 7.0), 7.0},
      {"<n V='12'/>", Field(xftInteger, true, true, 3), std::int32_t{12}},
      {"<n V='12.0'/>", Field(xftInteger, true, true, 3), std::int32_t{3}},
      {"<n V='99999999999'/>", Field(xftInteger, true, true, 3), std::int32_t{3}},
      {"<n V='yes'/>", Field(xftBoolean, true, true, false), true},
      {"<n V='No'/>", Field(xftBoolean, true, true, true), false},
      {"<n V='1'/>", Field(xftBoolean, true, true, false), true},
      {"<n V='0'/>", Field(xftBoolean, true, true, true), false},
      {"<n V='maybe'/>", Field(xftBoolean, true, true, true), true},
      {"<n V=''/>", Field(xftBoolean, true, false, true), true},
      {"<n/>", Field(xftFloat, true, false, 4.5), 4.5},
      {"<n/>", Field(xftString, true, false, "dflt"), std::string("dflt")},
      {"<n V=''/>", Field(xftString, true, false, "dflt"), std::string("dflt")},
      {"<n><V>True</V></n>", Field(xftBoolean, false, true, false), true},
      {"<n><V>1</V></n>", Field(xftBoolean, false, true, false), false},
      {"<n><V>2,25</V></n>", Field(xftFloat, false, true), 2.25},
      {"<n><V>TWFu</V></n>", Field(xftBinary, false, true), std::string("Man")},
      {"<n/>", Field(xftBinary, false, false, std::string("TWFu")), std::string("TWFu")},
      // A field is read from its own place only, names ignoring case; a value
      // in the other place makes a required field present, read as its default.
      {"<n v='2.5'/>", Field(xftFloat, true, true, 7.0), 2.5},
      {"<n><v>abc</v></n>", Field(xftString, false, true), std::string("abc")},
      {"<n><V>2.5</V></n>", Field(xftFloat, true, true, 7.0), 7.0},
      {"<n V='2.5'/>", Field(xftFloat, false, true, 7.0), 7.0},
      {"<n V='2.5'><V/></n>", Field(xftInteger, false, true, 3), std::int32_t{3}},
  };
  TTestSerializer serializer;
  // Each case is parsed into a fresh document whose root is the element under test.
  for (const TCase& c : cases) {
    TXmlDocument xml("n");
    xml.ReadFromString(c.element);
    EXPECT_EQ(serializer.ReadField(xml.Root(), c.field), c.expected) << c.element;
  }
}

TEST(SerializerXMLBaseTest, RequiredFieldMissingOrEmptyFailsWithNodeName) {
  TTestSerializer serializer;
  // A missing attribute, an empty one, and an empty one with an empty child all count as missing.
  // The message names the node with its prefix.
  for (const char* element : {"<tns:Node/>", "<tns:Node V=''/>", "<tns:Node V=''><V/></tns:Node>"}) {
    TXmlDocument xml("n");
    xml.ReadFromString(element);
    try {
      serializer.ReadField(xml.Root(), Field(xftFloat, true, true));
      ADD_FAILURE() << element;
    } catch (const EDSerializerXMLBase& e) {
      EXPECT_EQ(e.Message(), "Field V is required for node tns:Node.");
    }
  }
}

TEST(SerializerXMLBaseTest, WriteFieldWritesTypedTexts) {
  TTestSerializer serializer;
  TXmlDocument xml("n");
  TXmlNode n = xml.Root();
  TXMLSerializerField flag = Field(xftBoolean, true, true);
  serializer.WriteField(n, flag, true);
  TXMLSerializerField number;
  TDSerializerXMLBase::AddField(number, "F", xftFloat, true, true);
  // The float sum is written as "0.3", not with every binary digit.
  serializer.WriteField(n, number, 0.1 + 0.2);
  TXMLSerializerField count;
  TDSerializerXMLBase::AddField(count, "I", xftInteger, true, true);
  serializer.WriteField(n, count, std::int32_t{-7});
  TXMLSerializerField childFlag;
  TDSerializerXMLBase::AddField(childFlag, "C", xftBoolean, false, true);
  serializer.WriteField(n, childFlag, false);
  TXMLSerializerField optional;
  TDSerializerXMLBase::AddField(optional, "O", xftString, true, false);
  serializer.WriteField(n, optional, std::string());
  TXMLSerializerField binary;
  TDSerializerXMLBase::AddField(binary, "B", xftBinary, false, false);
  serializer.WriteField(n, binary, std::string("Man"));
  serializer.WriteField(n, binary, std::string("Man"));
  // Attributes keep their call order. The attribute boolean is "true" while the child boolean is
  // "False". The empty optional string writes nothing. Each binary write adds another encoded
  // child rather than replacing the last.
  EXPECT_EQ(xml.WriteToString(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><n V=\"true\" F=\"0.3\" I=\"-7\">"
            "<C>False</C><B>TWFu</B><B>TWFu</B></n>");
  // An empty value for a required string fails on writing. The expected message text differs in
  // spacing from the one reading gives.
  try {
    serializer.WriteField(n, Field(xftString, true, true), std::string());
    ADD_FAILURE();
  } catch (const EDSerializerXMLBase& e) {
    EXPECT_EQ(e.Message(), "Field V is required  for node n.");
  }
}

TEST(SerializerXMLBaseTest, ChildSerializersTakePartInPrefixes) {
  TTestSerializer parent;
  parent.NamespaceURI = "urn:parent";
  parent.ElementName = "Parent";
  TTestSerializer child(&parent);
  child.NamespaceURI = "urn:child";
  child.ElementName = "Child";
  TTestSerializer plain;  // no vocabulary of its own: resolves instead of declaring
  parent.ChildSerializers = {&child, &plain};

  TXmlDocument xml("r");
  parent.RootNode = xml.Root();
  // Numbering starts from 1, so the parent takes "tns1:" and its child "tns2:", which is declared
  // on the root. The serializer with no URI gets "tns:" without taking a number, so the counter
  // ends at 3.
  int counter = 1;
  parent.AssignPrefix(counter);
  EXPECT_EQ(parent.Prefix, "tns1:");
  EXPECT_EQ(child.Prefix, "tns2:");
  EXPECT_EQ(plain.Prefix, "tns:");
  EXPECT_EQ(counter, 3);
  EXPECT_EQ(xml.Root().AttributeByName("xmlns:tns2"), "urn:child");

  // Reading resolves the same prefixes from the root's declarations; the child's
  // element is named with its parent's prefix.
  xml.Root().NodeNew("tns1:Child").SetAttribute("a", "1");
  // Clearing both prefixes shows that resolving the parent also resolves its child from the root's
  // declarations.
  parent.Prefix = child.Prefix = "";
  parent.ResolvePrefix();
  EXPECT_EQ(parent.Prefix, "tns1:");
  EXPECT_EQ(child.Prefix, "tns2:");
  // The child's element is looked up under its parent's prefix "tns1:", so the node added above is
  // found.
  EXPECT_TRUE(HasElement(child, xml.Root(), "tns:"));
  child.ParentSerializer = nullptr;
  // Once the parent is detached, the "tns1:Child" node no longer matches.
  EXPECT_FALSE(HasElement(child, xml.Root(), "tns:"));

  // With UsePrefix false, resolving leaves the prefix empty even though a declaration for the
  // child exists.
  child.UsePrefix = false;
  child.ResolvePrefix();
  EXPECT_EQ(child.Prefix, "");
}
