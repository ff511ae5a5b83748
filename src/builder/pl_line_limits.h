#pragma once

class TDGeometry;

// Moves the first point of every PL line onto the left limit of the
// geometry's boundaries and the last point onto their right limit. The limits
// are taken from the boundaries before any PL line moves, so that a PL line
// reaching beyond them neither passes itself nor shifts the limit for the
// others. Distances count in whole millimetres, the precision of stored
// coordinates, so that a line 2 mm short is refused whatever the rounding of
// the subtraction. Raises ECreateRolvaProject "One or more PL-Lines do not
// co-inside with left geometry boundary" (or right) for an end 2 mm or more
// away.
void SnapPLLineEndsToLimits(TDGeometry& geometry);
