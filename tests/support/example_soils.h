#pragma once

#include <string>

#include "support/soil_database_writer.h"

// The soils of the bundled example and of the whole-conversion tests: "Dike
// clay", "Clay", "Peat", "Sand", "Loam", "Soft clay" and "Silty clay" (strength
// from cohesion and friction; the last two with traffic load degrees of
// consolidation of 49.5 and 50.5) and "Clay with stress table" with its table
// "Clay curve". With colours, each soil gets a colour of its own
// (ExampleSoilColour); without, the soils keep the default colour, as the
// reviewed whole conversions expect.
void FillExampleSoils(TSoilDatabaseWriter& db, bool withColours = false);

// The colour value (a Windows colour, red in the low byte) the soil of that
// name gets with colours; 0 for a name that is not an example soil.
int ExampleSoilColour(const std::string& name);
