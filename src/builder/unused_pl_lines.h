#pragma once

class TDGeometry;

// Lays every PL line that no layer names (at its top or bottom) flat at the
// level, keeping its X. PL lines never share points (each one added gets
// points of its own), so the lines in use stay where they are.
void FlattenUnusedPLLines(TDGeometry& geometry, double level);
