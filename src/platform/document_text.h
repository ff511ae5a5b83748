#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A place in a text file, both counted from 1; the column counts characters
// (UTF-8 sequences), not bytes.
struct TTextPlace {
  std::size_t Line = 1;
  std::size_t Column = 1;
};

// A text document as the converter reads it: the lines of the file joined
// without their line breaks, ending at a Ctrl-Z and cut at the first zero
// byte. What the joining loses is kept as far as a refusal needs it: where
// each line of the file began, so that a place in the text can be named by
// the file's line and column, and what the bytes were when they gave no text
// to read (nothing at all, or a wide encoding cut short at its first zero).
class TDocumentText {
 public:
  // A text of its own, not read from a file: its own line breaks separate lines.
  explicit TDocumentText(std::string text);
  // The text of a file's bytes, read as above.
  static TDocumentText FromFileBytes(std::string bytes);

  const std::string& Text() const { return text_; }
  // Where an offset into the text lies in the file (an offset beyond the end
  // counts as the end).
  TTextPlace PlaceOf(std::size_t offset) const;
  // Why the file gives no document whatever its content: "The document is
  // empty", "The document is encoded in UTF-16 LE, ..."; nothing when it
  // may hold one.
  std::optional<std::string> Problem() const;

 private:
  TDocumentText() = default;

  std::string text_;
  // The offset in text_ at which each line of the file began; empty for a
  // text of its own.
  std::vector<std::size_t> lineStarts_;
  std::string wideEncoding_;  // "UTF-16 LE" etc., "" for bytes of single-byte text
  bool cutAtZero_ = false;    // the file went on after a zero byte
};
