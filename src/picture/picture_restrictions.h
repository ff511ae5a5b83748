#pragma once

struct TPictureContext;

// Forbidden lines, the sheet piling (a vertical forbidden line) and the
// stretches of surface where no slip plane may enter.
void DrawRestrictions(const TPictureContext& context);
