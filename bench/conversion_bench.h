#pragma once

#include <string>

// Converts a generated document of 100 profile layers under a surface line of
// `points` points and prints the time of the conversion and its outcome (the
// output's size, or why it was refused). `noisy` makes the ground cross the
// upper layers at almost every point.
void ConvertGeneratedProfile(int points, bool noisy);

// Writes the generated document of `layers` profile layers under a surface
// line of `points` points as `folder`/profile.xml, with its soil database
// soils.mdb beside it; converting it in that folder writes profile.sti.
void WriteGeneratedProfile(const std::string& folder, int points, int layers);
