#pragma once

// Converts a generated document of 100 profile layers under a surface line of
// `points` points and prints the time of the conversion and its outcome (the
// output's size, or why it was refused). `noisy` makes the ground cross the
// upper layers at almost every point.
void ConvertGeneratedProfile(int points, bool noisy);
