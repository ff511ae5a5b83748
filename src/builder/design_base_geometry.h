#pragma once

#include <memory>
#include <string>

#include "geometry/geometry.h"

// The geometry of a previous design's stability input file, which a design
// builds on. ECreateRolvaProject "Cannot find base geometry file <name>" when
// the name is empty, no file has it, or the file holds no valid geometry with
// at least one boundary, and "Cannot find base geometry file <name>: <why>"
// when its geometry or soil section could not be read completely; errors of
// opening the file pass.
std::unique_ptr<TDGeometry> ReadDesignBaseGeometry(const std::string& fileName);
