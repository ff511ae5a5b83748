#pragma once

struct TPictureContext;

// The PL lines dashed with their numbers; the phreatic line wider and darker.
void DrawPLLines(const TPictureContext& context);
