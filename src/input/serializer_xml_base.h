#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "input/xml_dom.h"
#include "platform/errors.h"

XML2STI_DECLARE_ERROR(EDSerializerXMLBase, EError);

enum TXMLFieldType : std::uint8_t { xftString, xftInteger, xftBoolean, xftFloat, xftBinary };

// The value of one field: empty, text (also binary bytes), integer, boolean or float.
using TXMLValue = std::variant<std::monostate, std::string, std::int32_t, bool, double>;

// The text form of a value: "" when empty; booleans "True"/"False"; floats
// with at most 12 significant digits.
std::string XMLValueText(const TXMLValue& value);
// Typed views of a value; a value of another kind gives "", 0, false or 0.0
// (an integer also serves as a float).
std::string XMLValueString(const TXMLValue& value);
std::int32_t XMLValueInteger(const TXMLValue& value);
bool XMLValueBoolean(const TXMLValue& value);
double XMLValueFloat(const TXMLValue& value);

// Describes one XML name a serializer knows: an attribute, the text of a child
// element, or (only the name matters then) a container element.
struct TXMLSerializerField {
  std::string Name;
  TXMLFieldType FieldType = xftString;
  bool IsAttribute = true;
  bool IsRequired = false;
  TXMLValue DefaultValue;
};

class TDSerializerXMLBase;
using TSerializers = std::vector<TDSerializerXMLBase*>;

// Reads and writes one element of a document. Subclasses hold the model they
// fill and one descriptor per XML name; Prefix and RootNode are valid during
// one load or save only.
class TDSerializerXMLBase {
 public:
  TDSerializerXMLBase() = default;
  explicit TDSerializerXMLBase(TDSerializerXMLBase* parentSerializer);
  virtual ~TDSerializerXMLBase() = default;
  TDSerializerXMLBase(const TDSerializerXMLBase&) = delete;
  TDSerializerXMLBase& operator=(const TDSerializerXMLBase&) = delete;

  std::string Prefix;
  TXmlNode RootNode;
  std::string ElementName;
  std::string NotFoundMessage = "Data not available";
  bool Found = false;
  bool UsePrefix = true;
  std::string NamespaceURI;
  // Nested serializers (not owned); they take part in prefix assignment.
  TSerializers ChildSerializers;
  // When set, this serializer's element is named with the parent's prefix.
  TDSerializerXMLBase* ParentSerializer = nullptr;

  virtual void WriteField(TXmlNode node, const TXMLSerializerField& field, const TXMLValue& value);
  virtual TXMLValue ReadField(TXmlNode node, const TXMLSerializerField& field);
  // ReadField of a float field (xftFloat), as a number.
  double ReadFloat(TXmlNode node, const TXMLSerializerField& field);
  virtual void AssignChildPrefixes(int& counter);
  virtual void ResolveChildPrefixes();
  // Fills the model from the serializer's element.
  virtual void ReadElement(TXmlNode node) = 0;
  // Writes the model into the freshly created element.
  virtual void WriteElement(TXmlNode node) = 0;

  // Reading: the prefix the root declares for NamespaceURI ("tns:" when none).
  void ResolvePrefix();
  // Writing: the next free prefix, declared on the root for NamespaceURI.
  void AssignPrefix(int& counter);

  // Fills a descriptor. An empty default becomes 0 / false for numeric and
  // boolean fields; any other default must be a valid value of the field type.
  static void AddField(TXMLSerializerField& field, const std::string& name, TXMLFieldType fieldType,
                       bool isAttribute, bool isRequired, const TXMLValue& defaultValue = {});

 protected:
  // Typed forms of ReadField and WriteField.
  std::string ReadString(TXmlNode node, const TXMLSerializerField& field);
  std::int32_t ReadInteger(TXmlNode node, const TXMLSerializerField& field);
  bool ReadBoolean(TXmlNode node, const TXMLSerializerField& field);
  void WriteString(TXmlNode node, const TXMLSerializerField& field, const std::string& value);
  void WriteInteger(TXmlNode node, const TXMLSerializerField& field, std::int32_t value);
  void WriteBoolean(TXmlNode node, const TXMLSerializerField& field, bool value);
  void WriteFloat(TXmlNode node, const TXMLSerializerField& field, double value);

  // A child element name qualified with this serializer's prefix.
  std::string Qualified(const TXMLSerializerField& field) const { return Prefix + field.Name; }

 private:
  TXMLValue ReadBinaryField(TXmlNode node, const TXMLSerializerField& field);
  // The field's text from its own place, empty when it has none; a required
  // field in neither place is refused.
  static std::string_view PresentText(TXmlNode node, const TXMLSerializerField& field);
  static EDSerializerXMLBase MissingField(TXmlNode node, const TXMLSerializerField& field);
};

// The namespace of a vocabulary: one host for all, the path names the vocabulary
// (for example "/2008/FileIdentificationDefinition").
inline std::string NamespaceURIFor(const std::string& path) {
  return "http://www.calvorn.example" + path;
}

// "tns:" for counter 0, then "tns1:", "tns2:", ...; increments the counter.
std::string NextPrefix(int& counter);
// Sets "xmlns:" + prefix without its colon to the URI on the node.
void DeclareNamespace(TXmlNode node, const std::string& prefix, const std::string& uri);
// The prefix (with colon) of the first attribute of the node whose value is the
// URI, or "tns:" when no attribute has it.
std::string LookupPrefix(TXmlNode node, const std::string& uri);
// The serializer's element below the root: named with the parent serializer's
// prefix (or the document prefix) and the element name. No element when it is
// absent or empty (no child and no attribute).
TXmlNode FindSerializerElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                               const std::string& documentPrefix);
bool HasElement(const TDSerializerXMLBase& serializer, const TXmlNode& root,
                const std::string& documentPrefix);
