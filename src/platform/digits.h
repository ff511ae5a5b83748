#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The building blocks of numbers written in place: decimal digits two at a
// time, and the blanks in front of them. Inline, so that a writer of many
// short numbers (positions, counts) pays no call per number.

// Every writer in place may leave up to this many blanks past the end of
// its field: blanks go in 16-byte stores.
constexpr int kPutSlack = 16;

inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The number of decimal digits of `value` (1 for zero): the binary length
// times log10(2) (1233/4096) is the digit count or one less.
inline int DigitCount(std::uint64_t value) {
  value |= 1;  // zero has a digit too
  const int estimate = static_cast<int>(std::bit_width(value)) * 1233 >> 12;
  return estimate + (value >= kPowersOfTen[static_cast<std::size_t>(estimate)] ? 1 : 0);
}

// The decimal digits of `value` written backwards so that they end at `end`;
// returns their start.
inline char* PutDigitsBackwards(char* end, std::uint64_t value) {
  char* p = end;
  while (value >= 100) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (value >= 10) {
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * value], 2);
  } else {
    *--p = static_cast<char>('0' + value);
  }
  return p;
}

// Blanks from `from` up to `to`: the few in front of a number take one store
// and no call. Up to kPutSlack bytes past `to` may be blanked too.
inline void PutBlanks(char* from, const char* to) {
  static constexpr char kBlanks[kPutSlack + 1] = "                ";
  do {
    std::memcpy(from, kBlanks, kPutSlack);
    from += kPutSlack;
  } while (from < to);
}
