#pragma once

#include "input/brevo_rolva_types.h"

class TSTDCreateRolvaProject;

// Prepares the builder for a 2D soil geometry: the soils and the geometry of
// the document's geometry file (moved by the document's X origin), the
// document's choices about PL lines and calculation options, the calculation
// options of a stability input file given as geometry file, and the dike
// material exactly as the document gives it.
// A file that cannot be opened fails with the system's message; a file
// without a usable geometry with "Could not read Geometry Input file <name>: "
// and why.
void PrepareSoilGeometry2D(const TGeometryCreationOptions& options,
                           TSTDCreateRolvaProject& builder);
