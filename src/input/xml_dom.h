#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/document_text.h"
#include "platform/errors.h"

// The small XML DOM the input document is built on. It offers exactly the
// operations the serializers need and hides the parser behind them, so that the
// serializers read in terms of elements and attributes only.
//
// Child nodes are the child elements of an element; text, comments and
// processing instructions are not counted. Names are compared without regard to
// letter case (ASCII) wherever a lookup by name takes place.
//
// The parser never loads anything from outside the text: a document type
// declaration is skipped as a whole, entities declared in it are not expanded,
// and only the five predefined entities and character references are decoded.

XML2STI_DECLARE_ERROR(EXmlDomError, EError);

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

// A handle on an element of a TXmlDocument; valid while its document lives.
// A default-constructed handle refers to no element.
class TXmlNode {
 public:
  TXmlNode() = default;
  explicit TXmlNode(pugi::xml_node_struct* node) : node_(node) {}

  bool Assigned() const { return node_ != nullptr; }
  explicit operator bool() const { return Assigned(); }
  bool operator==(const TXmlNode& other) const { return node_ == other.node_; }

  std::string Name() const;
  // EXmlDomError "Illegal character in node name \"%s\"" for a name that no
  // element can carry.
  void SetName(const std::string& name);

  // Child elements.
  int NodeCount() const;
  // The child elements in document order (cheaper than Nodes for walking all).
  std::vector<TXmlNode> ChildNodes() const;
  // The same walk without a list: `for (TXmlNode child : node.Children())`.
  class TChildren;
  TChildren Children() const;
  // The next sibling that is an element, or no element.
  TXmlNode NextElement() const;
  // The child element at index (0-based); no element outside the range.
  TXmlNode Nodes(int index) const;
  // Index of the first child element with the name, or -1.
  int NodeIndexByName(std::string_view name) const;
  // The first child element with the name, or no element.
  TXmlNode NodeByName(std::string_view name) const;
  // The first descendant with the name: depth-first, children in document
  // order, each child tested before its own subtree; this element itself is
  // not tested.
  TXmlNode FindNode(std::string_view name) const;
  // For each name, what FindNode finds for it, in one walk of the subtree.
  // `found` has one entry per name; an entry stays empty for a name no
  // descendant has.
  void FindNodes(std::span<const std::string_view> names, std::span<TXmlNode> found) const;
  // Appends a new child element with the name.
  TXmlNode NodeNew(const std::string& name);

  // Attributes.
  int AttributeCount() const;
  std::string AttributeName(int index) const;
  std::string AttributeValue(int index) const;
  bool HasAttribute(std::string_view name) const;
  // The value of the attribute with the name, or "" when there is none.
  std::string AttributeByName(std::string_view name) const;
  // The same as a view into the document, valid while it is unchanged.
  std::string_view AttributeText(std::string_view name) const;
  // Adds the attribute, or replaces the value of the one with that name.
  void SetAttribute(std::string_view name, const std::string& value);

  // The text content of the element.
  std::string Value() const;
  // The text content of the first child element with the name ("" when there
  // is none), as a view into the document.
  std::string_view ChildText(std::string_view name) const;
  void SetValue(const std::string& value);

  // Typed reads of an attribute with a default for an absent or unreadable value.
  std::string ReadAttributeString(std::string_view name, const std::string& def) const;
  std::int32_t ReadAttributeInteger(std::string_view name, std::int32_t def) const;
  bool ReadAttributeBool(std::string_view name, bool def) const;
  double ReadAttributeFloat(std::string_view name, double def) const;
  // Typed reads of the text of the first child element with the name.
  std::string ReadString(std::string_view name, const std::string& def) const;
  std::int32_t ReadInteger(std::string_view name, std::int32_t def) const;
  bool ReadBool(std::string_view name, bool def) const;
  double ReadFloat(std::string_view name, double def) const;

  // Typed writes of an attribute (added or replaced).
  void WriteAttributeString(std::string_view name, const std::string& value);
  void WriteAttributeInteger(std::string_view name, std::int32_t value);
  void WriteAttributeBool(std::string_view name, bool value);
  void WriteAttributeFloat(std::string_view name, double value);
  // Typed writes of the text of the first child element with the name (created
  // when absent).
  void WriteString(std::string_view name, const std::string& value);
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBool(std::string_view name, bool value);
  void WriteFloat(std::string_view name, double value);

  // Binary content of the element, held as Base64 text.
  std::string BinaryString() const;
  void SetBinaryString(std::string_view bytes);

 private:
  pugi::xml_node_struct* node_ = nullptr;
};

// The child elements of an element, walked in document order.
class TXmlNode::TChildren {
 public:
  class iterator {
   public:
    explicit iterator(TXmlNode node) : node_(node) {}
    TXmlNode operator*() const { return node_; }
    iterator& operator++() {
      node_ = node_.NextElement();
      return *this;
    }
    bool operator==(const iterator& other) const { return node_ == other.node_; }

   private:
    TXmlNode node_;
  };

  explicit TChildren(TXmlNode first) : first_(first) {}
  iterator begin() const { return iterator(first_); }
  iterator end() const { return iterator(TXmlNode()); }

 private:
  TXmlNode first_;
};

// One XML document: a root element, parsed from or serialised to text. Output
// is compact (no indentation or line breaks), UTF-8, and starts with the
// declaration <?xml version="1.0" encoding="UTF-8"?>.
class TXmlDocument {
 public:
  // A document whose root element has the name.
  explicit TXmlDocument(const std::string& rootName);
  ~TXmlDocument();
  TXmlDocument(const TXmlDocument&) = delete;
  TXmlDocument& operator=(const TXmlDocument&) = delete;

  // The first element among the top-level nodes.
  TXmlNode Root() const;

  // Replaces the content by the parsed text; EXmlDomError when the text is no
  // well-formed document, with the parser's reason and the line and column
  // where it stopped: in `source` when the text is that of a file whose line
  // breaks were dropped, otherwise in the text itself.
  void ReadFromString(std::string_view text, const TDocumentText* source = nullptr);
  std::string WriteToString() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

// Float text for XML values: at most 12 significant digits, '.' as separator.
std::string XmlFloatText(double value);
// Strict readings of value texts; false when the text is not one.
bool XmlTextToInteger(std::string_view text, std::int32_t& value);
// Attribute booleans: first character 0/F/N false, 1/T/Y true (any case).
bool XmlTextToAttributeBool(std::string_view text, bool& value);
// Element booleans: first character F/N false, T/Y true (any case).
bool XmlTextToElementBool(std::string_view text, bool& value);
// The first ',' counts as the decimal separator; the rest must parse completely.
bool XmlTextToFloat(std::string_view text, double& value);

std::string EncodeBase64(std::string_view bytes);
// Characters outside the Base64 alphabet (line breaks, blanks) are skipped.
std::string DecodeBase64(std::string_view text);
