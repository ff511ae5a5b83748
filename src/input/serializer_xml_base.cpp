#include "input/serializer_xml_base.h"

#include "platform/numbers.h"
#include "platform/text.h"

// --- values ------------------------------------------------------------------

std::string XMLValueText(const TXMLValue& value) {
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

double XMLValueFloat(const TXMLValue& value) {
  if (const double* number = std::get_if<double>(&value)) return *number;
  if (const std::int32_t* whole = std::get_if<std::int32_t>(&value)) return *whole;
  return 0.0;
}

// --- descriptors -------------------------------------------------------------

namespace {

EDSerializerXMLBase InvalidDefault(const std::string& name, const std::string& kind) {
  return EDSerializerXMLBase("Default value for XML field \"" + name +
                             "\" is not valid. XMLFieldtype = \"" + kind + "\"");
}

// A default of the field's own kind is taken as it is; any other is read from
// its text.
TXMLValue NormalDefault(const std::string& name, TXMLFieldType fieldType, const TXMLValue& def) {
  const std::string text = XMLValueText(def);
  switch (fieldType) {
    case xftInteger: {
      if (text.empty()) return std::int32_t{0};
      if (std::holds_alternative<std::int32_t>(def)) return def;
      std::int32_t number = 0;
      if (!XmlTextToInteger(text, number)) throw InvalidDefault(name, "numeric");
      return number;
    }
    case xftBoolean: {
      if (text.empty()) return false;
      if (std::holds_alternative<bool>(def)) return def;
      if (SameText(text, "true")) return true;
      if (SameText(text, "false")) return false;
      throw InvalidDefault(name, "boolean");
    }
    case xftFloat: {
      if (text.empty()) return 0.0;
      if (std::holds_alternative<double>(def)) return def;
      if (std::holds_alternative<std::int32_t>(def)) return XMLValueFloat(def);
      double number = 0.0;
      if (!TryParseReal(text, number)) throw InvalidDefault(name, "float");
      return number;
    }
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
  field.DefaultValue = NormalDefault(name, fieldType, defaultValue);
}

// --- reading and writing one field -------------------------------------------

TXMLValue TDSerializerXMLBase::ReadField(TXmlNode node, const TXMLSerializerField& field) {
  const TXMLValue& def = field.DefaultValue;
  const std::string probeFallback = field.IsRequired ? "" : XMLValueText(def);
  const std::string elementText = node.ReadString(field.Name, probeFallback);
  const std::string attributeText = node.ReadAttributeString(field.Name, probeFallback);
  if (elementText.empty() && attributeText.empty()) {
    if (field.IsRequired)
      throw EDSerializerXMLBase("Field " + field.Name + " is required for node " + node.Name() +
                                ".");
    return def;
  }
  if (field.FieldType == xftBinary) {
    TXmlNode child = node.NodeByName(field.Name);
    return child ? TXMLValue(child.BinaryString()) : def;
  }
  if (field.IsAttribute) {
    switch (field.FieldType) {
      case xftString:
        return node.ReadAttributeString(field.Name, XMLValueText(def));
      case xftInteger:
        return node.ReadAttributeInteger(field.Name, XMLValueInteger(def));
      case xftBoolean:
        return node.ReadAttributeBool(field.Name, XMLValueBoolean(def));
      case xftFloat:
        return node.ReadAttributeFloat(field.Name, XMLValueFloat(def));
      case xftBinary:
        break;
    }
    return def;
  }
  switch (field.FieldType) {
    case xftString:
      return node.ReadString(field.Name, XMLValueText(def));
    case xftInteger:
      return node.ReadInteger(field.Name, XMLValueInteger(def));
    case xftBoolean:
      return node.ReadBool(field.Name, XMLValueBoolean(def));
    case xftFloat:
      return node.ReadFloat(field.Name, XMLValueFloat(def));
    case xftBinary:
      break;
  }
  return def;
}

void TDSerializerXMLBase::WriteField(TXmlNode node, const TXMLSerializerField& field,
                                     const TXMLValue& value) {
  if (XMLValueText(value).empty()) {
    if (field.IsRequired)
      throw EDSerializerXMLBase("Field " + field.Name + " is required  for node " + node.Name() +
                                ".");
    return;
  }
  if (field.FieldType == xftBinary) {
    node.NodeNew(field.Name).SetBinaryString(XMLValueText(value));
    return;
  }
  if (field.IsAttribute) {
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

double TDSerializerXMLBase::ReadFloat(TXmlNode node, const TXMLSerializerField& field) {
  return XMLValueFloat(ReadField(node, field));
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
  if (!UsePrefix) {
    Prefix = "";
    return;
  }
  Prefix = LookupPrefix(RootNode, NamespaceURI);
  ResolveChildPrefixes();
}

void TDSerializerXMLBase::AssignPrefix(int& counter) {
  if (!NamespaceURI.empty()) {
    Prefix = NextPrefix(counter);
    DeclareNamespace(RootNode, Prefix, NamespaceURI);
  } else {
    ResolvePrefix();
  }
  AssignChildPrefixes(counter);
}

std::string NextPrefix(int& counter) {
  std::string prefix = counter == 0 ? "tns:" : "tns" + std::to_string(counter) + ":";
  ++counter;
  return prefix;
}

void DeclareNamespace(TXmlNode node, const std::string& prefix, const std::string& uri) {
  node.SetAttribute("xmlns:" + prefix.substr(0, prefix.empty() ? 0 : prefix.size() - 1), uri);
}

std::string LookupPrefix(TXmlNode node, const std::string& uri) {
  Check(node.Assigned(), "Assertion failure");
  std::string prefix = "tns";
  const int count = node.AttributeCount();
  for (int i = 0; i < count; ++i) {
    if (node.AttributeValue(i) != uri) continue;
    prefix = node.AttributeName(i);
    if (prefix.find("xmlns:") != std::string::npos) prefix.erase(0, 6);
    break;
  }
  return prefix + ":";
}

TXmlNode FindSerializerElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                               const std::string& documentPrefix) {
  const std::string prefix =
      serializer.ParentSerializer != nullptr ? serializer.ParentSerializer->Prefix : documentPrefix;
  TXmlNode element = root.FindNode(prefix + serializer.ElementName);
  if (!element || (element.NodeCount() == 0 && element.AttributeCount() == 0)) return {};
  return element;
}

bool HasElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                const std::string& documentPrefix) {
  return FindSerializerElement(serializer, root, documentPrefix).Assigned();
}
