// Showing the bytes of a message so that they neither disappear nor act on a console.
#include "platform/message_text.h"

#include <cstdint>

#include "platform/utf8.h"

namespace {

void AppendEscaped(std::string& out, char byte) {
  const char* const digits = "0123456789ABCDEF";
  // Cast to unsigned so that a byte above 0x7F indexes the digit table from 0 to 15; 0x1B, for
  // example, becomes "\x1B".
  const auto value = static_cast<std::uint8_t>(byte);
  out += "\\x";
  out += digits[value >> 4];
  out += digits[value & 0x0Fu];
}

// Code points U+0080 to U+009F are valid UTF-8, yet terminals may act on them as controls.
bool IsC1Control(std::uint32_t code) {
  return code >= 0x80 && code <= 0x9F;
}

}  // namespace

std::string ConsoleLine(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  std::size_t i = 0;
  while (i < message.size()) {
    const char byte = message[i];
    const auto value = static_cast<std::uint8_t>(byte);
    if (value >= 0x80) {
      std::uint32_t code = 0;
      const std::size_t length = Utf8SequenceAt(message.substr(i), code);
      if (length > 0 && !IsC1Control(code)) {
        out.append(message.substr(i, length));
        i += length;
      } else {
        // Only the first byte is escaped; the bytes after it are judged again on their own.
        AppendEscaped(out, byte);
        ++i;
      }
      continue;
    }
    // A line break becomes a blank so the output stays on one line.
    if (byte == '\r' || byte == '\n')
      out += ' ';
    else if (value < 0x20 || value == 0x7F)
      AppendEscaped(out, byte);
    else
      out += byte;
    ++i;
  }
  return out;
}

std::string WithZeroBytesShown(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  for (char byte : message) {
    if (byte == '\0')
      AppendEscaped(out, byte);
    else
      out += byte;
  }
  return out;
}
