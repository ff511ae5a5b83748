#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The length of the well-formed UTF-8 sequence of two to four bytes at the
// start of `text` (no overlong form, no surrogate, nothing beyond U+10FFFF),
// with its code point; 0 when there is none (an ASCII byte included).
std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& code);

// True for a byte that continues a UTF-8 sequence (10xxxxxx).
inline bool IsUtf8Continuation(char byte) {
  return (static_cast<std::uint8_t>(byte) & 0xC0u) == 0x80u;
}
