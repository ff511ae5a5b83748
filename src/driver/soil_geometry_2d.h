#pragma once

#include "builder/conversion_request.h"
#include "input/brevo_rolva_types.h"

// Reads the 2D soil geometry the document names: the soils and the geometry
// of its geometry file (moved by the document's X origin) and, for a
// stability input file given as geometry file, its calculation options.
// A file that cannot be opened fails with the system's message; a file
// without a usable geometry with "Could not read Geometry Input file <name>: "
// and why.
TSoilGeometry2D ReadSoilGeometry2D(const TGeometryCreationOptions& options);
