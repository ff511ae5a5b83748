#pragma once

#include <vector>

struct TPictureContext;
struct TPictureMark;

// The marks as small diamonds, each named by a slanted label below it, so
// that the names of close points do not run into each other.
void DrawMarks(const TPictureContext& context, const std::vector<TPictureMark>& marks);
