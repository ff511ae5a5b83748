#pragma once

#include <memory>
#include <string>

#include "stability/globals.h"

// An empty model ready to read the stability input file fileName: an empty
// geometry looking its soils up in the model's soil list (bound to the soil
// definition with the stability parameter set), empty project settings and
// library globals naming the file. Call ReadInputFile on it.
std::unique_ptr<TSTGlobals> CreateReadingModel(const std::string& fileName);
