// Marked points (the characteristic points) of a model picture.
#include "picture/picture_marks.h"

#include "picture/model_picture.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"

namespace {

constexpr double kLabelSlant = 40;
constexpr double kLabelGap = 7;

}  // namespace

// The names slant down into the ground, where loads and PL line numbers are
// not, and away from the nearer side of the picture, so that none runs off it.
void DrawMarks(const TPictureContext& c, const std::vector<TPictureMark>& marks) {
  using namespace picture_style;
  if (marks.empty()) return;
  const double size = c.Frame.Metres(CharacteristicPointSize);
  const TModelExtent& shown = c.Frame.Shown();
  c.Svg.Open("g", {{"class", "marks"},
                   {"fill", CharacteristicPoint},
                   {"font-size", SvgNumber(c.Frame.Metres(SmallTextSize))}});
  for (const TPictureMark& mark : marks) {
    const TSvgPoint p = c.Frame.At(mark.X, mark.Y);
    c.Svg.Empty(
        "polygon",
        {{"points",
          SvgPoints(
              {{p.X, p.Y - size}, {p.X + size, p.Y}, {p.X, p.Y + size}, {p.X - size, p.Y}})}});
    const bool onTheLeft = mark.X < (shown.Left + shown.Right) / 2;
    const double x = p.X + c.Frame.Metres(onTheLeft ? kLabelGap : -kLabelGap);
    const double y = p.Y + c.Frame.Metres(kLabelGap);
    const double slant = onTheLeft ? kLabelSlant : -kLabelSlant;
    c.Svg.Text("text",
               {{"x", SvgNumber(x)},
                {"y", SvgNumber(y)},
                {"text-anchor", onTheLeft ? "start" : "end"},
                {"dominant-baseline", "hanging"},
                {"transform",
                 "rotate(" + SvgNumber(slant) + " " + SvgNumber(x) + " " + SvgNumber(y) + ")"},
                {"stroke", TextHalo},
                {"stroke-width", SvgNumber(c.Frame.Metres(TextHaloWidth))},
                {"paint-order", "stroke"}},
               mark.Name);
  }
  c.Svg.Close();
  c.Legend.Add(LegendSymbol(TLegendSymbol::Marker, CharacteristicPoint, "characteristic point"));
}
