// The layers of a model picture: soil colours, boundaries, surface, names.
#include "picture/picture_layers.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"
#include "picture/polyline_points.h"
#include "soil/soil.h"

namespace {

// Labels are repeated about this many pixels apart along a wide layer.
constexpr double kLabelSpacing = 900;
// A label is tried at this many places either side of the middle of its
// stretch of the layer.
constexpr int kPlaceSteps = 12;
// The glyphs of a label reach this part of the font size above its baseline
// (accented capitals) and below it (descenders).
constexpr double kAscent = 0.95;
constexpr double kDescent = 0.25;
// A label with this many pixels to spare in its layer sits comfortably; the
// place nearest the middle of its stretch with that room is taken.
constexpr double kComfortableRoom = 6;

std::string LayerColour(const TDGeometry& geometry, int layer) {
  const TDSoil* soil = geometry.LayerSoil(layer);
  if (soil == nullptr) return picture_style::UnknownSoil;
  const std::string colour = SoilColourText(soil->SoilColor);
  return colour.empty() ? picture_style::UnknownSoil : colour;
}

std::string LayerName(const TDGeometry& geometry, int layer) {
  const std::string name = geometry.LayerMaterialName(layer);
  return name.empty() ? "(no soil)" : name;
}

using TLines = std::vector<std::vector<TSvgPoint>>;

// The points of every boundary, bottom first.
TLines BoundaryLines(const TDGeometry& geometry) {
  TLines lines;
  for (int b = 0; b < geometry.BoundaryCount(); ++b)
    lines.push_back(LinePoints(*geometry.BoundaryAt(b)));
  return lines;
}

// The layer's outline: its top boundary left to right, then its bottom
// boundary back.
std::vector<TSvgPoint> LayerOutline(const TLines& boundaries, int layer) {
  std::vector<TSvgPoint> outline = boundaries[layer];
  const std::vector<TSvgPoint>& bottom = boundaries[layer - 1];
  outline.insert(outline.end(), bottom.rbegin(), bottom.rend());
  return outline;
}

// The room a label of that text and size takes around its anchor, in
// metres: half its width, and how far it reaches above and below its
// baseline, its halo and a clearance from the layer's boundaries included.
struct TLabelBox {
  double HalfWidth = 0, Above = 0, Below = 0;
};

TLabelBox LabelBox(const TPictureFrame& frame, const std::string& text, double size) {
  using namespace picture_style;
  const double margin = TextHaloWidth / 2 + SurfaceWidth / 2;
  return {frame.Metres(TextWidth(text, size) / 2 + margin), frame.Metres(kAscent * size + margin),
          frame.Metres(kDescent * size + margin)};
}

// The lowest and the highest level of the line between x = from and x = to;
// false where the line does not span from..to.
bool LevelsBetween(const std::vector<TSvgPoint>& line, double from, double to, double& lowest,
                   double& highest) {
  const std::vector<TSvgPoint> part = PartBetween(line, from, to);
  if (part.empty() || part.front().X > from || part.back().X < to) return false;
  lowest = highest = part.front().Y;
  for (const TSvgPoint& p : part) {
    lowest = std::min(lowest, p.Y);
    highest = std::max(highest, p.Y);
  }
  return true;
}

// The layer's room between x = from and x = to: the lowest level of its
// top and the highest of its bottom there.
bool RoomBetween(const TLines& boundaries, int layer, double from, double to, double& top,
                 double& bottom) {
  double unused = 0;
  return LevelsBetween(boundaries[layer], from, to, top, unused) &&
         LevelsBetween(boundaries[layer - 1], from, to, unused, bottom);
}

struct TLabelPlace {
  double X = 0, Baseline = 0;
};

// Where in the layer, with its middle between x = from and x = to, the label
// fits, centred in the layer's room there: the place nearest the middle
// where it sits comfortably, else the one where it has most room to spare.
// None where it fits nowhere.
std::optional<TLabelPlace> LabelPlace(const TPictureContext& c, const TLines& boundaries, int layer,
                                      const TLabelBox& box, double from, double to) {
  std::optional<TLabelPlace> roomiest;
  if (!(to >= from)) return roomiest;
  double roomiestSpare = 0;
  const double middle = (from + to) / 2, reach = (to - from) / 2;
  for (int step = 0; step <= kPlaceSteps; ++step)
    for (const double side : {1.0, -1.0}) {
      const double x = middle + side * reach * step / kPlaceSteps;
      double top = 0, bottom = 0;
      if (!RoomBetween(boundaries, layer, x - box.HalfWidth, x + box.HalfWidth, top, bottom))
        continue;
      const double spare = top - bottom - box.Above - box.Below;
      if (spare < 0) continue;
      const TLabelPlace place{x, bottom + spare / 2 + box.Below};
      if (spare >= c.Frame.Metres(kComfortableRoom)) return place;
      if (!roomiest || spare > roomiestSpare) {
        roomiest = place;
        roomiestSpare = spare;
      }
    }
  return roomiest;
}

void Label(const TPictureContext& c, const std::string& text, const TLabelPlace& place,
           double size) {
  const TSvgPoint at = c.Frame.At(place.X, place.Baseline);
  c.Svg.Text("text",
             {{"x", SvgNumber(at.X)},
              {"y", SvgNumber(at.Y)},
              {"font-size", SvgNumber(c.Frame.Metres(size))}},
             text);
}

// The layer's soil name wholly inside the layer: in normal text once per
// stretch of the layer where it fits, else once in small text where that
// fits, else not at all (the legend names the soil).
void LabelLayer(const TPictureContext& c, const TLines& boundaries, int layer, double left,
                double right) {
  using namespace picture_style;
  const std::string name = LayerName(c.Geometry, layer);
  const double width = right - left;
  const int stretches =
      std::max(1, static_cast<int>(std::lround(width * c.Frame.Scale() / kLabelSpacing)));
  const TLabelBox box = LabelBox(c.Frame, name, TextSize);
  bool placed = false;
  for (int k = 0; k < stretches; ++k) {
    const double from = left + width * k / stretches, to = left + width * (k + 1) / stretches;
    const auto place =
        LabelPlace(c, boundaries, layer, box, from + box.HalfWidth, to - box.HalfWidth);
    if (place) Label(c, name, *place, TextSize);
    placed = placed || place;
  }
  if (placed) return;
  const TLabelBox small = LabelBox(c.Frame, name, SmallTextSize);
  const auto place = LabelPlace(c, boundaries, layer, small, left + small.HalfWidth,
                                left + width - small.HalfWidth);
  if (place) Label(c, name, *place, SmallTextSize);
}

}  // namespace

std::string SoilColourText(std::int32_t soilColor) {
  const auto value = static_cast<std::uint32_t>(soilColor);
  if ((value & 0xFF000000u) != 0) return "";
  const char* digits = "0123456789abcdef";
  std::string text = "#";
  for (unsigned shift : {0u, 8u, 16u}) {
    const unsigned byte = (value >> shift) & 0xFFu;
    text += digits[byte >> 4];
    text += digits[byte & 0xFu];
  }
  return text;
}

void DrawLayerFills(const TPictureContext& c) {
  const TLines boundaries = BoundaryLines(c.Geometry);
  c.Svg.Open("g", {{"class", "layers"}, {"stroke", "none"}});
  for (int layer = 1; layer <= c.Geometry.LayerCount(); ++layer) {
    const std::string colour = LayerColour(c.Geometry, layer);
    c.Svg.Empty("polygon", {{"points", SvgPoints(ToModelArea(LayerOutline(boundaries, layer)))},
                            {"fill", colour}});
  }
  c.Svg.Close();
  // The legend lists the soils from the top down, as one reads a profile.
  for (int layer = c.Geometry.LayerCount(); layer >= 1; --layer)
    c.Legend.Add(LegendSymbol(TLegendSymbol::Swatch, LayerColour(c.Geometry, layer),
                              LayerName(c.Geometry, layer)));
}

void DrawBoundaries(const TPictureContext& c) {
  using namespace picture_style;
  const int count = c.Geometry.BoundaryCount();
  if (count < 1) return;
  c.Svg.Open("g", {{"class", "boundaries"},
                   {"fill", "none"},
                   {"stroke", Boundary},
                   {"stroke-width", SvgNumber(c.Frame.Metres(BoundaryWidth))},
                   {"stroke-linejoin", "round"}});
  for (int b = 0; b < count - 1; ++b)
    c.Svg.Empty("polyline",
                {{"points", SvgPoints(ToModelArea(LinePoints(*c.Geometry.BoundaryAt(b))))}});
  c.Svg.Close();
  c.Svg.Empty("polyline",
              {{"class", "surface"},
               {"points", SvgPoints(ToModelArea(LinePoints(*c.Geometry.BoundaryAt(count - 1))))},
               {"fill", "none"},
               {"stroke", Surface},
               {"stroke-width", SvgNumber(c.Frame.Metres(SurfaceWidth))},
               {"stroke-linejoin", "round"}});
  if (count > 1) c.Legend.Add(LegendLine(Boundary, "layer boundary", BoundaryWidth));
  c.Legend.Add(LegendLine(Surface, "surface", SurfaceWidth));
}

void DrawLayerLabels(const TPictureContext& c) {
  using namespace picture_style;
  // Labels go only where the picture shows the geometry.
  const double left = std::max(c.Geometry.LeftLimit(), c.Frame.Shown().Left);
  const double right = std::min(c.Geometry.RightLimit(), c.Frame.Shown().Right);
  if (!(right > left)) return;
  c.Svg.Open("g", {{"class", "labels"},
                   {"text-anchor", "middle"},
                   {"fill", Ink},
                   {"stroke", TextHalo},
                   {"stroke-width", SvgNumber(c.Frame.Metres(TextHaloWidth))},
                   {"paint-order", "stroke"},
                   {"stroke-linejoin", "round"}});
  const TLines boundaries = BoundaryLines(c.Geometry);
  for (int layer = 1; layer <= c.Geometry.LayerCount(); ++layer)
    LabelLayer(c, boundaries, layer, left, right);
  c.Svg.Close();
}
