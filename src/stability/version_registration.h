#pragma once

// Empties the process-wide file version table and fills it, in the order the
// version block lists them, with the format versions this program writes:
// soil, geometry, stress curve, bond stress diagram and the stability data.
void RegisterFileVersions();
