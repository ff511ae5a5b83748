#pragma once

#include <string>
#include <string_view>

// ASCII-only text helpers; case-insensitive comparisons live here and nowhere else.

char UpperChar(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);
// Orders as UpperCase(a) < UpperCase(b) does (bytes unsigned), without making
// the upper-case copies.
bool LessText(std::string_view a, std::string_view b);
bool StartsText(std::string_view prefix, std::string_view text);
// Position of needle in text ignoring case, or npos.
std::size_t FindText(std::string_view text, std::string_view needle);
// Replaces every occurrence of from (ignoring case) by to.
std::string ReplaceText(std::string_view text, std::string_view from, std::string_view to);

// Trimming removes blanks and control characters (bytes up to 32).
constexpr bool IsTrimmable(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}
std::string Trim(std::string_view text);
// The same without a copy: a view into text (at compile time too).
constexpr std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && IsTrimmable(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTrimmable(text.back())) text.remove_suffix(1);
  return text;
}
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The extension of a file name: everything from the last dot of the name, or
// empty when the name has no dot.
std::string ExtractFileExt(std::string_view fileName);
