/*
 * Damages valid text inputs deterministically and runs readers over the damaged copies.
 * TTextMutator draws every choice through Next from its one seeded generator, so each edit
 * advances the shared state and the order of calls fixes which cases come out. The line edits all
 * work on the line table built by SplitLines, whose entries include the line end.
 * CheckReaderRobustness feeds the original, its LineTruncations cuts and the mutations through
 * TRobustnessCheck::Run, which counts normal ends and EError failures and reports any other
 * exception with the input shown by Printable.
 */
#include "support/mutation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/errors.h"

namespace {

// Values that have broken readers before: beyond every integer type, beyond
// double, negative counts, letters, empty and malformed numbers.
const std::vector<std::string> ExtremeNumbers{"99999999999999999999",
                                              "2147483647",
                                              "2147483648",
                                              "-2147483648",
                                              "-2147483649",
                                              "4294967296",
                                              "-1",
                                              "-7",
                                              "0",
                                              "1000000",
                                              "100000000",
                                              "1e308",
                                              "1e309",
                                              "-1e308",
                                              "1.7976931348623157e308",
                                              "4.9e-324",
                                              "1e-400",
                                              "NaN",
                                              "INF",
                                              "-inf",
                                              "abc",
                                              "1,5",
                                              "",
                                              " ",
                                              "0x1F",
                                              "1e",
                                              "--1",
                                              "+",
                                              ".",
                                              "1.2.3",
                                              "1e99999",
                                              "9.9e99"};

// Characters that can continue a number, signs, decimal point and exponent letters included; used
// both to decide where a number starts and how far it runs.
bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

struct TLine {
  std::size_t Start;
  std::size_t Length;  // with its line end
};

// A last line without '\n' still becomes an entry ending at the text's end, and an empty text
// gives no lines; e.g. "a\nb" gives {0,2} and {2,1}.
std::vector<TLine> SplitLines(const std::string& text) {
  std::vector<TLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    lines.push_back({start, end - start});
    start = end;
  }
  return lines;
}

}  // namespace

std::uint32_t TTextMutator::Next(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Plain modulo of the generator's output rather than a std distribution, whose algorithm may
  // differ between standard libraries.
  return static_cast<std::uint32_t>(random_() % bound);
}

std::string TTextMutator::Mutate(const std::string& text, int maxEdits) {
  std::string result = text;
  // With maxEdits 3, edits is 1, 2 or 3; with maxEdits 0, Next returns 0 and one edit is still
  // made.
  const int edits = 1 + static_cast<int>(Next(static_cast<std::uint32_t>(maxEdits)));
  for (int i = 0; i < edits; ++i) {
    // With no snippets only cases 0..7 are drawn, so InsertSnippet is never chosen; cases 6 and 7
    // both give ReplaceNumber, doubling its share.
    switch (Next(Snippets.empty() ? 8 : 9)) {
      case 0:
        FlipByte(result);
        break;
      case 1:
        Truncate(result);
        break;
      case 2:
        DuplicateLine(result);
        break;
      case 3:
        DeleteLine(result);
        break;
      case 4:
        SwapLines(result);
        break;
      case 5:
        RepeatLine(result);
        break;
      case 6:
      case 7:
        ReplaceNumber(result);
        break;
      default:
        InsertSnippet(result);
        break;
    }
  }
  return result;
}

void TTextMutator::FlipByte(std::string& text) {
  if (text.empty()) return;
  std::size_t at = Next(static_cast<std::uint32_t>(text.size()));
  // Half the time a single bit is flipped, otherwise the byte becomes any value 0..255.
  if (Next(2) == 0)
    text[at] = static_cast<char>(text[at] ^ (1 << Next(8)));
  else
    text[at] = static_cast<char>(Next(256));
}

void TTextMutator::Truncate(std::string& text) {
  // The new length can be anything from 0 to the full size, so the text may also stay unchanged.
  text.resize(Next(static_cast<std::uint32_t>(text.size() + 1)));
}

void TTextMutator::DuplicateLine(std::string& text) {
  std::vector<TLine> lines = SplitLines(text);
  if (lines.empty()) return;
  const TLine& line = lines[Next(static_cast<std::uint32_t>(lines.size()))];
  std::string copy = text.substr(line.Start, line.Length);
  // Source and target are drawn separately and may be the same line; the copy goes in before the
  // target line.
  const TLine& target = lines[Next(static_cast<std::uint32_t>(lines.size()))];
  text.insert(target.Start, copy);
}

void TTextMutator::DeleteLine(std::string& text) {
  std::vector<TLine> lines = SplitLines(text);
  if (lines.empty()) return;
  const TLine& line = lines[Next(static_cast<std::uint32_t>(lines.size()))];
  // Erases the line together with its line end, so the neighbouring lines stay separate.
  text.erase(line.Start, line.Length);
}

void TTextMutator::SwapLines(std::string& text) {
  std::vector<TLine> lines = SplitLines(text);
  if (lines.size() < 2) return;
  std::size_t a = Next(static_cast<std::uint32_t>(lines.size()));
  std::size_t b = Next(static_cast<std::uint32_t>(lines.size()));
  // Equal indices leave the text unchanged.
  if (a == b) return;
  if (a > b) std::swap(a, b);
  std::string first = text.substr(lines[a].Start, lines[a].Length);
  std::string second = text.substr(lines[b].Start, lines[b].Length);
  // The later line is replaced first so the earlier line's offsets still hold; the other order
  // would shift b's Start whenever the two lines differ in length.
  text.replace(lines[b].Start, lines[b].Length, first);
  text.replace(lines[a].Start, lines[a].Length, second);
}

void TTextMutator::RepeatLine(std::string& text) {
  std::vector<TLine> lines = SplitLines(text);
  if (lines.empty()) return;
  const TLine& line = lines[Next(static_cast<std::uint32_t>(lines.size()))];
  std::string copy = text.substr(line.Start, line.Length);
  // A last line without '\n' gets one so that the repeats stay separate lines.
  if (copy.empty() || copy.back() != '\n') copy += '\n';
  // Half the time 2..11 copies are wanted, otherwise 2..3001.
  const std::size_t wanted = 2 + Next(Next(2) == 0 ? 10 : 3000);
  // Caps the total near MaxRepeatedBytes but keeps at least one copy: a 100-byte line with wanted
  // 3000 gives min(3000, 655) = 655 copies, and a line longer than 64 KiB still gets one.
  const std::size_t times =
      std::min(wanted, std::max<std::size_t>(1, MaxRepeatedBytes / copy.size()));
  std::string repeated;
  repeated.reserve(copy.size() * times);
  for (std::size_t i = 0; i < times; ++i) repeated += copy;
  // Inserted before the original line, so that line then appears times + 1 times.
  text.insert(line.Start, repeated);
}

void TTextMutator::ReplaceNumber(std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsDigit(text[i]) && (i == 0 || !IsNumberChar(text[i - 1]))) starts.push_back(i);
  if (starts.empty()) return;
  std::size_t start = starts[Next(static_cast<std::uint32_t>(starts.size()))];
  // A sign just before the digit joins the replaced span, so "-12" is replaced whole rather than
  // leaving the minus.
  if (start > 0 && (text[start - 1] == '-' || text[start - 1] == '+')) --start;
  std::size_t end = start + 1;
  while (end < text.size() && IsNumberChar(text[end])) ++end;
  text.replace(start, end - start,
               ExtremeNumbers[Next(static_cast<std::uint32_t>(ExtremeNumbers.size()))]);
}

void TTextMutator::InsertSnippet(std::string& text) {
  if (Snippets.empty()) return;
  const std::string& snippet = Snippets[Next(static_cast<std::uint32_t>(Snippets.size()))];
  // The position is 0..size, so the snippet can also go after the last byte.
  text.insert(Next(static_cast<std::uint32_t>(text.size() + 1)), snippet);
}

std::vector<std::string> LineTruncations(const std::string& text, std::size_t stride) {
  std::vector<std::string> cuts;
  const std::vector<TLine> lines = SplitLines(text);
  // A stride of 0 is treated as 1.
  for (std::size_t i = 0; i < lines.size(); i += std::max<std::size_t>(stride, 1)) {
    const TLine& line = lines[i];
    // For each chosen line one cut through its middle, e.g. 5 bytes into a 10-byte line, and one
    // right after its end; the last line's second cut is the whole text.
    cuts.push_back(text.substr(0, line.Start + line.Length / 2));
    cuts.push_back(text.substr(0, line.Start + line.Length));
  }
  return cuts;
}

std::string Nest(const std::string& base, std::size_t at, const std::string& open,
                 const std::string& close, int depth) {
  std::string opens;
  std::string closes;
  opens.reserve(open.size() * static_cast<std::size_t>(depth));
  closes.reserve(close.size() * static_cast<std::size_t>(depth));
  for (int i = 0; i < depth; ++i) {
    opens += open;
    closes += close;
  }
  // A position beyond the base is clamped, putting the nesting at its end.
  at = std::min(at, base.size());
  // All opens come together, directly followed by all closes, so the nested block is empty inside
  // and the base's text is kept around it.
  return base.substr(0, at) + opens + closes + base.substr(at);
}

void TRobustnessCheck::Run(const std::string& input,
                           const std::function<void(const std::string&)>& action) {
  // Once five faults are recorded, further inputs are skipped without being counted.
  if (TooManyFaults()) return;
  bool clean = true;
  try {
    action(input);
  } catch (const EError&) {
    clean = false;
  } catch (const std::exception& e) {
    // typeid(e).name() gives the implementation's name of the exception's dynamic type.
    Fault(input, std::string("foreign exception ") + typeid(e).name() + ": " + e.what());
    return;
  } catch (...) {
    Fault(input, "exception of no known class");
    return;
  }
  if (clean)
    ++Successes;
  else
    ++CleanFailures;
}

void TRobustnessCheck::Fault(const std::string& input, const std::string& what) {
  ++Faults;
  // ADD_FAILURE records a nonfatal failure, so the run goes on to later cases.
  ADD_FAILURE() << what << "\ninput (" << input.size() << " bytes):\n" << Printable(input);
}

void CheckReaderRobustness(const std::string& original,
                           const std::function<void(const std::string&)>& read,
                           TTextMutator& mutator, int cases, std::size_t stride) {
  TRobustnessCheck check;
  check.Run(original, read);
  // Checked right after the first Run, so it holds only if the original read without error.
  EXPECT_EQ(check.Successes, 1) << "the unchanged input must read";
  for (const std::string& cut : LineTruncations(original, stride)) check.Run(cut, read);
  // Mutations stop early once the fault limit is reached.
  for (int i = 0; i < cases && !check.TooManyFaults(); ++i)
    check.Run(mutator.Mutate(original), read);
  // Needs at least one clean failure among all cases, the truncations included.
  EXPECT_GT(check.CleanFailures, 0);
}

std::string Printable(const std::string& input, std::size_t maxLength) {
  std::string shown;
  const std::string text = input.size() > maxLength ? input.substr(0, maxLength) : input;
  for (unsigned char c : text) {
    if (c == '\n') {
      // A line end is shown as "\n" and also kept, so the output keeps the input's lines.
      shown += "\\n\n";
    } else if (c < 0x20 || c >= 0x7F) {
      static const char* hex = "0123456789ABCDEF";
      shown += "\\x";
      shown += hex[c >> 4];
      shown += hex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (input.size() > maxLength) shown += "\n... (" + std::to_string(input.size()) + " bytes)";
  return shown;
}
