#pragma once

#include "core/file_version.h"

// The format versions this program writes, in the order the version block
// lists them: soil, geometry, stress curve, bond stress diagram and the
// stability data. Built on first use, read-only after.
const TDFileVersion& FileVersionTable();
