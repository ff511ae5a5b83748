#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/numbers.h"

// One line of a text file put together piece by piece, the numbers written in
// place: kept from line to line, its buffer grows once, so that the thousands
// of number lines of a large file take no allocation and no string per number.
class TLineText {
 public:
  // Empty again, keeping the room.
  TLineText& Clear() {
    size_ = 0;
    return *this;
  }
  // Inline, so that the words of a line, known when compiled, are copied
  // without a call.
  TLineText& Text(std::string_view text) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
    size_ += text.size();
    return *this;
  }
  // `lead` blanks, then I(width) (like FormatInt).
  TLineText& Int(int value, int width, int lead = 0) {
    const int longest = std::max(lead, 0) + std::max(width, kLongestInt);
    char* const start = Room(static_cast<std::size_t>(longest + kPutSlack));
    size_ += static_cast<std::size_t>(PutInt(start, value, width, lead) - start);
    return *this;
  }
  // `lead` blanks, then R(width, decimals) (like AppendFixed).
  TLineText& Fixed(double value, int width, int decimals, int lead = 0) {
    const int longest = std::max(lead, 0) + std::max(width, kPutFixedLongest);
    char* const start = Room(static_cast<std::size_t>(longest + kPutSlack));
    if (const char* end = PutFixed(start, value, width, decimals, lead)) {
      size_ += static_cast<std::size_t>(end - start);
      return *this;
    }
    return FixedByString(value, width, decimals, lead);
  }

  std::string_view View() const { return {text_.data(), size_}; }

 private:
  // The most an I(w) of an int can need: a sign and ten digits.
  static constexpr int kLongestInt = 11;

  // Where the next `count` bytes go, with that many free.
  char* Room(std::size_t count) {
    if (text_.size() - size_ < count) Grow(count);
    return text_.data() + size_;
  }
  void Grow(std::size_t count);
  // A value PutFixed leaves to AppendFixed.
  TLineText& FixedByString(double value, int width, int decimals, int lead);

  std::string text_;  // its size is the room; the line is the first size_ bytes
  std::size_t size_ = 0;
};
