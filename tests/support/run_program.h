#pragma once

#include <string>
#include <vector>

struct TProgramResult {
  int ExitCode = -1;
  std::string Output;  // standard output
};

// Runs a program with exactly these arguments (no shell), in `workDir` when
// given, and collects its standard output.
TProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workDir = "");

// Runs the converter built with the tests.
TProgramResult RunConverterBinary(const std::vector<std::string>& arguments,
                                  const std::string& workDir = "");
