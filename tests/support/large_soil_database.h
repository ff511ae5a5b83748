#pragma once

#include <string>

// Writes to `path` a soil database of `materials` materials named "Material 1"
// to "Material n", each with a value for 100 parameters (the soils' own fixed
// parameters first, then made-up ones), as a large regional database would be.
void WriteLargeSoilDatabase(const std::string& path, int materials);
