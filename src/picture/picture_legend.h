#pragma once

#include <string>
#include <vector>

class TSvgWriter;

// How a legend entry shows what it names.
enum class TLegendSymbol { Swatch, Line, Dots, Rings, Arrow, Marker };

struct TLegendEntry {
  TLegendSymbol Symbol = TLegendSymbol::Swatch;
  std::string Colour;
  std::string Label;
  // For lines: the width in pixels and the dash pattern ("" for solid).
  double Width = 1.0;
  std::string Dash;
  double Opacity = 1.0;
};

// A symbol (swatch, dots, arrow, marker) of that colour.
TLegendEntry LegendSymbol(TLegendSymbol symbol, const std::string& colour,
                          const std::string& label);
// A line of that colour, width in pixels and dash pattern.
TLegendEntry LegendLine(const std::string& colour, const std::string& label, double width,
                        const std::string& dash = "", double opacity = 1.0);

// The entries of a picture's legend, in the order they were added; an entry
// equal in symbol and label to one held already is not added again.
class TPictureLegend {
 public:
  void Add(const TLegendEntry& entry);
  // The height in pixels the entries need in rows at most `width` wide.
  double Height(double width) const;
  // Draws the entries from (left, top) in rows at most `width` wide.
  void Draw(TSvgWriter& svg, double left, double top, double width) const;

 private:
  std::vector<TLegendEntry> entries_;
};

// The width in pixels of a line of text of that size, estimated from its
// characters at the wide end: text estimated to fit a place fits it.
double TextWidth(const std::string& text, double size);
