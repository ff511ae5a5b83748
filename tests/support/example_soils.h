#pragma once

#include "support/soil_database_writer.h"

// The soils of the bundled example and of the whole-conversion tests: "Dike
// clay", "Clay", "Peat", "Sand", "Loam" (strength from cohesion and friction)
// and "Clay with stress table" with its table "Clay curve".
void FillExampleSoils(TSoilDatabaseWriter& db);
