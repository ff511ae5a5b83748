#pragma once

#include <cstdint>
#include <string>

struct TPictureContext;

// The colour of a soil's colour value, a Windows colour (red in the low
// byte, blue in the third); a value with its high byte set names no plain
// colour and gives "".
std::string SoilColourText(std::int32_t soilColor);

// Every layer filled with its soil's colour, bottom layer first; each soil
// in the legend once.
void DrawLayerFills(const TPictureContext& context);
// The layer boundaries, and the surface (the top boundary) emphasised.
void DrawBoundaries(const TPictureContext& context);
// The soil name of every layer, wholly inside the layer where it has room
// for it (repeated along a wide picture); a layer without room is named by
// the legend alone.
void DrawLayerLabels(const TPictureContext& context);
