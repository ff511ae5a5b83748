#pragma once

#include <string>
#include <vector>

#include "platform/document_text.h"

struct TPictureRequest;

// The command-line entry: finds the input file and the "/f" switch, reads the
// document and runs one conversion. Its outcome is one line on standard output
// and the exit code.
class TStabStiStarter {
 public:
  explicit TStabStiStarter(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  // The first argument that is no switch (an empty argument counts);
  // `fileName` keeps its value when there is none.
  void GetInputFileName(std::string& fileName) const;
  // True when an argument equals the switch, ignoring case.
  bool IsSwitchGiven(const std::string& switchText) const;
  // Runs one conversion of the document text, read from documentFileName
  // (which the output never replaces); with a picture request the model is
  // drawn into it.
  void Execute(const TDocumentText& document, const std::string& documentFileName = "",
               TPictureRequest* picture = nullptr) const;

 private:
  std::vector<std::string> arguments_;  // without the program path
};

// True for an argument that starts with '/' and holds no further '/'.
bool IsSwitchArgument(const std::string& argument);

// Reads the input document as the converter sees it: line by line, the line
// breaks dropped, ending at a Ctrl-Z and cut at the first zero byte.
TDocumentText ReadDocumentText(const std::string& fileName);

// The whole program: returns the exit code (0 or 3) and writes its one line,
// if any, to `out`; a request for help or the version (see usage.h) answers
// with that text instead and exits 0. "/svg" with "/f" also writes the picture of the
// converted model beside it; "/svg" alone draws the stability input file
// given as input file.
int RunConverter(const std::vector<std::string>& arguments, std::string& out);
