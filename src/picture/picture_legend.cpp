// The legend of a model picture: what each colour and line stands for.
#include "picture/picture_legend.h"

#include <string_view>

#include "picture/picture_style.h"
#include "picture/svg_writer.h"

namespace {

// Each legend row is 22 px high: Height multiplies the row count by it, and Draw places row n at
// (n - 1) × 22 below the top.
constexpr double kRowHeight = 22;
// Every symbol is drawn within this width. Label text starts kGap after it, and kEntrySpacing
// follows the label before the next entry.
constexpr double kSymbolWidth = 34;
constexpr double kGap = 8;
constexpr double kEntrySpacing = 22;
// Widths of the sans-serif font's characters as parts of its size, taken at
// the wide end so that text estimated to fit does: most characters, the
// capitals, and the widest letters.
constexpr double kCharacterWidth = 0.64;
constexpr double kCapitalWidth = 0.8;
constexpr double kWidestWidth = 1.0;
constexpr std::string_view kWidestCharacters = "mwMW@%";

// An entry's full horizontal share is symbol, gap, estimated label width and trailing spacing. For
// a label "sand" that is 34 + 8 + 4 × 0.64 × TextSize + 22 px.
double EntryWidth(const TLegendEntry& entry) {
  return kSymbolWidth + kGap + TextWidth(entry.Label, picture_style::TextSize) + kEntrySpacing;
}

// Calls place(entry, x, y) for each entry laid out in rows; returns the row count.
template <class Place>
int LayOut(const std::vector<TLegendEntry>& entries, double width, Place place) {
  // With no entries there are no rows, so Height gives 0 and Draw reserves nothing.
  if (entries.empty()) return 0;
  int rows = 1;
  double x = 0;
  for (const TLegendEntry& entry : entries) {
    const double w = EntryWidth(entry);
    // An entry wraps only when it would pass the right edge and is not first on its row. An entry
    // wider than the whole width therefore sits alone on its row rather than leaving an empty row.
    // For width 300 and entries 150, 120, 100, the first two share row 1 (x = 0 and 150) and the
    // third goes to row 2, because 270 + 100 > 300.
    if (x > 0 && x + w > width) {
      ++rows;
      x = 0;
    }
    place(entry, x, (rows - 1) * kRowHeight);
    x += w;
  }
  return rows;
}

void DrawSymbol(TSvgWriter& svg, const TLegendEntry& entry, double x, double y) {
  using namespace picture_style;
  // Every symbol is centred on the row's middle. The swatch is 14 px high, from 7 above to 7 below
  // it.
  const double middle = y + kRowHeight / 2;
  switch (entry.Symbol) {
    case TLegendSymbol::Swatch:
      svg.Empty("rect", {{"x", SvgNumber(x)},
                         {"y", SvgNumber(middle - 7)},
                         {"width", SvgNumber(kSymbolWidth)},
                         {"height", "14"},
                         {"fill", entry.Colour},
                         {"stroke", Boundary},
                         {"stroke-width", "0.8"}});
      break;
    case TLegendSymbol::Line: {
      TSvgAttributes line{{"x1", SvgNumber(x)},
                          {"y1", SvgNumber(middle)},
                          {"x2", SvgNumber(x + kSymbolWidth)},
                          {"y2", SvgNumber(middle)},
                          {"stroke", entry.Colour},
                          {"stroke-width", SvgNumber(entry.Width)},
                          {"stroke-opacity", SvgNumber(entry.Opacity)}};
      // The dash attribute is written only for dashed lines, so a solid line carries none.
      if (!entry.Dash.empty()) line.push_back({"stroke-dasharray", entry.Dash});
      svg.Empty("line", line);
      break;
    }
    case TLegendSymbol::Dots:
    case TLegendSymbol::Rings: {
      const bool rings = entry.Symbol == TLegendSymbol::Rings;
      // Four circles 8.5 px apart, centred at x + 4, 12.5, 21 and 29.5, stay inside the 34 px
      // symbol width.
      for (int i = 0; i < 4; ++i)
        svg.Empty("circle", {{"cx", SvgNumber(x + 4 + i * 8.5)},
                             {"cy", SvgNumber(middle)},
                             {"r", SvgNumber(rings ? GridRingRadius : GridPointRadius)},
                             {"fill", rings ? "none" : entry.Colour},
                             {"stroke", entry.Colour},
                             {"stroke-width", "0.75"}});
      break;
    }
    case TLegendSymbol::Arrow:
      // The shaft runs from 2 px below the row top to 6 px above its bottom. The triangular head
      // reaches from 8 px above the bottom to its tip 2 px above the bottom.
      svg.Empty("line", {{"x1", SvgNumber(x + kSymbolWidth / 2)},
                         {"y1", SvgNumber(y + 2)},
                         {"x2", SvgNumber(x + kSymbolWidth / 2)},
                         {"y2", SvgNumber(y + kRowHeight - 6)},
                         {"stroke", entry.Colour},
                         {"stroke-width", "1.5"}});
      svg.Empty("polygon", {{"points", SvgPoints({{x + kSymbolWidth / 2 - 4, y + kRowHeight - 8},
                                                  {x + kSymbolWidth / 2 + 4, y + kRowHeight - 8},
                                                  {x + kSymbolWidth / 2, y + kRowHeight - 2}})},
                            {"fill", entry.Colour}});
      break;
    case TLegendSymbol::Marker:
      // A square of side 2 × CharacteristicPointSize is rotated 45° about its own centre, giving
      // the same diamond the marks use in the picture.
      svg.Empty("rect", {{"x", SvgNumber(x + kSymbolWidth / 2 - CharacteristicPointSize)},
                         {"y", SvgNumber(middle - CharacteristicPointSize)},
                         {"width", SvgNumber(2 * CharacteristicPointSize)},
                         {"height", SvgNumber(2 * CharacteristicPointSize)},
                         {"fill", entry.Colour},
                         {"transform", "rotate(45 " + SvgNumber(x + kSymbolWidth / 2) + " " +
                                           SvgNumber(middle) + ")"}});
      break;
  }
}

}  // namespace

// The estimate adds one factor per byte and scales the sum by the font size. "Mw" gives (1.0 +
// 1.0) × size and "Ab" gives (0.8 + 0.64) × size.
double TextWidth(const std::string& text, double size) {
  double width = 0;
  // Every byte beyond ASCII counts as a character: a character of two or
  // more bytes is then taken as wide as the widest, a stray Latin-1 byte
  // (shown as one character) as an ordinary one.
  for (const char c : text) {
    // The widest set is checked before the capital range, so 'M' and 'W' count 1.0 rather than
    // 0.8.
    if (kWidestCharacters.find(c) != std::string_view::npos)
      width += kWidestWidth;
    else if (c >= 'A' && c <= 'Z')
      width += kCapitalWidth;
    else
      width += kCharacterWidth;
  }
  return width * size;
}

// Width, Dash and Opacity keep their defaults (1, "" and 1), which only line entries use.
TLegendEntry LegendSymbol(TLegendSymbol symbol, const std::string& colour,
                          const std::string& label) {
  TLegendEntry entry;
  entry.Symbol = symbol;
  entry.Colour = colour;
  entry.Label = label;
  return entry;
}

TLegendEntry LegendLine(const std::string& colour, const std::string& label, double width,
                        const std::string& dash, double opacity) {
  TLegendEntry entry = LegendSymbol(TLegendSymbol::Line, colour, label);
  entry.Width = width;
  entry.Dash = dash;
  entry.Opacity = opacity;
  return entry;
}

// Duplicates are found by a linear scan on symbol and label alone. The colour and line settings of
// the first entry added win. The same label with another symbol is kept as a second entry.
void TPictureLegend::Add(const TLegendEntry& entry) {
  for (const TLegendEntry& held : entries_)
    if (held.Symbol == entry.Symbol && held.Label == entry.Label) return;
  entries_.push_back(entry);
}

double TPictureLegend::Height(double width) const {
  // Height runs the same layout as Draw with a placer that does nothing, so the reserved height
  // matches what Draw produces for the same width.
  return LayOut(entries_, width, [](const TLegendEntry&, double, double) {}) * kRowHeight;
}

void TPictureLegend::Draw(TSvgWriter& svg, double left, double top, double width) const {
  if (entries_.empty()) return;
  // The font size is set on the group so every label inherits it.
  svg.Open("g", {{"class", "legend"}, {"font-size", SvgNumber(picture_style::TextSize)}});
  LayOut(entries_, width, [&](const TLegendEntry& entry, double x, double y) {
    DrawSymbol(svg, entry, left + x, top + y);
    // The label starts after the symbol and gap, with its baseline 4 px below the row's middle.
    svg.Text("text",
             {{"x", SvgNumber(left + x + kSymbolWidth + kGap)},
              {"y", SvgNumber(top + y + kRowHeight / 2 + 4)},
              {"fill", picture_style::Ink}},
             entry.Label);
  });
  svg.Close();
}
