// The layout of a model picture: the scale and the model area.
#include "picture/picture_frame.h"

#include <algorithm>

namespace {

// A model narrower or lower than this is drawn as if it were this large, so
// that a degenerate extent still gives a picture.
constexpr double kSmallestExtent = 1.0;

// Example: 200 m by 10 m gives 6 px/m, only 60 px high, so the scale rises to 32; the caps (120
// from width, 160 from height, 100) leave 32, giving a 6400 px wide plot. The caps win over
// SmallestHeight.
double ChooseScale(double width, double height) {
  double scale = TPictureFrame::PreferredWidth / width;
  if (height * scale < TPictureFrame::SmallestHeight)
    scale = TPictureFrame::SmallestHeight / height;
  scale = std::min(scale, TPictureFrame::LargestWidth / width);
  scale = std::min(scale, TPictureFrame::LargestHeight / height);
  return std::min(scale, TPictureFrame::LargestScale);
}

}  // namespace

TPictureFrame::TPictureFrame(const TModelExtent& extent) : shown_(extent) {
  // The negated test also catches NaN; a zero-width extent at x = 5 becomes 4.5..5.5.
  if (!(shown_.Right - shown_.Left >= kSmallestExtent)) {
    const double middle = (shown_.Left + shown_.Right) / 2;
    shown_.Left = middle - kSmallestExtent / 2;
    shown_.Right = middle + kSmallestExtent / 2;
  }
  if (!(shown_.Top - shown_.Bottom >= kSmallestExtent)) {
    const double middle = (shown_.Bottom + shown_.Top) / 2;
    shown_.Bottom = middle - kSmallestExtent / 2;
    shown_.Top = middle + kSmallestExtent / 2;
  }
  // The scale is chosen before the room is added, since that pixel room is converted to metres
  // with the scale.
  scale_ = ChooseScale(shown_.Right - shown_.Left, shown_.Top - shown_.Bottom);
  shown_.Left -= Metres(RoomAround);
  shown_.Right += Metres(RoomAround);
  shown_.Bottom -= Metres(RoomAround);
  shown_.Top += Metres(RoomAbove);
}

// The viewBox starts at -Top because levels are negated; with preserveAspectRatio none, true scale
// holds because width and height are the shown size times the same scale.
TSvgAttributes TPictureFrame::ModelViewport() const {
  const double width = shown_.Right - shown_.Left;
  const double height = shown_.Top - shown_.Bottom;
  return {{"id", "model"},
          {"x", SvgNumber(MarginLeft)},
          {"y", SvgNumber(MarginTop)},
          {"width", SvgNumber(PlotWidth())},
          {"height", SvgNumber(PlotHeight())},
          {"viewBox", SvgNumber(shown_.Left) + " " + SvgNumber(-shown_.Top) + " " +
                          SvgNumber(width) + " " + SvgNumber(height)},
          {"preserveAspectRatio", "none"}};
}

double TPictureFrame::CanvasWidth() const {
  // A small plot still gets a 640 px canvas.
  return std::max(MarginLeft + PlotWidth() + MarginRight, SmallestCanvasWidth);
}
