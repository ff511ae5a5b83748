// The loads of a model picture.
#include "picture/picture_loads.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"
#include "picture/polyline_points.h"
#include "platform/numbers.h"
#include "stability/globals.h"

namespace {

// The arrowhead length and half width are given in pixels and turned into drawing units through
// Frame.Metres.
constexpr double kHeadLength = 6;
constexpr double kHeadHalfWidth = 3.5;

// An arrow pointing down onto (x, level), its shaft `length` pixels long.
void DrawArrow(const TPictureContext& c, double x, double level, double length) {
  const TSvgPoint tip = c.Frame.At(x, level);
  // The tail and the base of the head have smaller y than the tip, so they lie above it in the
  // drawing: the shaft ends where the head begins.
  const double tail = tip.Y - c.Frame.Metres(length);
  const double head = tip.Y - c.Frame.Metres(kHeadLength);
  const double half = c.Frame.Metres(kHeadHalfWidth);
  c.Svg.Empty("line", {{"x1", SvgNumber(tip.X)},
                       {"y1", SvgNumber(tail)},
                       {"x2", SvgNumber(tip.X)},
                       {"y2", SvgNumber(head)}});
  // The head is a filled triangle from the ends of its base to the tip. Stroke is turned off so
  // only the group's load-colour fill shows.
  c.Svg.Empty("polygon", {{"points", SvgPoints({{tip.X - half, head}, {tip.X + half, head}, tip})},
                          {"stroke", "none"}});
}

void DrawLabel(const TPictureContext& c, double x, double level, const std::string& text) {
  const TSvgPoint at = c.Frame.At(x, level);
  c.Svg.Text("text",
             {{"x", SvgNumber(at.X)},
              {"y", SvgNumber(at.Y - c.Frame.Metres(picture_style::LoadArrowLength + 4))},
              {"stroke", "none"}},
             text);
}

std::string Magnitude(double value, const char* unit) {
  return FormatFixed(value, 0, 1) + " " + unit;
}

void DrawUniformLoad(const TPictureContext& c, const std::vector<TSvgPoint>& surface,
                     const TSTUniformLoad& load) {
  using namespace picture_style;
  const TModelExtent& shown = c.Frame.Shown();
  // The load's ends may come in either order; the span is clamped to the shown extent. Start 5 and
  // end -3 with a shown extent of 0..20 give from 0 to 5. The negated test also skips a span
  // wholly outside the view and any NaN end.
  const double from = std::max(std::min(load.XStart, load.XEnd), shown.Left);
  const double to = std::min(std::max(load.XStart, load.XEnd), shown.Right);
  if (!(to >= from)) return;
  const std::vector<TSvgPoint> under = PartBetween(surface, from, to);
  if (under.empty()) return;
  // The gap count is the span's drawn length divided by the arrow spacing, rounded up and at least
  // 1, so arrows are at most LoadArrowSpacing apart and both ends get one. A span 250 px long with
  // spacing 40 gives ceil(6.25) = 7 gaps and 8 arrows.
  const int gaps =
      std::max(1, static_cast<int>(std::ceil((to - from) * c.Frame.Scale() / LoadArrowSpacing)));
  for (int i = 0; i <= gaps; ++i) {
    const double x = from + (to - from) * i / gaps;
    // The level starts at the first point's height; that value stays if LevelOnLine does not
    // change it.
    double level = under.front().Y;
    LevelOnLine(under, x, level);
    DrawArrow(c, x, level, LoadArrowLength);
  }
  // The tails joined, following the surface, show the span as one load.
  std::vector<TSvgPoint> tails = ToModelArea(under);
  // Lifting every surface point by the arrow length puts the joining line exactly through the
  // arrow tails.
  for (TSvgPoint& p : tails) p.Y -= c.Frame.Metres(LoadArrowLength);
  c.Svg.Empty("polyline", {{"points", SvgPoints(tails)}, {"fill", "none"}});
  double middleLevel = under.front().Y;
  LevelOnLine(under, (from + to) / 2, middleLevel);
  DrawLabel(c, (from + to) / 2, middleLevel,
            load.Name + " " + Magnitude(load.Magnitude(), "kN/m\xC2\xB2"));
  // The legend holds one uniform load entry however many loads are drawn, because Add drops
  // duplicates.
  c.Legend.Add(LegendSymbol(TLegendSymbol::Arrow, Load, "uniform load"));
}

void DrawLineLoad(const TPictureContext& c, const TSTLineLoad& load) {
  DrawArrow(c, load.XCoordinate, load.YCoordinate, picture_style::LoadArrowLength);
  DrawLabel(c, load.XCoordinate, load.YCoordinate,
            load.Name + " " + Magnitude(load.Magnitude(), "kN/m"));
  c.Legend.Add(LegendSymbol(TLegendSymbol::Arrow, picture_style::Load, "line load"));
}

}  // namespace

void DrawLoads(const TPictureContext& c) {
  using namespace picture_style;
  // Without any loads nothing is written, not even an empty group.
  if (c.Model.UniformLoadCount() < 1 && c.Model.LineLoadCount() < 1) return;
  c.Svg.Open("g", {{"class", "loads"},
                   {"stroke", Load},
                   {"fill", Load},
                   {"stroke-width", SvgNumber(c.Frame.Metres(1.5))},
                   {"font-size", SvgNumber(c.Frame.Metres(SmallTextSize))},
                   {"text-anchor", "middle"}});
  // The surface is the last boundary. Only uniform loads follow it, so they are skipped without
  // boundaries while line loads are still drawn.
  if (c.Geometry.BoundaryCount() >= 1) {
    const std::vector<TSvgPoint> surface =
        LinePoints(*c.Geometry.BoundaryAt(c.Geometry.BoundaryCount() - 1));
    for (int i = 1; i <= c.Model.UniformLoadCount(); ++i)
      DrawUniformLoad(c, surface, *c.Model.UniformLoad(i));
  }
  // Loads are numbered from 1 in the model.
  for (int i = 1; i <= c.Model.LineLoadCount(); ++i) DrawLineLoad(c, *c.Model.LineLoad(i));
  c.Svg.Close();
}
