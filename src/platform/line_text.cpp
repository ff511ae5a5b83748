// A line of text and numbers built in place, for writing many short lines.
#include "platform/line_text.h"

#include <algorithm>

namespace {

// The room a line starts with: every line of a geometry section fits.
constexpr std::size_t kInitialRoom = 256;

}  // namespace

void TLineText::Grow(std::size_t count) {
  text_.resize(std::max(kInitialRoom, 2 * (size_ + count)));
}

TLineText& TLineText::FixedByString(double value, int width, int decimals, int lead) {
  std::string text(static_cast<std::size_t>(std::max(lead, 0)), ' ');
  AppendFixed(text, value, width, decimals);
  return Text(text);
}
