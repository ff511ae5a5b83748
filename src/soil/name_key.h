#pragma once

#include <cstdint>
#include <string_view>

// A name's 64-bit key for lookups by number: FNV-1a over its bytes, with
// ASCII letters upper-cased first when case is to be ignored.
constexpr std::uint64_t NameKey(std::string_view name, bool ignoreCase = false) {
  std::uint64_t key = 14695981039346656037ULL;
  for (char c : name) {
    if (ignoreCase && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    key = (key ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
  return key;
}
