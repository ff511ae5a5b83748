// The layers of a model picture: soil colours, boundaries, surface, names.
#include "picture/picture_layers.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"
#include "picture/polyline_points.h"
#include "soil/soil.h"

namespace {

// Labels are tried this many pixels apart along a layer...
constexpr double kLabelSpacing = 900;
// ... where the layer is at least this many pixels thick.
constexpr double kLabelRoom = 14;
// Where no such place is found, the thickest of this many places is used
// if it has room for smaller text.
constexpr int kFallbackSamples = 48;
constexpr double kSmallLabelRoom = 10;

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

// The thickness of the layer at x in metres and its middle level; thickness
// 0 where either boundary has no level.
double ThicknessAt(const TLines& boundaries, int layer, double x, double& middle) {
  double top = 0, bottom = 0;
  if (!LevelOnLine(boundaries[layer], x, top) || !LevelOnLine(boundaries[layer - 1], x, bottom))
    return 0;
  middle = (top + bottom) / 2;
  return top - bottom;
}

void Label(const TPictureContext& c, const std::string& text, double x, double y, double size) {
  const TSvgPoint at = c.Frame.At(x, y);
  c.Svg.Text("text",
             {{"x", SvgNumber(at.X)},
              {"y", SvgNumber(at.Y + c.Frame.Metres(size * 0.35))},
              {"font-size", SvgNumber(c.Frame.Metres(size))}},
             text);
}

// Places the labels of one layer; whether any was placed.
bool LabelAlongLayer(const TPictureContext& c, const TLines& boundaries, int layer, double left,
                     double right) {
  const std::string name = LayerName(c.Geometry, layer);
  const double widthPixels = (right - left) * c.Frame.Scale();
  const int places = std::max(1, static_cast<int>(std::lround(widthPixels / kLabelSpacing)));
  bool placed = false;
  for (int k = 0; k < places; ++k) {
    const double x = left + (right - left) * (k + 0.5) / places;
    double middle = 0;
    if (ThicknessAt(boundaries, layer, x, middle) * c.Frame.Scale() >= kLabelRoom) {
      Label(c, name, x, middle, picture_style::TextSize);
      placed = true;
    }
  }
  return placed;
}

void LabelThickestPlace(const TPictureContext& c, const TLines& boundaries, int layer, double left,
                        double right) {
  double bestThickness = 0, bestX = 0, bestMiddle = 0;
  for (int k = 0; k < kFallbackSamples; ++k) {
    const double x = left + (right - left) * (k + 0.5) / kFallbackSamples;
    double middle = 0;
    const double thickness = ThicknessAt(boundaries, layer, x, middle);
    if (thickness > bestThickness) {
      bestThickness = thickness;
      bestX = x;
      bestMiddle = middle;
    }
  }
  if (bestThickness * c.Frame.Scale() >= kSmallLabelRoom)
    Label(c, LayerName(c.Geometry, layer), bestX, bestMiddle, picture_style::SmallTextSize);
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
  const double left = c.Geometry.LeftLimit();
  const double right = c.Geometry.RightLimit();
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
    if (!LabelAlongLayer(c, boundaries, layer, left, right))
      LabelThickestPlace(c, boundaries, layer, left, right);
  c.Svg.Close();
}
