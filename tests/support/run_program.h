#pragma once

#include <string>
#include <vector>

struct TProgramResult {
  int ExitCode = -1;
  std::string Output;  // standard output
  long PeakKiB = 0;    // the largest resident size the program reached
};

// A program started and not yet finished.
struct TStartedProgram {
  int Pid = -1;
  int OutputFd = -1;  // the read end of its standard output
};

// Starts a program as RunProgram does, without waiting for it; FinishProgram
// collects its output and waits for its end. Started programs may run at the
// same time; each must be finished.
TStartedProgram StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::string& workDir = "");
TProgramResult FinishProgram(TStartedProgram& started);

// Runs a program with exactly these arguments (no shell), in `workDir` when
// given, and collects its standard output.
TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workDir = "");

// Runs the converter built with the tests.
TProgramResult RunConverterBinary(const std::vector<std::string>& arguments,
                                  const std::string& workDir = "");
