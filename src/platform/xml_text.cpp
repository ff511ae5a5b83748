// Escaping arbitrary bytes into well-formed XML text.
#include "platform/xml_text.h"

#include <cstdint>

#include "platform/utf8.h"

namespace {

// The length of the valid UTF-8 sequence at the start of `text` that XML
// allows as a character, or 0 when there is none.
std::size_t ValidSequenceLength(std::string_view text) {
  std::uint32_t code = 0;
  const std::size_t length = Utf8SequenceAt(text, code);
  return code == 0xFFFE || code == 0xFFFF ? 0 : length;
}

// Printable ASCII other than the five markup characters.
bool StandsForItself(std::uint8_t byte) {
  return byte >= 0x20 && byte < 0x7F && byte != '<' && byte != '>' && byte != '&' &&
         byte != '"' && byte != '\'';
}

void AppendLatin1(std::string& out, std::uint8_t byte) {
  out += static_cast<char>(0xC0u | (byte >> 6));
  out += static_cast<char>(0x80u | (byte & 0x3Fu));
}

}  // namespace

std::string XmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  AppendXmlText(out, bytes);
  return out;
}

void AppendXmlText(std::string& out, std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A run of characters that stand for themselves goes in whole.
    std::size_t plain = i;
    while (plain < bytes.size() && StandsForItself(static_cast<std::uint8_t>(bytes[plain])))
      ++plain;
    out.append(bytes.substr(i, plain - i));
    i = plain;
    if (i == bytes.size()) break;
    const auto byte = static_cast<std::uint8_t>(bytes[i]);
    if (byte >= 0x80) {
      const std::size_t length = ValidSequenceLength(bytes.substr(i));
      if (length == 0) {
        AppendLatin1(out, byte);
        ++i;
      } else {
        out.append(bytes.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (byte) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Tab, line feed and carriage return are allowed but would not survive
        // in an attribute; a label is one line anyway.
        out += byte < 0x20 || byte == 0x7F ? '?' : static_cast<char>(byte);
    }
    ++i;
  }
}
