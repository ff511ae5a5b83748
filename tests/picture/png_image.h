#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One pixel's colour; alpha 255 is opaque.
struct TPixel {
  std::uint8_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
  bool operator==(const TPixel&) const = default;
};

// A decoded PNG image: 8-bit RGB or RGBA, not interlaced, as rsvg-convert
// writes them; enough to check the colours of a rendered picture.
class TPngImage {
 public:
  // Decodes the bytes of a PNG file; false, with the reason, for anything
  // this decoder does not read.
  bool Decode(const std::string& bytes, std::string& error);
  bool Load(const std::string& fileName, std::string& error);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at column x and row y (from the top left); a transparent black
  // pixel outside the image.
  TPixel At(int x, int y) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TPixel> pixels_;
};

// A colour as "#rrggbb" (alpha left out), for messages and comparisons.
std::string ColourText(const TPixel& pixel);
