/*
 * Wraps pugixml behind TXmlNode and TXmlDocument. A TXmlNode holds a raw pugixml node pointer,
 * which Node turns back into a handle on each call, and an empty TXmlNode stands for no node.
 * Element and attribute names are matched ignoring ASCII case through IsNamed. Searches look only
 * at element nodes and skip text and comments. The free functions convert between value texts and
 * integers, floats, booleans and base64 bytes, and the typed Read and Write methods of TXmlNode
 * build on them. TXmlDocument parses with line-and-column errors and writes compact UTF-8 text
 * with its own declaration.
 */
#include "input/xml_dom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "core/number_text.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

// A null pointer gives pugixml's empty handle, on which lookups return empty results.
pugi::xml_node Node(pugi::xml_node_struct* node) {
  return pugi::xml_node(node);
}

// Bytes from 0x80 up are accepted, so names written in UTF-8 with non-ASCII letters pass.
bool IsNameStart(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Digits, '-' and '.' may follow but not start a name, so "tns:Line" is legal and "1Line" is not.
bool IsLegalName(std::string_view name) {
  if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!IsNameChar(static_cast<unsigned char>(c))) return false;
  return true;
}

// Whether a name of the document is `wanted`, ignoring case (ASCII): stops
// at the first difference instead of measuring the name first.
bool IsNamed(const char* name, std::string_view wanted) {
  // Example: "ROOT" against "root": 'R' ^ 'r' is 0x20 and folds to the letter 'r', so they match.
  // '@' and '`' also differ by 0x20, but they fold to '`', which is no letter, so they do not.
  for (char c : wanted) {
    if (*name != c) {
      // Letters differ in case by one bit; anything else differs for good.
      const auto folded = static_cast<unsigned char>(*name | 0x20);
      if ((*name ^ c) != 0x20 || folded < 'a' || folded > 'z') return false;
    }
    ++name;
  }
  // The name must end where wanted ends, so "Rooted" fails against "root". A shorter name fails
  // earlier, because its '\0' differs from every character of wanted by more than the case bit.
  return *name == '\0';
}

// The first attribute whose name matches ignoring case, or an empty attribute whose name and value
// read as "".
pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
    if (IsNamed(a.name(), name)) return a;
  return {};
}

// Skips text, comment and other non-element nodes, beginning with node itself.
pugi::xml_node FirstElement(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

pugi::xml_node ElementByName(pugi::xml_node parent, std::string_view name) {
  for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && IsNamed(child.name(), name)) return child;
  return {};
}

// Calls `visit` with every element below `start` in the order FindNode
// searches, until it returns true. Walks without recursion, so that no
// nesting depth can exhaust the stack.
template <class TVisit>
void VisitDescendants(pugi::xml_node start, TVisit visit) {
  // Start itself is never visited, only its descendants, in document (pre-)order.
  pugi::xml_node current = start.first_child();
  while (current) {
    if (current.type() == pugi::node_element && visit(current)) return;
    if (pugi::xml_node child = current.first_child()) {
      current = child;
      continue;
    }
    while (current != start && !current.next_sibling()) current = current.parent();
    if (current == start) return;
    current = current.next_sibling();
  }
}

// A linear walk: the attribute at position index in document order, or an empty attribute for a
// negative or too large index.
pugi::xml_attribute AttributeAt(pugi::xml_node node, int index) {
  if (index < 0) return {};
  for (pugi::xml_attribute a : node.attributes())
    if (index-- == 0) return a;
  return {};
}

// Collects pugixml's output in one string for WriteToString.
class TStringWriter : public pugi::xml_writer {
 public:
  std::string Text;
  void write(const void* data, size_t size) override {
    Text.append(static_cast<const char*>(data), size);
  }
};

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Any other character, including whitespace and line breaks, gives -1, and DecodeBase64 skips it.
int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

// --- value texts -----------------------------------------------------------

std::string XmlFloatText(double value) {
  // NaN and the infinities get fixed words before the number formatter is reached; a finite value
  // is written in general format with at most 12 significant digits.
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  return FloatToStrF(value, TFloatFormat::General, 12, 0);
}

bool XmlTextToInteger(std::string_view text, std::int32_t& value) {
  // The text is parsed as 64-bit first, so an out-of-range text such as "3000000000" is refused
  // instead of wrapping; value stays unchanged on any failure.
  std::int64_t parsed = 0;
  if (!TryParseInt(text, parsed) || parsed < std::numeric_limits<std::int32_t>::min() ||
      parsed > std::numeric_limits<std::int32_t>::max())
    return false;
  value = static_cast<std::int32_t>(parsed);
  return true;
}

bool XmlTextToAttributeBool(std::string_view text, bool& value) {
  if (text.empty()) return false;
  // Only the first character decides: "yes", "Y", "1" and "TRUE" read true, "no", "0" and "false"
  // read false, and "2" or " true" (leading space) fail.
  switch (UpperChar(text[0])) {
    case '0':
    case 'F':
    case 'N':
      value = false;
      return true;
    case '1':
    case 'T':
    case 'Y':
      value = true;
      return true;
    default:
      return false;
  }
}

bool XmlTextToElementBool(std::string_view text, bool& value) {
  if (text.empty()) return false;
  // Unlike attributes, digits are no booleans here: "1" fails and the caller falls back to its
  // default.
  switch (UpperChar(text[0])) {
    case 'F':
    case 'N':
      value = false;
      return true;
    case 'T':
    case 'Y':
      value = true;
      return true;
    default:
      return false;
  }
}

bool XmlTextToFloat(std::string_view text, double& value) {
  // No number TryParseReal reads has a comma, and one without a comma needs
  // no copy: the comma is looked for only when that reading fails.
  if (TryParseReal(text, value)) return true;
  // Only a text containing a comma gets a second reading, through TryStrToFloatEither; one without
  // a comma is refused at once.
  return text.find(',') != std::string_view::npos && TryStrToFloatEither(text, value);
}

std::string EncodeBase64(std::string_view bytes) {
  std::string out;
  // Each started group of 3 bytes becomes 4 characters: 4 bytes reserve (4+2)/3*4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  // Each full group packs 3 bytes into 24 bits, which are cut into four 6-bit indices into the
  // alphabet.
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16 |
                 static_cast<unsigned char>(bytes[i + 1]) << 8 |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64Alphabet[n >> 18 & 63];
    out += kBase64Alphabet[n >> 12 & 63];
    out += kBase64Alphabet[n >> 6 & 63];
    out += kBase64Alphabet[n & 63];
  }
  std::size_t rest = bytes.size() - i;
  // One leftover byte gives 2 characters followed by "=="; two leftover bytes give 3 characters
  // followed by "=".
  if (rest > 0) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kBase64Alphabet[n >> 18 & 63];
    out += kBase64Alphabet[n >> 12 & 63];
    out += rest == 2 ? kBase64Alphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string DecodeBase64(std::string_view text) {
  std::string out;
  unsigned bits = 0;
  int bitCount = 0;
  for (char c : text) {
    // Decoding stops at the first '=' and ignores any character outside the alphabet.
    if (c == '=') break;
    int digit = Base64Digit(c);
    if (digit < 0) continue;
    // Each digit adds 6 bits, and a byte is emitted once 8 are pending. At most 13 bits matter at
    // a time, so the 24-bit mask loses nothing. Example: 4 digits give 24 bits and 3 bytes; 2
    // digits give 12 bits, 1 byte and 4 dropped bits.
    bits = (bits << 6 | static_cast<unsigned>(digit)) & 0xFFFFFF;
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      out += static_cast<char>(bits >> bitCount & 0xFF);
    }
  }
  return out;
}

// --- TXmlNode ----------------------------------------------------------------

std::string TXmlNode::Name() const {
  return Node(node_).name();
}

void TXmlNode::SetName(const std::string& name) {
  // An illegal name throws before the node is renamed.
  if (!IsLegalName(name)) throw EXmlDomError("Illegal character in node name \"" + name + "\"");
  Node(node_).set_name(name.c_str());
}

int TXmlNode::NodeCount() const {
  int count = 0;
  // Counts element children only; text and comment nodes are left out.
  for (pugi::xml_node child = Node(node_).first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) ++count;
  return count;
}

std::vector<TXmlNode> TXmlNode::ChildNodes() const {
  std::vector<TXmlNode> children;
  for (pugi::xml_node child = Node(node_).first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) children.emplace_back(child.internal_object());
  return children;
}

// index counts element children only; a negative or too large index gives an empty node.
TXmlNode TXmlNode::Nodes(int index) const {
  if (index < 0) return {};
  for (pugi::xml_node child = Node(node_).first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && index-- == 0)
      return TXmlNode(child.internal_object());
  return {};
}

int TXmlNode::NodeIndexByName(std::string_view name) const {
  int index = 0;
  for (pugi::xml_node child = Node(node_).first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // The position among element children only; -1 when no element has the name.
    if (SameText(child.name(), name)) return index;
    ++index;
  }
  return -1;
}

TXmlNode TXmlNode::NodeByName(std::string_view name) const {
  // The first direct element child with the name, ignoring case; deeper descendants are not
  // searched, as FindNode does.
  return TXmlNode(ElementByName(Node(node_), name).internal_object());
}

TXmlNode::TChildren TXmlNode::Children() const {
  // A range over the element children, starting at the first one.
  return TChildren(TXmlNode(FirstElement(Node(node_).first_child()).internal_object()));
}

TXmlNode TXmlNode::NextElement() const {
  return TXmlNode(FirstElement(Node(node_).next_sibling()).internal_object());
}

// The first element below this node in document order whose name matches, at any depth; the node
// itself is not tested, and the result is empty when none matches.
TXmlNode TXmlNode::FindNode(std::string_view name) const {
  TXmlNode found;
  VisitDescendants(Node(node_), [&](pugi::xml_node element) {
    if (!IsNamed(element.name(), name)) return false;
    found = TXmlNode(element.internal_object());
    return true;
  });
  return found;
}

void TXmlNode::FindNodes(std::span<const std::string_view> names,
                         std::span<TXmlNode> found) const {
  // found must have at least as many entries as names; entry i gets the first element in document
  // order named names[i], and stays empty when there is none.
  std::fill(found.begin(), found.end(), TXmlNode());
  std::size_t missing = names.size();
  if (missing == 0) return;
  // Bit n is set when a name has n characters (bit 63: 63 or more), so that
  // the many elements of a list, whose names have another length, are passed
  // over at one test.
  std::uint64_t lengths = 0;
  // Example: the names "Point" and "Identification" set bits 5 and 14, so an element named "X"
  // (bit 1) is skipped without comparing. Names of 63 characters or more share bit 63 and go to
  // full comparison.
  for (std::string_view name : names)
    lengths |= std::uint64_t{1} << std::min<std::size_t>(name.size(), 63);
  VisitDescendants(Node(node_), [&](pugi::xml_node element) {
    // Only a name of the right length needs comparing letter by letter.
    const std::string_view name = element.name();
    if ((lengths >> std::min<std::size_t>(name.size(), 63) & 1) == 0) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A name listed twice fills both entries with the same element; the walk stops once every
      // entry is filled.
      if (found[i] || name.size() != names[i].size() || !SameText(name, names[i])) continue;
      found[i] = TXmlNode(element.internal_object());
      --missing;
    }
    return missing == 0;
  });
}

TXmlNode TXmlNode::NodeNew(const std::string& name) {
  TXmlNode child(Node(node_).append_child(pugi::node_element).internal_object());
  child.SetName(name);
  return child;
}

int TXmlNode::AttributeCount() const {
  int count = 0;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) ++count;
  return count;
}

std::string TXmlNode::AttributeName(int index) const {
  return AttributeAt(Node(node_), index).name();
}

std::string TXmlNode::AttributeValue(int index) const {
  return AttributeAt(Node(node_), index).value();
}

bool TXmlNode::HasAttribute(std::string_view name) const {
  return static_cast<bool>(FindAttribute(Node(node_), name));
}

std::string TXmlNode::AttributeByName(std::string_view name) const {
  return std::string(AttributeText(name));
}

// The view points into the document's own storage; it is empty when the attribute is absent.
std::string_view TXmlNode::AttributeText(std::string_view name) const {
  return FindAttribute(Node(node_), name).value();
}

void TXmlNode::SetAttribute(std::string_view name, const std::string& value) {
  // An existing attribute matched ignoring case keeps its spelling and gets the new value;
  // otherwise a new one is appended under the name as given.
  pugi::xml_attribute a = FindAttribute(Node(node_), name);
  if (!a) a = Node(node_).append_attribute(std::string(name).c_str());
  a.set_value(value.c_str());
}

std::string TXmlNode::Value() const {
  // The text of the node's first text or CDATA child, "" when it has none.
  return Node(node_).text().get();
}

std::string_view TXmlNode::ChildText(std::string_view name) const {
  // The text of the first element child with the name; an absent child and an empty one both give
  // "".
  return ElementByName(Node(node_), name).text().get();
}

void TXmlNode::SetValue(const std::string& value) {
  Node(node_).text().set(value.c_str());
}

std::string TXmlNode::ReadAttributeString(std::string_view name, const std::string& def) const {
  // An empty attribute counts as absent and gives def.
  std::string text = AttributeByName(name);
  return text.empty() ? def : text;
}

std::int32_t TXmlNode::ReadAttributeInteger(std::string_view name, std::int32_t def) const {
  std::int32_t value = def;
  // An absent, empty or unparsable attribute text gives def.
  return XmlTextToInteger(AttributeByName(name), value) ? value : def;
}

bool TXmlNode::ReadAttributeBool(std::string_view name, bool def) const {
  bool value = def;
  return XmlTextToAttributeBool(AttributeByName(name), value) ? value : def;
}

double TXmlNode::ReadAttributeFloat(std::string_view name, double def) const {
  double value = def;
  return XmlTextToFloat(AttributeByName(name), value) ? value : def;
}

std::string TXmlNode::ReadString(std::string_view name, const std::string& def) const {
  // A missing child and an empty one both give def.
  TXmlNode child = NodeByName(name);
  if (!child) return def;
  std::string text = child.Value();
  return text.empty() ? def : text;
}

std::int32_t TXmlNode::ReadInteger(std::string_view name, std::int32_t def) const {
  std::int32_t value = def;
  return XmlTextToInteger(ReadString(name, ""), value) ? value : def;
}

bool TXmlNode::ReadBool(std::string_view name, bool def) const {
  bool value = def;
  // An absent or empty child reaches XmlTextToElementBool as "", which refuses it, so def is
  // returned.
  return XmlTextToElementBool(ReadString(name, ""), value) ? value : def;
}

double TXmlNode::ReadFloat(std::string_view name, double def) const {
  double value = def;
  return XmlTextToFloat(ReadString(name, ""), value) ? value : def;
}

void TXmlNode::WriteAttributeString(std::string_view name, const std::string& value) {
  SetAttribute(name, value);
}

void TXmlNode::WriteAttributeInteger(std::string_view name, std::int32_t value) {
  SetAttribute(name, std::to_string(value));
}

void TXmlNode::WriteAttributeBool(std::string_view name, bool value) {
  // Attributes get lowercase "true"/"false", while WriteBool writes "True"/"False"; both read back
  // by their first letter.
  SetAttribute(name, value ? "true" : "false");
}

void TXmlNode::WriteAttributeFloat(std::string_view name, double value) {
  SetAttribute(name, XmlFloatText(value));
}

void TXmlNode::WriteString(std::string_view name, const std::string& value) {
  // An existing child matched ignoring case is reused, so writing the same name twice overwrites
  // the first value.
  TXmlNode child = NodeByName(name);
  if (!child) child = NodeNew(std::string(name));
  child.SetValue(value);
}

void TXmlNode::WriteInteger(std::string_view name, std::int32_t value) {
  WriteString(name, std::to_string(value));
}

void TXmlNode::WriteBool(std::string_view name, bool value) {
  WriteString(name, value ? "True" : "False");
}

void TXmlNode::WriteFloat(std::string_view name, double value) {
  WriteString(name, XmlFloatText(value));
}

std::string TXmlNode::BinaryString() const {
  // The node's text is read as base64; characters outside the alphabet are skipped.
  return DecodeBase64(Value());
}

void TXmlNode::SetBinaryString(std::string_view bytes) {
  SetValue(EncodeBase64(bytes));
}

// --- TXmlDocument --------------------------------------------------------------

TXmlDocument::TXmlDocument(const std::string& rootName)
    : doc_(std::make_unique<pugi::xml_document>()) {
  // The document starts with one root element; an illegal root name throws from SetName.
  TXmlNode(doc_->append_child(pugi::node_element).internal_object()).SetName(rootName);
}

TXmlDocument::~TXmlDocument() = default;

TXmlNode TXmlDocument::Root() const {
  return TXmlNode(doc_->document_element().internal_object());
}

void TXmlDocument::ReadFromString(std::string_view text, const TDocumentText* source) {
  // The default options decode the predefined entities and character
  // references only; a DOCTYPE is skipped unread.
  pugi::xml_parse_result result =
      doc_->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (result) return;
  const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0));
  const TTextPlace place =
      source != nullptr ? source->PlaceOf(offset) : TDocumentText(std::string(text)).PlaceOf(offset);
  throw EXmlDomError(std::string("XML parse error: ") + result.description() + " at line " +
                     std::to_string(place.Line) + ", column " + std::to_string(place.Column));
}

std::string TXmlDocument::WriteToString() const {
  TStringWriter writer;
  // The declaration is written here, and format_no_declaration keeps pugixml from adding its own,
  // so it appears once. format_raw adds no indentation or line breaks, so the root element follows
  // the declaration directly.
  writer.Text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  doc_->save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return writer.Text;
}
