#pragma once

struct TPictureContext;

// Uniform loads as arrows onto the surface over their span, line loads as
// one arrow, each with its name and magnitude.
void DrawLoads(const TPictureContext& context);
