// Escaping arbitrary bytes into well-formed XML text.
#include "platform/xml_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at the start of `text` that XML
// allows as a character, or 0 when there is none.
std::size_t ValidSequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < smallest[length];
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool notACharacter = code == 0xFFFE || code == 0xFFFF || code > 0x10FFFF;
  return overlong || surrogate || notACharacter ? 0 : length;
}

void AppendLatin1(std::string& out, std::uint8_t byte) {
  out += static_cast<char>(0xC0u | (byte >> 6));
  out += static_cast<char>(0x80u | (byte & 0x3Fu));
}

}  // namespace

std::string XmlText(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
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
  return out;
}
