// The PL lines of a model picture.
#include "picture/picture_pl_lines.h"

#include <string>

#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"
#include "picture/polyline_points.h"

namespace {

// Labels of lines that start at the same place (unused lines all lie on the
// bottom) are set this far apart, in pixels.
constexpr double kLabelStagger = 64;
// A label sits 6 px along from the line's first point and 6 px off the line.
constexpr double kLabelOffset = 6;

void DrawNumber(const TPictureContext& c, const std::vector<TSvgPoint>& line, int number,
                bool isPhreatic) {
  if (line.empty()) return;
  // Label n is moved (n - 1) × 64 px further along. PL 3 therefore starts 6 + 128 = 134 px right
  // of its line's first point, clear of PL 1 and PL 2 when the lines start at the same place.
  const double x = line.front().X + c.Frame.Metres(kLabelOffset + (number - 1) * kLabelStagger);
  double level = line.front().Y;
  LevelOnLine(line, x, level);
  const TSvgPoint at = c.Frame.At(x, level + c.Frame.Metres(kLabelOffset));
  std::string text = "PL " + std::to_string(number);
  if (isPhreatic) text += " (phreatic)";
  c.Svg.Text("text", {{"x", SvgNumber(at.X)}, {"y", SvgNumber(at.Y)}}, text);
}

}  // namespace

void DrawPLLines(const TPictureContext& c) {
  using namespace picture_style;
  if (c.Geometry.PLLineCount() < 1) return;
  c.Svg.Open("g", {{"class", "pl-lines"}, {"fill", "none"}, {"stroke-linejoin", "round"}});
  for (int number = 1; number <= c.Geometry.PLLineCount(); ++number) {
    // A PL line is phreatic only when its number equals PhreaticLine; a value of 0 or outside
    // 1..count marks none.
    const bool isPhreatic = number == c.Geometry.PhreaticLine;
    c.Svg.Empty(
        "polyline",
        {{"points", SvgPoints(ToModelArea(LinePoints(*c.Geometry.PLLineAt(number))))},
         {"stroke", isPhreatic ? PhreaticLine : PLLine},
         {"stroke-width", SvgNumber(c.Frame.Metres(isPhreatic ? PhreaticLineWidth : PLLineWidth))},
         {"stroke-dasharray",
          SvgDash(isPhreatic ? PhreaticLineDash : PLLineDash, c.Frame.Metres(1))}});
  }
  // All labels go in a second group after every line, so they are painted over all lines. The halo
  // stroke is painted under the fill of each label.
  c.Svg.Open("g", {{"font-size", SvgNumber(c.Frame.Metres(SmallTextSize))},
                   {"stroke", TextHalo},
                   {"stroke-width", SvgNumber(c.Frame.Metres(TextHaloWidth))},
                   {"paint-order", "stroke"}});
  for (int number = 1; number <= c.Geometry.PLLineCount(); ++number) {
    const bool isPhreatic = number == c.Geometry.PhreaticLine;
    // Each label gets its own group so its fill matches its line's colour.
    c.Svg.Open("g", {{"fill", isPhreatic ? PhreaticLine : PLLine}});
    DrawNumber(c, LinePoints(*c.Geometry.PLLineAt(number)), number, isPhreatic);
    c.Svg.Close();
  }
  c.Svg.Close();
  // This closes the label group and then the outer pl-lines group opened above.
  c.Svg.Close();
  // The PL line entry is added whenever any line exists, even when the only line is the phreatic
  // one.
  c.Legend.Add(LegendLine(PLLine, "PL line", PLLineWidth, SvgDash(PLLineDash)));
  if (c.Geometry.PhreaticLine >= 1 && c.Geometry.PhreaticLine <= c.Geometry.PLLineCount())
    c.Legend.Add(
        LegendLine(PhreaticLine, "phreatic line", PhreaticLineWidth, SvgDash(PhreaticLineDash)));
}
