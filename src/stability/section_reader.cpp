// Reading the content of the sections of a stability input file.
#include "stability/section_reader.h"

#include <climits>
#include <cstdint>

#include "core/number_text.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "soil/point_lines.h"

namespace {

// Any byte up to and including space counts as blank, control characters included. The unsigned
// cast keeps bytes above 127 from counting as blank when char is signed.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

// The first non-blank character decides, so empty or all-blank lines are never keyword lines.
bool IsKeywordLine(const std::string& line) {
  for (char c : line)
    if (!IsBlank(c)) return c == '[';
  return false;
}

bool TSectionReader::FetchLine() {
  // The reader stops at a keyword line without consuming it, so it never reads into the next
  // section.
  if (f_.Eof() || IsKeywordLine(f_.PeekLine())) return false;
  line_ = f_.ReadLine();
  pos_ = 0;
  hasLine_ = true;
  return true;
}

// Tokens can run across lines: a used-up line is dropped and the next one fetched. Reaching a
// keyword line or the end of the file throws.
std::string TSectionReader::Token() {
  for (;;) {
    if (hasLine_) {
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) {
        std::size_t start = pos_;
        while (pos_ < line_.size() && !IsBlank(line_[pos_])) ++pos_;
        return line_.substr(start, pos_ - start);
      }
      hasLine_ = false;
    }
    if (!FetchLine()) throw EInOutError("Read beyond end of section");
  }
}

double TSectionReader::Real() {
  double value = 0;
  if (!TryStrToFloatEither(Token(), value)) throw EInOutError("Invalid numeric input");
  return value;
}

int TSectionReader::Integer() {
  std::int64_t value = 0;
  // Parsing as 64 bits first lets values such as 3000000000 throw instead of wrapping around.
  if (!TryParseInt(Token(), value) || value < INT_MIN || value > INT_MAX)
    throw EInOutError("Invalid numeric input");
  return static_cast<int>(value);
}

std::string TSectionReader::Line() {
  // The rest of the current line is returned from the read position, leading blanks included.
  // After Integer on "3 Foo", for example, this gives " Foo". The line then counts as finished.
  if (!hasLine_ && !FetchLine()) throw EInOutError("Read beyond end of section");
  hasLine_ = false;
  return line_.substr(pos_);
}

// This returns true only when nothing but blanks remains before the next keyword line or the end
// of the file. Blank lines passed over along the way are consumed.
bool TSectionReader::AtEnd() {
  for (;;) {
    if (hasLine_) {
      while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
      if (pos_ < line_.size()) return false;
      hasLine_ = false;
    }
    if (!FetchLine()) return true;
  }
}

void ReadParameterLines(
    TTextFile& f,
    const std::function<void(const std::string& name, const std::string& valueText)>& apply,
    bool valueFirst) {
  // Blank lines are skipped, and the loop stops at a keyword line without consuming it.
  while (!f.Eof() && !IsKeywordLine(f.PeekLine())) {
    const std::string line = f.ReadLine();
    if (TrimmedView(line).empty()) continue;
    if (valueFirst) {
      // value = name
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      // apply receives the trimmed name from after '=' and the untrimmed text before it as the
      // value.
      apply(Trim(line.substr(equals + 1)), line.substr(0, equals));
    } else {
      const TNameValueLine split = SplitNameValue(line);
      apply(Trim(split.Name), split.ValueText);
    }
  }
}

double ParameterReal(const std::string& valueText) {
  return StrToFloatEither(Trim(valueText));
}

bool ParameterFlag(const std::string& valueText) {
  // Any nonzero number is true, so "0.5" gives true.
  return ParameterReal(valueText) != 0.0;
}

int ParameterInteger(const std::string& valueText, const std::string& name) {
  return RoundedInteger<std::int32_t>(ParameterReal(valueText), name);
}

std::uint8_t ParameterByte(const std::string& valueText, const std::string& name) {
  return RoundedInteger<std::uint8_t>(ParameterReal(valueText), name);
}
