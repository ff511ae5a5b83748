// The axes of a model picture.
#include "picture/picture_axes.h"

#include <cmath>
#include <string>

#include "picture/picture_frame.h"
#include "picture/picture_style.h"
#include "picture/svg_writer.h"

namespace {

// Ticks point outward: down from the distance axis, and left or right from the level axes.
constexpr double kTickLength = 5;
// Distance labels are wider than level labels.
constexpr double kDistanceTickSpacing = 70;
constexpr double kLevelTickSpacing = 36;

// The tick values within [from, to].
template <class Each>
void ForEachTick(double from, double to, double step, Each each) {
  // Each value is an integer multiple of step, not a running sum, so no error builds up; from -7.2
  // to 14.5 with step 5 gives k = -1..2, i.e. -5, 0, 5, 10.
  const double first = std::ceil(from / step);
  const double last = std::floor(to / step);
  for (double k = first; k <= last; ++k) each(k * step);
}

void Line(TSvgWriter& svg, double x1, double y1, double x2, double y2) {
  svg.Empty(
      "line",
      {{"x1", SvgNumber(x1)}, {"y1", SvgNumber(y1)}, {"x2", SvgNumber(x2)}, {"y2", SvgNumber(y2)}});
}

// Tick labels sit 13 px below the tick ends; the axis title is right-aligned with the plot's right
// edge, 30 px below the axis.
void DrawDistanceAxis(TSvgWriter& svg, const TPictureFrame& frame) {
  const TModelExtent& shown = frame.Shown();
  const double y = frame.PlotBottom();
  const double step = TickStep(frame.Scale(), kDistanceTickSpacing);
  Line(svg, TPictureFrame::MarginLeft, y, TPictureFrame::MarginLeft + frame.PlotWidth(), y);
  ForEachTick(shown.Left, shown.Right, step, [&](double value) {
    const double x = frame.CanvasX(value);
    Line(svg, x, y, x, y + kTickLength);
    svg.Text("text",
             {{"x", SvgNumber(x)}, {"y", SvgNumber(y + kTickLength + 13)}, {"stroke", "none"}},
             SvgNumber(value));
  });
  svg.Text("text",
           {{"x", SvgNumber(TPictureFrame::MarginLeft + frame.PlotWidth())},
            {"y", SvgNumber(y + kTickLength + 30)},
            {"text-anchor", "end"},
            {"stroke", "none"}},
           "distance [m]");
}

// outward is -1 on the left, so ticks and labels go away from the plot, and there the labels are
// anchored at their end; y + 4 roughly centres a label on its tick. Only the left axis carries the
// title, 6 px above the model area.
void DrawLevelAxis(TSvgWriter& svg, const TPictureFrame& frame, bool onTheLeft) {
  const TModelExtent& shown = frame.Shown();
  const double x = TPictureFrame::MarginLeft + (onTheLeft ? 0 : frame.PlotWidth());
  const double outward = onTheLeft ? -1 : 1;
  const double step = TickStep(frame.Scale(), kLevelTickSpacing);
  Line(svg, x, TPictureFrame::MarginTop, x, frame.PlotBottom());
  ForEachTick(shown.Bottom, shown.Top, step, [&](double value) {
    const double y = frame.CanvasY(value);
    Line(svg, x, y, x + outward * kTickLength, y);
    svg.Text("text",
             {{"x", SvgNumber(x + outward * (kTickLength + 3))},
              {"y", SvgNumber(y + 4)},
              {"text-anchor", onTheLeft ? "end" : "start"},
              {"stroke", "none"}},
             SvgNumber(value));
  });
  if (onTheLeft)
    svg.Text("text",
             {{"x", SvgNumber(x)},
              {"y", SvgNumber(TPictureFrame::MarginTop - 6)},
              {"text-anchor", "middle"},
              {"stroke", "none"}},
             "level [m]");
}

}  // namespace

// Example: 12 px/m and 70 px give 5.83 m; the decade below is 1, and 1, 2 and 5 all fall short, so
// the next decade gives 10. A zero scale makes smallest infinite, which returns 1.
double TickStep(double pixelsPerMetre, double minimumPixels) {
  const double smallest = minimumPixels / pixelsPerMetre;
  if (!std::isfinite(smallest) || !(smallest > 0)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(smallest)));
  for (;;) {
    for (double factor : {1.0, 2.0, 5.0})
      if (factor * power >= smallest) return factor * power;
    power *= 10;
  }
}

void DrawAxes(TSvgWriter& svg, const TPictureFrame& frame) {
  using namespace picture_style;
  // The group gives all three axes their stroke, fill and font; each label sets stroke none so its
  // glyphs are not outlined.
  svg.Open("g", {{"class", "axes"},
                 {"stroke", Ink},
                 {"stroke-width", "1"},
                 {"fill", Ink},
                 {"font-size", SvgNumber(SmallTextSize)},
                 {"text-anchor", "middle"}});
  DrawDistanceAxis(svg, frame);
  DrawLevelAxis(svg, frame, true);
  DrawLevelAxis(svg, frame, false);
  svg.Close();
}
