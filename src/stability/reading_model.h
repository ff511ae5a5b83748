#pragma once

#include <memory>
#include <string>

#include "stability/globals.h"
#include "stability/input_file_reader.h"

// An empty model ready to read a stability input file into: an empty
// geometry looking its soils up in the model's soil list (bound to the soil
// definition with the stability parameter set) and empty project settings.
std::unique_ptr<TSTGlobals> CreateReadingModel();

// A model read from a stability input file, with what the reading found.
struct TSTReadModel {
  std::unique_ptr<TSTGlobals> Model;
  TSTReadReport Report;
};

// The stability input file fileName read into a reading model; errors as
// ReadInputFile raises them.
TSTReadModel ReadModelFile(const std::string& fileName);
