#pragma once

#include <string>

// Reads the stability input file and writes its picture beside it (the same
// name with extension ".svg"). An error when the file cannot be read, holds
// no geometry, or the picture cannot be written.
void DrawStabilityInputFile(const std::string& fileName);
