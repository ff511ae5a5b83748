#pragma once

#include "picture/picture_frame.h"

struct TPictureContext;
class TSTGlobals;

// The slip plane search of the model's calculation model: the grid of circle
// centres with its tangent lines, the two Uplift-Van grids with their tangent
// levels, the fixed Spencer slip planes, or the horizontal balance area.
void DrawSearchDefinition(const TPictureContext& context);

// Widens the extent so that the search definition is in the picture.
void IncludeSearchDefinition(const TSTGlobals& model, TModelExtent& extent);
