/*
 * ASCII-only case mapping, case-insensitive comparison, search and replace, trimming, and
 * file-extension extraction. Only A to Z and a to z change case; every other byte, including
 * non-ASCII, passes through unchanged. SameText underlies StartsText and FindText, and ReplaceText
 * builds on FindText.
 */
#include "platform/text.h"

#include <algorithm>

char UpperChar(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

static char LowerChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), UpperChar);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), LowerChar);
  return result;
}

// Texts of different lengths never match, so the byte loop only runs on equal sizes.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

// Unsigned bytes put non-ASCII after ASCII. Letters compare as upper case, so LessText("b", "_")
// is true: 'B' (66) precedes '_' (95), though plain byte order puts '_' before 'b' (98).
bool LessText(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(UpperChar(x)) < static_cast<unsigned char>(UpperChar(y));
  });
}

bool StartsText(std::string_view prefix, std::string_view text) {
  return text.size() >= prefix.size() && SameText(prefix, text.substr(0, prefix.size()));
}

// Tries every start position in turn. An empty needle gives 0.
std::size_t FindText(std::string_view text, std::string_view needle) {
  if (needle.size() > text.size()) return std::string_view::npos;
  for (std::size_t i = 0; i + needle.size() <= text.size(); ++i)
    if (SameText(text.substr(i, needle.size()), needle)) return i;
  return std::string_view::npos;
}

std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to) {
  // Without this, an empty pattern matches at offset 0 forever and pos never advances.
  if (from.empty()) return std::string(text);
  std::string result;
  std::size_t pos = 0;
  for (;;) {
    // The search starts after the last replacement, so inserted text is never rescanned:
    // ReplaceText("aaa", "a", "aa") gives "aaaaaa" and stops. The hit is relative to pos.
    std::size_t hit = FindText(text.substr(pos), from);
    if (hit == std::string_view::npos) break;
    result.append(text.substr(pos, hit));
    result.append(to);
    pos += hit + from.size();
  }
  result.append(text.substr(pos));
  return result;
}

std::string TrimLeft(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsTrimmable(text[first])) ++first;
  return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  std::size_t last = text.size();
  while (last > 0 && IsTrimmable(text[last - 1])) --last;
  return std::string(text.substr(0, last));
}

std::string Trim(std::string_view text) {
  return std::string(TrimmedView(text));
}

// A separator found after the last dot means the dot belongs to a folder. So "dir.v2/file" gives
// "" while "a/b.txt" gives ".txt", dot included.
std::string ExtractFileExt(std::string_view fileName) {
  std::size_t dot = fileName.find_last_of(".\\/:");
  if (dot == std::string_view::npos || fileName[dot] != '.') return "";
  return std::string(fileName.substr(dot));
}
