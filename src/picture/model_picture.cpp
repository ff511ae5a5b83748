// The picture of a whole stability model: its steps in painting order.
#include "picture/model_picture.h"

#include <algorithm>

#include "geometry/geometry.h"
#include "picture/picture_axes.h"
#include "picture/picture_context.h"
#include "picture/picture_extent.h"
#include "picture/picture_layers.h"
#include "picture/picture_loads.h"
#include "picture/picture_marks.h"
#include "picture/picture_pl_lines.h"
#include "picture/picture_restrictions.h"
#include "picture/picture_search.h"
#include "picture/picture_style.h"
#include "stability/globals.h"

namespace {

// The legend keeps to this width on a wide picture, so that it can be read
// without scrolling.
constexpr double kLegendWidth = 1100;
// Pixels between the bottom of the axis band and the top of the legend.
constexpr double kLegendGap = 8;
// Pixels left below the legend when the canvas height is worked out.
constexpr double kBottomMargin = 16;

// An absent FModel, or a model type this switch does not list, gives "", and DrawHeading then
// leaves out its second line.
const char* ModelName(const TSTGlobals& model) {
  if (model.FModel == nullptr) return "";
  switch (model.FModel->CalculationModel) {
    case TSTModelType::mtBishop:
      return "Bishop";
    case TSTModelType::mtUpliftVan:
      return "Uplift-Van";
    case TSTModelType::mtUpliftSpencer:
      return "Uplift-Spencer";
    case TSTModelType::mtSpencer:
      return "Spencer";
    case TSTModelType::mtFellenius:
      return "Fellenius";
    case TSTModelType::mtBishopRandomField:
      return "Bishop (random field)";
    case TSTModelType::mtHorizontalBalance:
      return "horizontal balance";
  }
  return "";
}

// DrawModelPicture calls this before it creates any writer, so a model without layers throws
// before any SVG text exists.
const TDGeometry& DrawnGeometry(const TSTGlobals& model) {
  if (model.FGeometry == nullptr || model.FGeometry->LayerCount() < 1)
    throw EModelPictureError("The model has no geometry with layers to draw");
  return *model.FGeometry;
}

void DrawHeading(TSvgWriter& svg, const TSTGlobals& model, const std::string& title) {
  using namespace picture_style;
  // Both heading lines sit at fixed baselines (24 and 42 px) above MarginTop (60 px), so they
  // never overlap the model area.
  svg.Text("text",
           {{"x", SvgNumber(TPictureFrame::MarginLeft)},
            {"y", "24"},
            {"font-size", SvgNumber(TitleSize)},
            {"font-weight", "bold"},
            {"fill", Ink}},
           title);
  const std::string name = ModelName(model);
  if (!name.empty())
    svg.Text("text",
             {{"x", SvgNumber(TPictureFrame::MarginLeft)},
              {"y", "42"},
              {"font-size", SvgNumber(TextSize)},
              {"fill", Ink}},
             std::string("calculation model: ") + name);
}

// Everything inside the model area, in metres.
void DrawModel(const TPictureContext& c, const std::vector<TPictureMark>& marks) {
  const TModelExtent& shown = c.Frame.Shown();
  // The inner svg maps metres onto the model area through its viewBox; the background rect uses
  // -shown.Top as y because levels are negated in that space.
  c.Svg.Open("svg", c.Frame.ModelViewport());
  c.Svg.Empty("rect", {{"x", SvgNumber(shown.Left)},
                       {"y", SvgNumber(-shown.Top)},
                       {"width", SvgNumber(shown.Right - shown.Left)},
                       {"height", SvgNumber(shown.Top - shown.Bottom)},
                       {"fill", picture_style::Background}});
  // SVG paints in document order, so the fills go first and everything in the overlay lies on top;
  // layer labels come last so no line or mark covers them.
  DrawLayerFills(c);
  c.Svg.Open("g", {{"class", "overlay"}});
  DrawBoundaries(c);
  DrawPLLines(c);
  DrawRestrictions(c);
  DrawSearchDefinition(c);
  DrawLoads(c);
  DrawMarks(c, marks);
  DrawLayerLabels(c);
  // The first Close ends the overlay group and the second ends the inner svg; the order must match
  // the two Opens above.
  c.Svg.Close();
  c.Svg.Close();
}

}  // namespace

std::string DrawModelPicture(const TSTGlobals& model, const TModelPictureDetails& details) {
  const TDGeometry& geometry = DrawnGeometry(model);
  // The frame is sized from an extent that includes the marks, so every mark falls inside the
  // model area.
  const TPictureFrame frame(ModelExtent(model, details.Marks));
  TSvgWriter svg;
  TPictureLegend legend;
  svg.Open("g", {{"font-family", picture_style::Font}});
  svg.Empty("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", picture_style::Background}});
  DrawHeading(svg, model, details.Title);
  // The drawing steps fill the legend, so legend.Draw must come after DrawModel.
  DrawModel({model, geometry, frame, svg, legend}, details.Marks);
  DrawAxes(svg, frame);
  // On the smallest canvas (640 px) this gives 640 - 72 = 568 px; on a 3000 px canvas it stays at
  // 1100.
  const double legendWidth =
      std::min(kLegendWidth, frame.CanvasWidth() - TPictureFrame::MarginLeft);
  // 44 px of axis band plus the 8 px gap puts the legend below the distance labels and the axis
  // title.
  const double legendTop = frame.PlotBottom() + TPictureFrame::AxisBand + kLegendGap;
  legend.Draw(svg, TPictureFrame::MarginLeft, legendTop, legendWidth);
  svg.Close();
  // The canvas height is known only once the legend is measured at its width, so Finish is called
  // last, after the outer group is closed.
  return svg.Finish(frame.CanvasWidth(), legendTop + legend.Height(legendWidth) + kBottomMargin);
}
