// An SVG picture of a geometry, for looking at what an algorithm made of it.
#include "geometry/geometry_svg.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "geometry/geometry_base.h"
#include "platform/xml_text.h"

namespace {

// Fixed picture width in pixels; the height follows from the view's vertical scale.
constexpr double PictureWidth = 1200;
constexpr double Margin = 40;
// Boundaries take colours by index, wrapping after eight, so boundary 9 gets the second colour.
constexpr std::array<const char*, 8> BoundaryColours = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd",
                                                        "#ff7f0e", "#8c564b", "#e377c2", "#17becf"};

// Every number in the picture is written with three decimals.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// Maps model coordinates (Y up) onto the picture (Y down), keeping the
// proportions unless the geometry is very flat or very tall.
class TView {
 public:
  // The box starts inverted at plus and minus GeometryLimit, so the first point sets every side.
  explicit TView(const TDGeometry& g) {
    for (int i = 1; i <= g.PointCount(); ++i) {
      const TDGeometryPoint* p = g.PointAtIndex(i);
      left_ = std::min(left_, p->X());
      right_ = std::max(right_, p->X());
      bottom_ = std::min(bottom_, p->Y());
      top_ = std::max(top_, p->Y());
    }
    // With no points the box stays inverted; it is reset to the origin and drawn as a 1 by 1 area.
    if (left_ > right_) left_ = right_ = bottom_ = top_ = 0;
    // At least 1, so a single point, or points along one horizontal or vertical line, never divide
    // by zero.
    double width = std::max(right_ - left_, 1.0);
    double height = std::max(top_ - bottom_, 1.0);
    scaleX_ = (PictureWidth - 2 * Margin) / width;
    // The vertical scale equals the horizontal one unless the drawn height would fall outside 150
    // to 2400 pixels. For example, a geometry 100 wide and 2 tall gives scaleX 11.2, which is
    // clamped up to 75, drawing it 150 pixels high.
    scaleY_ = std::clamp(scaleX_, (PictureWidth / 8) / height, (PictureWidth * 2) / height);
    pictureHeight_ = height * scaleY_ + 2 * Margin;
  }
  double X(double x) const { return Margin + (x - left_) * scaleX_; }
  // Model Y grows upward and picture Y downward, so heights are measured down from top_.
  double Y(double y) const { return Margin + (top_ - y) * scaleY_; }
  double Height() const { return pictureHeight_; }

 private:
  double left_ = GeometryLimit, right_ = -GeometryLimit;
  double bottom_ = GeometryLimit, top_ = -GeometryLimit;
  double scaleX_ = 1, scaleY_ = 1, pictureHeight_ = 0;
};

std::string Segment(const TView& v, const TDGeometryCurve* c, const std::string& style) {
  // Only two-point curves are drawn; any other curve adds nothing to the picture.
  if (c == nullptr || c->PointCount() != 2) return "";
  return "<line x1=\"" + Number(v.X(c->FirstPoint()->X())) + "\" y1=\"" +
         Number(v.Y(c->FirstPoint()->Y())) + "\" x2=\"" + Number(v.X(c->LastPoint()->X())) +
         "\" y2=\"" + Number(v.Y(c->LastPoint()->Y())) + "\" " + style + "/>\n";
}

}  // namespace

std::string GeometryToSvg(const TDGeometry& g) {
  const TView v(g);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(PictureWidth) +
                    "\" height=\"" + Number(v.Height()) + "\" font-family=\"sans-serif\">\n";
  // Loose curves thin and grey, so that what no line uses stands out.
  for (int i = 1; i <= g.CurveCount(); ++i)
    svg += Segment(v, g.CurveAtIndex(i), "stroke=\"#bbbbbb\" stroke-width=\"1\"");
  // Boundaries are indexed from 0, and PL lines and points from 1; each is labelled with that
  // index.
  for (int b = 0; b < g.BoundaryCount(); ++b) {
    std::string colour = BoundaryColours[static_cast<std::size_t>(b) % BoundaryColours.size()];
    svg += "<g stroke=\"" + colour + "\" stroke-width=\"2\"><title>boundary " + std::to_string(b) +
           "</title>\n";
    for (const TDGeometryCurve* c : g.BoundaryAt(b)->Curves()) svg += Segment(v, c, "");
    svg += "</g>\n";
  }
  for (int l = 1; l <= g.PLLineCount(); ++l) {
    svg += "<g stroke=\"#0000ff\" stroke-width=\"1.5\" stroke-dasharray=\"6 4\"><title>PL line " +
           std::to_string(l) + "</title>\n";
    for (const TDGeometryCurve* c : g.PLLineAt(l)->Curves()) svg += Segment(v, c, "");
    svg += "</g>\n";
  }
  for (int i = 1; i <= g.PointCount(); ++i) {
    const TDGeometryPoint* p = g.PointAtIndex(i);
    svg += "<circle cx=\"" + Number(v.X(p->X())) + "\" cy=\"" + Number(v.Y(p->Y())) +
           "\" r=\"2\"/><text x=\"" + Number(v.X(p->X()) + 3) + "\" y=\"" +
           Number(v.Y(p->Y()) - 3) + "\" font-size=\"8\">" + std::to_string(i) + "</text>\n";
  }
  for (int layer = 1; layer <= g.LayerCount(); ++layer) {
    std::unique_ptr<TDGeometryPoint> label = g.LayerLabelPoint(layer);
    // A layer without a label point gets no name in the picture.
    if (!label) continue;
    svg += "<text x=\"" + Number(v.X(label->X())) + "\" y=\"" + Number(v.Y(label->Y())) +
           "\" font-size=\"11\" text-anchor=\"middle\">" + std::to_string(layer) + ": " +
           XmlText(g.LayerMaterialName(layer)) + "</text>\n";
  }
  return svg + "</svg>\n";
}
