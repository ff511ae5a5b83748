#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/text_file.h"

// A line of a stability input file that opens or closes a section: its
// trimmed text starts with '['.
bool IsKeywordLine(const std::string& line);

// Reads the content of one section of a stability input file the way the
// writer lays it out: numbers in free format (blanks and line ends before a
// number are skipped; EndLine drops what a line holds after its numbers) and
// text lines whole. A keyword line is never taken as content: the section
// ends there, as at the end of the file, and a read that needs more fails
// with EInOutError "Read beyond end of section", leaving the keyword line for
// whoever scans the file. So no count taken from a file can keep a reader
// going beyond the lines that back it.
class TSectionReader {
 public:
  explicit TSectionReader(TTextFile& f) : f_(f) {}

  // '.' or ',' as decimal separator.
  double Real();
  int Integer();
  // An integer flag: true when it equals 1.
  bool Flag() { return Integer() == 1; }
  // Drops the rest of the current line.
  void EndLine() { hasLine_ = false; }
  // The rest of the current line, or the next line when none is begun.
  std::string Line();
  // True when no further value follows before the section ends: the rest of
  // the current line and the blank lines after it are empty, and the file
  // ends or a keyword line comes next.
  bool AtEnd();

 private:
  std::string Token();
  // Takes the next line as the current one; false at a keyword line or the
  // end of the file.
  bool FetchLine();

  TTextFile& f_;
  std::string line_;
  std::size_t pos_ = 0;
  bool hasLine_ = false;
};

// Reads parameter lines (name=value, or value = name when valueFirst) up to
// the end of the section: a keyword line, which is left in the file, or the
// end of the file. Blank lines are skipped; each other line goes to apply
// with its name trimmed and its value text.
void ReadParameterLines(
    TTextFile& f,
    const std::function<void(const std::string& name, const std::string& valueText)>& apply,
    bool valueFirst = false);

// A parameter value: a real written with '.' or ','; EConvertError otherwise.
double ParameterReal(const std::string& valueText);
// A boolean parameter: 1 or 0, any number not 0 is true.
bool ParameterFlag(const std::string& valueText);
// An integer parameter, rounded; EConvertError naming it when it does not fit.
int ParameterInteger(const std::string& valueText, const std::string& name);
std::uint8_t ParameterByte(const std::string& valueText, const std::string& name);
