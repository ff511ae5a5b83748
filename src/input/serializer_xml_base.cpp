/*
 * Converts field values between a variant and text, builds field descriptors with checked
 * defaults, and reads and writes fields on XML nodes for serializers. ReadField and WriteField are
 * the entry points, and the typed Read and Write helpers wrap them. ReadFloat follows ReadField's
 * float path without building a variant. Before a load or save, prefixes are set up: AssignPrefix
 * for writing and ResolvePrefix for reading. Each copies RootNode into every child serializer
 * before recursing, so the whole tree declares or looks up namespaces on the same root element,
 * where FindSerializerElement then finds each serializer's element by its prefixed name.
 */
#include "input/serializer_xml_base.h"

#include "platform/numbers.h"
#include "platform/text.h"

// --- values ------------------------------------------------------------------

std::string XMLValueText(const TXMLValue& value) {
  // Each alternative gets its own overload, so std::visit picks the text form by kind: the integer
  // 42 gives "42", true gives "True", and an empty value gives "", which WriteField treats as no
  // value.
  struct TVisitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(double number) const { return XmlFloatText(number); }
  };
  return std::visit(TVisitor{}, value);
}

std::string XMLValueString(const TXMLValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return text != nullptr ? *text : std::string();
}

std::int32_t XMLValueInteger(const TXMLValue& value) {
  const std::int32_t* number = std::get_if<std::int32_t>(&value);
  return number != nullptr ? *number : 0;
}

bool XMLValueBoolean(const TXMLValue& value) {
  const bool* flag = std::get_if<bool>(&value);
  return flag != nullptr && *flag;
}

// Unlike the other typed views, this one also accepts an integer, so a float field whose default
// was given as 3 reads 3.0.
double XMLValueFloat(const TXMLValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  if (const std::int32_t* whole = std::get_if<std::int32_t>(&value)) return *whole;
  return 0.0;
}

// --- descriptors -------------------------------------------------------------

namespace {

// The error for a default that does not suit its field; kind is only the word put into the
// message.
EDSerializerXMLBase InvalidDefault(const std::string& name, const std::string& kind) {
  return EDSerializerXMLBase("Default value for XML field \"" + name +
                             "\" is not valid. XMLFieldtype = \"" + kind + "\"");
}

// A default of the field's own kind is taken as it is; any other is read from
// its text.
TXMLValue NormalDefault(const std::string& name, TXMLFieldType fieldType, const TXMLValue& def) {
  // The default is turned into text first, so an empty variant and an empty string both count as
  // no default and give the kind's zero.
  const std::string text = XMLValueText(def);
  switch (fieldType) {
    case xftInteger: {
      if (text.empty()) return std::int32_t{0};
      // A default already of the field's kind is kept; any other must parse from its text, so the
      // string "12" becomes 12, while "12.5" or the boolean true (text "True") throws.
      if (std::holds_alternative<std::int32_t>(def)) return def;
      std::int32_t number = 0;
      if (!XmlTextToInteger(text, number)) throw InvalidDefault(name, "numeric");
      return number;
    }
    case xftBoolean: {
      if (text.empty()) return false;
      if (std::holds_alternative<bool>(def)) return def;
      // Only the words true and false are accepted here; "1" or "yes" is refused, although reading
      // from XML accepts them.
      if (SameText(text, "true")) return true;
      if (SameText(text, "false")) return false;
      throw InvalidDefault(name, "boolean");
    }
    case xftFloat: {
      if (text.empty()) return 0.0;
      if (std::holds_alternative<double>(def)) return def;
      // An integer default becomes a float without going through text: 3 gives 3.0.
      if (std::holds_alternative<std::int32_t>(def)) return XMLValueFloat(def);
      double number = 0.0;
      if (!TryParseReal(text, number)) throw InvalidDefault(name, "float");
      return number;
    }
    // String and binary fields keep the text form, so an integer default of 5 for a string field
    // becomes "5".
    case xftString:
    case xftBinary:
      return text;
  }
  return def;
}

}  // namespace

TDSerializerXMLBase::TDSerializerXMLBase(TDSerializerXMLBase* parentSerializer)
    : ParentSerializer(parentSerializer) {}

void TDSerializerXMLBase::AddField(TXMLSerializerField& field, const std::string& name,
                                   TXMLFieldType fieldType, bool isAttribute, bool isRequired,
                                   const TXMLValue& defaultValue) {
  field.Name = name;
  field.FieldType = fieldType;
  field.IsAttribute = isAttribute;
  field.IsRequired = isRequired;
  // The default is normalized once here, so readers can take XMLValueInteger and the like of it
  // without checking its kind; an invalid default throws from AddField itself.
  field.DefaultValue = NormalDefault(name, fieldType, defaultValue);
}

// --- reading and writing one field -------------------------------------------

namespace {

// A field's value read from the non-empty text of its own place; a text that
// is no value of the field's kind reads as the default.
TXMLValue TypedValue(const TXMLSerializerField& field, std::string_view text) {
  const TXMLValue& def = field.DefaultValue;
  // A parse failure gives the field's default rather than an error: an integer field whose text is
  // "abc" or "3000000000" reads as its default.
  switch (field.FieldType) {
    case xftString:
      return std::string(text);
    case xftInteger: {
      std::int32_t number = 0;
      return XmlTextToInteger(text, number) ? number : XMLValueInteger(def);
    }
    case xftBoolean: {
      bool flag = false;
      // Attributes also take "1" and "0" as booleans, elements only words starting with T, Y, F or
      // N, so "1" in an element reads as the default.
      const bool read = field.IsAttribute ? XmlTextToAttributeBool(text, flag)
                                          : XmlTextToElementBool(text, flag);
      return read ? flag : XMLValueBoolean(def);
    }
    case xftFloat: {
      double number = 0.0;
      return XmlTextToFloat(text, number) ? number : XMLValueFloat(def);
    }
    // ReadField sends binary fields to ReadBinaryField, so this case only falls back to the
    // default.
    case xftBinary:
      break;
  }
  return def;
}

}  // namespace

TXMLValue TDSerializerXMLBase::ReadField(TXmlNode node, const TXMLSerializerField& field) {
  if (field.FieldType == xftBinary) return ReadBinaryField(node, field);
  const std::string_view text = PresentText(node, field);
  // An empty text, whether the field is absent or present but empty, gives the default untouched:
  // an optional integer field written as <Count></Count> reads its default.
  return text.empty() ? field.DefaultValue : TypedValue(field, text);
}

std::string_view TDSerializerXMLBase::PresentText(TXmlNode node, const TXMLSerializerField& field) {
  // A field is read from its own place (attribute or child element) only; the
  // other place counts just for whether a required field is present at all.
  const std::string_view text =
      field.IsAttribute ? node.AttributeText(field.Name) : node.ChildText(field.Name);
  // Example: a required attribute "Id" that is absent, next to a child element <Id>5</Id>, raises
  // no error, yet the text stays empty and ReadField returns the default.
  if (text.empty() && field.IsRequired &&
      (field.IsAttribute ? node.ChildText(field.Name) : node.AttributeText(field.Name)).empty())
    throw MissingField(node, field);
  return text;
}

TXMLValue TDSerializerXMLBase::ReadBinaryField(TXmlNode node, const TXMLSerializerField& field) {
  const TXMLValue& def = field.DefaultValue;
  // Binary data is read from a child element only: a value present in the attribute alone passes
  // this check, but NodeByName then finds no child and the default is returned.
  if (node.ChildText(field.Name).empty() && node.AttributeText(field.Name).empty()) {
    // Without a value in either place an optional field takes its default
    // (text of its own, so a non-empty default stands for a present value).
    if (field.IsRequired) throw MissingField(node, field);
    if (XMLValueText(def).empty()) return def;
  }
  // With a non-empty default the lookup runs even when both places are empty; an empty child
  // element then decodes to "".
  TXmlNode child = node.NodeByName(field.Name);
  return child ? TXMLValue(child.BinaryString()) : def;
}

EDSerializerXMLBase TDSerializerXMLBase::MissingField(TXmlNode node,
                                                      const TXMLSerializerField& field) {
  return EDSerializerXMLBase("Field " + field.Name + " is required for node " + node.Name() + ".");
}

void TDSerializerXMLBase::WriteField(TXmlNode node, const TXMLSerializerField& field,
                                     const TXMLValue& value) {
  // "Empty" means the text form: an unset variant or an empty string. 0, false ("False") and 0.0
  // still have text and are written.
  if (XMLValueText(value).empty()) {
    if (field.IsRequired)
      throw EDSerializerXMLBase("Field " + field.Name + " is required  for node " + node.Name() +
                                ".");
    return;
  }
  // A binary value goes into a child element as base64, whatever IsAttribute says.
  if (field.FieldType == xftBinary) {
    node.NodeNew(field.Name).SetBinaryString(XMLValueText(value));
    return;
  }
  if (field.IsAttribute) {
    // Boolean attributes are written in lowercase by WriteAttributeBool, while boolean elements
    // get "True"/"False" from XMLValueText; both read back by their first letter.
    if (field.FieldType == xftBoolean)
      node.WriteAttributeBool(field.Name, XMLValueBoolean(value));
    else
      node.WriteAttributeString(field.Name, XMLValueText(value));
    return;
  }
  node.WriteString(field.Name, XMLValueText(value));
}

std::string TDSerializerXMLBase::ReadString(TXmlNode node, const TXMLSerializerField& field) {
  return XMLValueText(ReadField(node, field));
}

std::int32_t TDSerializerXMLBase::ReadInteger(TXmlNode node, const TXMLSerializerField& field) {
  return XMLValueInteger(ReadField(node, field));
}

bool TDSerializerXMLBase::ReadBoolean(TXmlNode node, const TXMLSerializerField& field) {
  return XMLValueBoolean(ReadField(node, field));
}

// ReadField of a float field, without a value holder in between: it is read
// for every point of every line.
double TDSerializerXMLBase::ReadFloat(TXmlNode node, const TXMLSerializerField& field) {
  const std::string_view text = PresentText(node, field);
  double number = 0.0;
  // Same order as ReadField: PresentText may throw for a required field, and an empty or
  // unparsable text gives the default as a float.
  return !text.empty() && XmlTextToFloat(text, number) ? number : XMLValueFloat(field.DefaultValue);
}

void TDSerializerXMLBase::WriteString(TXmlNode node, const TXMLSerializerField& field,
                                      const std::string& value) {
  WriteField(node, field, value);
}

void TDSerializerXMLBase::WriteInteger(TXmlNode node, const TXMLSerializerField& field,
                                       std::int32_t value) {
  WriteField(node, field, value);
}

void TDSerializerXMLBase::WriteBoolean(TXmlNode node, const TXMLSerializerField& field,
                                       bool value) {
  WriteField(node, field, value);
}

void TDSerializerXMLBase::WriteFloat(TXmlNode node, const TXMLSerializerField& field,
                                     double value) {
  WriteField(node, field, value);
}

// --- prefixes ----------------------------------------------------------------

void TDSerializerXMLBase::AssignChildPrefixes(int& counter) {
  // RootNode is copied before recursing, because AssignPrefix declares namespaces on it and
  // LookupPrefix checks that it is assigned.
  for (TDSerializerXMLBase* child : ChildSerializers) {
    child->RootNode = RootNode;
    child->AssignPrefix(counter);
  }
}

void TDSerializerXMLBase::ResolveChildPrefixes() {
  for (TDSerializerXMLBase* child : ChildSerializers) {
    child->RootNode = RootNode;
    child->ResolvePrefix();
  }
}

void TDSerializerXMLBase::ResolvePrefix() {
  // With UsePrefix off, the prefix is empty and the child serializers are not visited.
  if (!UsePrefix) {
    Prefix = "";
    return;
  }
  Prefix = LookupPrefix(RootNode, NamespaceURI);
  ResolveChildPrefixes();
}

void TDSerializerXMLBase::AssignPrefix(int& counter) {
  // A serializer with a namespace takes the next numbered prefix; one without looks up a prefix on
  // the root, which is "tns:" when no attribute matches.
  if (!NamespaceURI.empty()) {
    Prefix = NextPrefix(counter);
    DeclareNamespace(RootNode, Prefix, NamespaceURI);
  } else {
    ResolvePrefix();
  }
  // Children share the counter, so prefixes are numbered in tree order: a parent with a namespace
  // at counter 0 gets "tns:", and its first child with a namespace gets "tns1:".
  AssignChildPrefixes(counter);
}

std::string NextPrefix(int& counter) {
  // Example: counter 0 gives "tns:", 1 gives "tns1:", and 2 gives "tns2:"; the counter is raised
  // in every case.
  std::string prefix = counter == 0 ? "tns:" : "tns" + std::to_string(counter) + ":";
  ++counter;
  return prefix;
}

void DeclareNamespace(TXmlNode node, const std::string& prefix, const std::string& uri) {
  // The trailing colon is dropped, so the prefix "tns1:" declares the attribute "xmlns:tns1".
  node.SetAttribute("xmlns:" + prefix.substr(0, prefix.empty() ? 0 : prefix.size() - 1), uri);
}

std::string LookupPrefix(TXmlNode node, const std::string& uri) {
  Check(node.Assigned(), "Assertion failure");
  std::string prefix = "tns";
  const int count = node.AttributeCount();
  for (int i = 0; i < count; ++i) {
    // Attributes are compared by value only, so the first one carrying the URI wins, whatever its
    // name.
    if (node.AttributeValue(i) != uri) continue;
    prefix = node.AttributeName(i);
    // "xmlns:tns2" gives "tns2"; the colon is added back on return.
    if (prefix.find("xmlns:") != std::string::npos) prefix.erase(0, 6);
    break;
  }
  return prefix + ":";
}

TXmlNode FindSerializerElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                               const std::string& documentPrefix) {
  // A nested serializer's element takes its parent's prefix, not its own: with parent prefix
  // "tns1:" and ElementName "Line", the search is for "tns1:Line".
  const std::string prefix =
      serializer.ParentSerializer != nullptr ? serializer.ParentSerializer->Prefix : documentPrefix;
  // FindNode searches at any depth below the root, in document order and ignoring case, and takes
  // the first match.
  TXmlNode element = root.FindNode(prefix + serializer.ElementName);
  // An element with neither child elements nor attributes (empty, or holding only text) counts as
  // absent.
  if (!element || (element.NodeCount() == 0 && element.AttributeCount() == 0)) return {};
  return element;
}

bool HasElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                const std::string& documentPrefix) {
  return FindSerializerElement(serializer, root, documentPrefix).Assigned();
}
