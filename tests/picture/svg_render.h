#pragma once

#include <string>

#include "picture/png_image.h"

// The real SVG renderer of the picture tests, rsvg-convert; "" when it is
// not installed (scripts/setup installs it, so scripts/test always has it).
std::string RsvgConvert();

#define SKIP_WITHOUT_RENDERER() \
  if (RsvgConvert().empty())    \
  GTEST_SKIP() << "rsvg-convert is not installed (scripts/setup installs librsvg2-bin)"

// What a model picture shows is drawn with every overlay (lines, grids,
// labels) hidden: the layer fills and the background alone.
inline constexpr const char* FillsOnlyStylesheet = ".overlay { display: none }\n";

// Renders the SVG text to an image, with the CSS stylesheet text when
// given; false, with the reason, when the renderer refuses the picture.
bool RenderSvg(const std::string& svgText, TPngImage& image, std::string& error,
               const std::string& stylesheet = "");

// Where a model picture puts the model: read from its inner picture "model",
// whose own coordinates are metres with levels negated.
struct TModelArea {
  double X = 0, Y = 0, Width = 0, Height = 0;
  double ViewX = 0, ViewY = 0, ViewWidth = 1, ViewHeight = 1;
  int PixelX(double x) const;
  int PixelY(double level) const;
  double PixelsPerMetre() const { return Width / ViewWidth; }
};
// False when the picture has no model area.
bool ReadModelArea(const std::string& svgText, TModelArea& area);
