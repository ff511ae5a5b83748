#pragma once

// Counts of grid points and tangent lines derived from lengths. They are
// computed, never counted out in loops: a level read far outside a geometry
// or a tiny spacing must not keep the converter busy. The definitions' setters
// keep every count within 0..50 afterwards.

// The nearest integer, ties to even, kept within +-1000000 (0 for NaN).
int RoundedCount(double value);

// The least number of steps k >= 0 with from + k * step >= to; step must be
// positive. Kept within 0..1000000.
int StepsUpTo(double from, double to, double step);

// The least number of steps k >= 1 with from - k * step <= to, or 0 when from
// is not above to; step must be positive. Kept within 0..1000000.
int StepsDownTo(double from, double to, double step);
