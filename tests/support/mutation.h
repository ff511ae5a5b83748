#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// Deterministic damage to valid inputs, for the robustness tests of every
// reader of outside input. The generator is a fixed-seed Mersenne Twister
// (whose output the standard fixes) used through plain modulo arithmetic, so a
// seed gives the same cases on every machine and standard library.
class TTextMutator {
 public:
  explicit TTextMutator(std::uint32_t seed) : random_(seed) {}

  // Snippets inserted now and then at a random place (keywords of the format,
  // markup, control bytes). Empty by default.
  std::vector<std::string> Snippets;

  // The text with one to maxEdits random edits.
  std::string Mutate(const std::string& text, int maxEdits = 3);

  // The single edits.
  void FlipByte(std::string& text);
  void Truncate(std::string& text);
  void DuplicateLine(std::string& text);
  void DeleteLine(std::string& text);
  void SwapLines(std::string& text);
  // Repeats one line up to a few thousand times, adding at most
  // MaxRepeatedBytes: nested or unclosed blocks, long lists.
  void RepeatLine(std::string& text);
  // Keeps every mutated text small, so that a case stays quick to read even
  // when the original is one long line.
  static constexpr std::size_t MaxRepeatedBytes = 64 * 1024;
  // Replaces one number of the text with an extreme value, a negative count,
  // letters, an empty text or a malformed number.
  void ReplaceNumber(std::string& text);
  void InsertSnippet(std::string& text);

  // A number in [0, bound); 0 when bound is 0.
  std::uint32_t Next(std::uint32_t bound);

 private:
  std::mt19937 random_;
};

// The text cut in the middle of a line and after its line end, for every
// stride-th line.
std::vector<std::string> LineTruncations(const std::string& text, std::size_t stride = 1);

// Text nested depth times inside open/close (e.g. "<a>" ... "</a>"), placed
// at position at of base.
std::string Nest(const std::string& base, std::size_t at, const std::string& open,
                 const std::string& close, int depth);

// Runs reader actions on damaged inputs and checks that each ends normally or
// with an error of the converter's own family. A foreign exception
// (std::out_of_range, std::bad_alloc, ...) is a test failure that shows the
// input. After a few faults the run stops reporting. There is no time limit
// per case: a hang is caught by ctest's timeout.
class TRobustnessCheck {
 public:
  void Run(const std::string& input, const std::function<void(const std::string&)>& action);

  int Successes = 0;
  int CleanFailures = 0;
  int Faults = 0;
  bool TooManyFaults() const { return Faults >= 5; }
  int Cases() const { return Successes + CleanFailures + Faults; }

 private:
  void Fault(const std::string& input, const std::string& what);
};

// The robustness run of one reader: the unchanged input, which must read
// without error, its cuts at every stride-th line, and `cases` mutations of
// it. Expects some of them to fail cleanly, or the mutations missed the reader.
void CheckReaderRobustness(const std::string& original,
                           const std::function<void(const std::string&)>& read,
                           TTextMutator& mutator, int cases, std::size_t stride = 1);

// The input shown in a failure: control bytes escaped, long texts shortened.
std::string Printable(const std::string& input, std::size_t maxLength = 3000);
