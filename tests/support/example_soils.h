#pragma once

#include "support/soil_database_writer.h"

// The soils of the bundled example and of the whole-conversion tests: "Dike
// clay", "Clay", "Peat", "Sand", "Loam", "Soft clay" and "Silty clay" (strength
// from cohesion and friction; the last two with traffic load degrees of
// consolidation of 49.5 and 50.5) and "Clay with stress table" with its table
// "Clay curve".
void FillExampleSoils(TSoilDatabaseWriter& db);
