#pragma once

#include <optional>
#include <string>
#include <vector>

// The short usage the program prints for --help, -h or /?.
std::string UsageText();
// The program's name and version, printed for --version.
std::string VersionText();

// The text a command line asks for instead of a conversion: the usage or the
// version, whichever of their words comes first; nothing when it holds none.
std::optional<std::string> RequestedInformation(const std::vector<std::string>& arguments);
