/*
 * Passes the arguments after the program path to RunConverter, prints its one-line outcome with a
 * line break, and returns its exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "driver/stab_sti_starter.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string line;
  // This stays 3 when RunConverter throws.
  int exitCode = 3;
  try {
    exitCode = RunConverter(arguments, line);
  } catch (...) {
    line = "Error: Unknown error";
  }
  if (!line.empty()) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  std::fflush(stdout);
  return exitCode;
}
