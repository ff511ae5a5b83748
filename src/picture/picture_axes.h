#pragma once

class TPictureFrame;
class TSvgWriter;

// The step between axis ticks: the smallest of 1, 2 and 5 times a power of
// ten that puts ticks at least minimumPixels apart at the given scale.
double TickStep(double pixelsPerMetre, double minimumPixels);

// Axes in metres around the model area: distance below it, level on both
// sides (so that a wide picture shows levels wherever it is scrolled to, at
// least at its ends), with ticks at round values.
void DrawAxes(TSvgWriter& svg, const TPictureFrame& frame);
