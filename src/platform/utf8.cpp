// Recognising well-formed UTF-8 in bytes of any origin.
#include "platform/utf8.h"

std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& code) {
  if (text.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  // Leads 0x80 to 0xC1 (continuation bytes, or the start of an overlong two-byte form) and 0xF5
  // and above fall to 0 below.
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
  // A sequence cut short by the end of text counts as none.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsUtf8Continuation(text[i])) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // Indexed by length: the smallest code point each length may carry, so E0 80 80 decodes to 0,
  // below 0x800, and is overlong.
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = code < smallest[length];
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  // An F4 lead followed by 0x90 or more gives 0x110000 or above and is refused here.
  return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}
