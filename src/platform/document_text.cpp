// Reading a text document as joined lines, keeping what names its places.
#include "platform/document_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/text.h"
#include "platform/utf8.h"

namespace {

constexpr char kCtrlZ = '\x1A';

struct TByteOrderMark {
  std::string_view Bytes;
  const char* Encoding;
};

// Longer marks first: the UTF-32 LE mark starts like the UTF-16 LE one.
constexpr TByteOrderMark kWideMarks[] = {
    {std::string_view("\xFF\xFE\0\0", 4), "UTF-32 LE"},
    {std::string_view("\0\0\xFE\xFF", 4), "UTF-32 BE"},
    {"\xFF\xFE", "UTF-16 LE"},
    {"\xFE\xFF", "UTF-16 BE"},
};

// True when, in the first bytes, every byte at a position whose remainder
// by `width` is not `at` is zero and some byte at such a position is not:
// the ASCII start of an XML document ("<?xml", blanks) in a wide encoding.
bool HasWidePattern(std::string_view start, std::size_t width, std::size_t at) {
  const std::size_t length = start.size() / width * width;
  if (length == 0) return false;
  bool someCharacter = false;
  for (std::size_t i = 0; i < length; ++i) {
    const bool zero = start[i] == '\0';
    if (i % width == at)
      someCharacter = someCharacter || !zero;
    else if (!zero)
      return false;
  }
  return someCharacter;
}

// The wide encoding the bytes are in, by their byte order mark or by the
// zero bytes of their first characters; "" for single-byte text.
std::string WideEncodingOf(std::string_view bytes) {
  for (const TByteOrderMark& mark : kWideMarks)
    if (bytes.substr(0, mark.Bytes.size()) == mark.Bytes) return mark.Encoding;
  const std::string_view start = bytes.substr(0, 16);
  if (HasWidePattern(start, 4, 0)) return "UTF-32 LE";
  if (HasWidePattern(start, 4, 3)) return "UTF-32 BE";
  if (HasWidePattern(start, 2, 0)) return "UTF-16 LE";
  if (HasWidePattern(start, 2, 1)) return "UTF-16 BE";
  return "";
}

std::size_t CharactersIn(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(c); }));
}

}  // namespace

TDocumentText::TDocumentText(std::string text) : text_(std::move(text)) {}

// The lines are joined in the buffer they were read into, so that the
// document is held once however large it is.
TDocumentText TDocumentText::FromFileBytes(std::string bytes) {
  TDocumentText document;
  bytes.resize(std::min(bytes.find(kCtrlZ), bytes.size()));
  document.wideEncoding_ = WideEncodingOf(bytes);
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string::npos) {
    document.cutAtZero_ = true;
    bytes.resize(zero);
  }
  // The next CR and the next LF are each looked for again only once passed,
  // so that a file with one kind of line end is still scanned once.
  const std::size_t size = bytes.size();
  auto next = [&](char c, std::size_t from) {
    const void* found = std::memchr(bytes.data() + from, c, size - from);
    return found == nullptr
               ? size
               : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
  };
  std::size_t nextCR = next('\r', 0);
  std::size_t nextLF = next('\n', 0);
  document.lineStarts_.push_back(0);
  std::size_t kept = 0;
  std::size_t i = 0;
  for (;;) {
    const std::size_t end = std::min(nextCR, nextLF);
    if (kept != i) std::memmove(bytes.data() + kept, bytes.data() + i, end - i);
    kept += end - i;
    if (end == size) break;
    // CR LF, LF and a lone CR each end one line.
    i = end + (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? 2 : 1);
    if (nextCR < i) nextCR = next('\r', i);
    if (nextLF < i) nextLF = next('\n', i);
    document.lineStarts_.push_back(kept);
  }
  bytes.resize(kept);
  document.text_ = std::move(bytes);
  return document;
}

TTextPlace TDocumentText::PlaceOf(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  TTextPlace place;
  std::size_t lineStart = 0;
  if (lineStarts_.empty()) {
    for (std::size_t i = 0; i < offset; ++i) {
      const bool lineEnd =
          text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n'));
      if (lineEnd) {
        ++place.Line;
        lineStart = i + 1;
      }
    }
  } else {
    const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    place.Line = static_cast<std::size_t>(next - lineStarts_.begin());
    lineStart = *(next - 1);
  }
  place.Column = CharactersIn(std::string_view(text_).substr(lineStart, offset - lineStart)) + 1;
  return place;
}

std::optional<std::string> TDocumentText::Problem() const {
  if (!wideEncoding_.empty())
    return "The document is encoded in " + wideEncoding_ + "; it must be saved as UTF-8";
  if (!Trim(text_).empty()) return std::nullopt;
  if (cutAtZero_) {
    const TTextPlace place = PlaceOf(text_.size());
    return "The document holds nothing but blanks before a zero byte at line " +
           std::to_string(place.Line) + ", column " + std::to_string(place.Column);
  }
  return "The document is empty";
}
