// The slip plane search definitions of a model picture.
#include "picture/picture_search.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_extent.h"
#include "picture/picture_style.h"
#include "stability/globals.h"

namespace {

enum class TSearchKind { Circles, UpliftVan, Spencer, HorizontalBalance };

// Without an FModel the search is taken as Bishop. That case, and every model type not listed,
// draws circles.
TSearchKind SearchKind(const TSTGlobals& model) {
  const TSTModelType type =
      model.FModel != nullptr ? model.FModel->CalculationModel : TSTModelType::mtBishop;
  switch (type) {
    case TSTModelType::mtUpliftVan:
    case TSTModelType::mtUpliftSpencer:
      return TSearchKind::UpliftVan;
    case TSTModelType::mtSpencer:
      return TSearchKind::Spencer;
    case TSTModelType::mtHorizontalBalance:
      return TSearchKind::HorizontalBalance;
    default:
      return TSearchKind::Circles;
  }
}

// The value of point i of count evenly spread from first to last.
double Spread(double first, double last, int i, int count) {
  // Point i of count lies evenly between first and last, with first for fewer than two points.
  // Spread(0, 10, 2, 5) gives 0 + 10 × 2 / 4 = 5.
  return count < 2 ? first : first + (last - first) * i / (count - 1);
}

// How the points of a grid are drawn: the second Uplift-Van grid as rings,
// so that grids that coincide both show.
enum class TGridPoints { Dots, Rings };

// A rectangular grid of points with a thin outline.
void DrawGrid(const TPictureContext& c, const TSTGrid& grid, const char* colour,
              const std::string& label, TGridPoints style = TGridPoints::Dots) {
  using namespace picture_style;
  const bool rings = style == TGridPoints::Rings;
  // Rings get a thicker stroke, 1.5 px against 0.75 px, so they stay visible over coinciding dots.
  const std::string stroke = SvgNumber(c.Frame.Metres(rings ? 1.5 : 0.75));
  c.Svg.Open("g", {{"class", "grid"},
                   {"fill", rings ? "none" : colour},
                   {"stroke", colour},
                   {"stroke-width", stroke}});
  // The outline's top-left corner is the smaller x and the larger y, whichever order the grid
  // gives them in.
  const TSvgPoint corner =
      c.Frame.At(std::min(grid.XLeft, grid.XRight), std::max(grid.YBottom, grid.YTop));
  c.Svg.Empty("rect", {{"x", SvgNumber(corner.X)},
                       {"y", SvgNumber(corner.Y)},
                       {"width", SvgNumber(std::abs(grid.XRight - grid.XLeft))},
                       {"height", SvgNumber(std::abs(grid.YTop - grid.YBottom))},
                       {"fill", "none"}});
  const std::string radius = SvgNumber(c.Frame.Metres(rings ? GridRingRadius : GridPointRadius));
  // A grid draws XCount × YCount points; a count of zero or less draws none.
  for (int i = 0; i < grid.XCount; ++i)
    for (int j = 0; j < grid.YCount; ++j) {
      const TSvgPoint p = c.Frame.At(Spread(grid.XLeft, grid.XRight, i, grid.XCount),
                                     Spread(grid.YBottom, grid.YTop, j, grid.YCount));
      c.Svg.Empty("circle", {{"cx", SvgNumber(p.X)}, {"cy", SvgNumber(p.Y)}, {"r", radius}});
    }
  c.Svg.Close();
  // The label carries the point counts, for example "left grid (3 x 4)". Grids of different size
  // therefore get separate legend entries, while equal ones merge.
  c.Legend.Add(LegendSymbol(
      rings ? TLegendSymbol::Rings : TLegendSymbol::Dots, colour,
      label + " (" + std::to_string(grid.XCount) + " x " + std::to_string(grid.YCount) + ")"));
}

// Horizontal lines at the given levels, under the grids whose slip planes
// touch them (a circle touches its tangent line right below its centre; an
// Uplift-Van plane runs along its level between the two grids), a little
// beyond so that a single column shows as well.
void DrawTangentLines(const TPictureContext& c, const std::vector<double>& levels,
                      const std::string& label, double fromX, double toX) {
  using namespace picture_style;
  if (levels.empty()) return;
  // The lines reach TangentLineOverhang px beyond the grid on both sides, so a grid with XLeft
  // equal to XRight still gives visible lines.
  const double beyond = c.Frame.Metres(TangentLineOverhang);
  const double left = std::min(fromX, toX) - beyond;
  const double right = std::max(fromX, toX) + beyond;
  c.Svg.Open("g", {{"class", "tangent-lines"},
                   {"stroke", Search},
                   {"stroke-width", SvgNumber(c.Frame.Metres(TangentLineWidth))},
                   {"stroke-dasharray", SvgDash(TangentLineDash, c.Frame.Metres(1))}});
  for (double level : levels) {
    const TSvgPoint from = c.Frame.At(left, level);
    const TSvgPoint to = c.Frame.At(right, level);
    c.Svg.Empty("line", {{"x1", SvgNumber(from.X)},
                         {"y1", SvgNumber(from.Y)},
                         {"x2", SvgNumber(to.X)},
                         {"y2", SvgNumber(to.Y)}});
  }
  c.Svg.Close();
  // The label carries the number of levels, for example "tangent lines (5)"; zero levels have
  // already returned above.
  c.Legend.Add(LegendLine(Search, label + " (" + std::to_string(levels.size()) + ")",
                          TangentLineWidth, SvgDash(TangentLineDash)));
}

std::vector<double> CircleTangentLevels(const TSTSlipCircle& circle) {
  std::vector<double> levels;
  const int count = circle.TangentLineCount();
  // A count of one gives TangentLineBottom alone, because Spread returns first for fewer than two
  // points.
  for (int i = 0; i < count; ++i)
    levels.push_back(Spread(circle.TangentLineBottom, circle.TangentLineTop, i, count));
  return levels;
}

// The levels the file gives: the listed ones when there are several,
// otherwise evenly spaced between the bottom and the top (the top alone for
// fewer than two).
std::vector<double> LiftTangentLevels(const TSTSlipLift& lift) {
  // Listed levels are returned exactly as the file holds them, without sorting.
  if (lift.IsMultipleTangents) return lift.TangentLevels;
  const int count = lift.TangentLineCount();
  if (count < 2) return {lift.TangentLineTop};
  std::vector<double> levels;
  for (int i = 0; i < count; ++i)
    levels.push_back(Spread(lift.TangentLineBottom, lift.TangentLineTop, i, count));
  return levels;
}

void DrawCircles(const TPictureContext& c, const TSTSlipCircle& circle) {
  const TSTGrid& grid = circle.Grid();
  DrawGrid(c, grid, picture_style::Search, "grid of circle centres");
  DrawTangentLines(c, CircleTangentLevels(circle), "tangent lines", grid.XLeft, grid.XRight);
  // The fixed point is drawn as an open circle 4 px in radius, with a marker entry in the legend.
  if (circle.IsFixedPointUsed) {
    const TSvgPoint p = c.Frame.At(circle.FixedPointX, circle.FixedPointY);
    c.Svg.Empty("circle", {{"cx", SvgNumber(p.X)},
                           {"cy", SvgNumber(p.Y)},
                           {"r", SvgNumber(c.Frame.Metres(4))},
                           {"fill", "none"},
                           {"stroke", picture_style::Search},
                           {"stroke-width", SvgNumber(c.Frame.Metres(1.5))}});
    c.Legend.Add(LegendSymbol(TLegendSymbol::Marker, picture_style::Search, "fixed point"));
  }
}

void DrawUpliftVan(const TPictureContext& c, const TSTSlipLift& lift) {
  const TSTGrid& leftGrid = lift.LeftGrid();
  const TSTGrid& rightGrid = lift.RightGrid();
  DrawGrid(c, leftGrid, picture_style::Search, "left grid");
  // The right grid uses the second search colour and rings, so it still shows where it coincides
  // with the left grid.
  DrawGrid(c, rightGrid, picture_style::SecondSearch, "right grid", TGridPoints::Rings);
  // The tangent levels run across the combined x range of both grids.
  const double left =
      std::min({leftGrid.XLeft, leftGrid.XRight, rightGrid.XLeft, rightGrid.XRight});
  const double right =
      std::max({leftGrid.XLeft, leftGrid.XRight, rightGrid.XLeft, rightGrid.XRight});
  DrawTangentLines(c, LiftTangentLevels(lift), "tangent levels", left, right);
}

void DrawSpencer(const TPictureContext& c, const TSTSlipSpencer* plane) {
  // A missing plane or one without points draws nothing. Points are numbered from 1.
  if (plane == nullptr || plane->Count() < 1) return;
  std::vector<TSvgPoint> points;
  for (int i = 1; i <= plane->Count(); ++i)
    points.push_back(c.Frame.At(plane->Point(i)->X, plane->Point(i)->Y));
  c.Svg.Empty("polyline", {{"points", SvgPoints(points)},
                           {"fill", "none"},
                           {"stroke", picture_style::Search},
                           {"stroke-width", SvgNumber(c.Frame.Metres(2))}});
  // Both Spencer planes share one legend entry, because Add drops duplicates.
  c.Legend.Add(LegendLine(picture_style::Search, "slip plane", 2));
}

void DrawHorizontalBalance(const TPictureContext& c, const TSTHorizontalBalance& area) {
  const TSvgPoint corner =
      c.Frame.At(std::min(area.XLeft, area.XRight), std::max(area.YBottom, area.YTop));
  c.Svg.Empty("rect", {{"x", SvgNumber(corner.X)},
                       {"y", SvgNumber(corner.Y)},
                       {"width", SvgNumber(std::abs(area.XRight - area.XLeft))},
                       {"height", SvgNumber(std::abs(area.YTop - area.YBottom))},
                       {"fill", "none"},
                       {"stroke", picture_style::Search},
                       {"stroke-width", SvgNumber(c.Frame.Metres(2))}});
  c.Legend.Add(LegendLine(picture_style::Search, "horizontal balance area", 2));
}

void IncludeGrid(TModelExtent& extent, const TSTGrid& grid) {
  // Two opposite corners are enough to take the whole grid rectangle into the extent.
  IncludePoint(extent, grid.XLeft, grid.YBottom);
  IncludePoint(extent, grid.XRight, grid.YTop);
}

}  // namespace

// One search group is always written. A kind whose definition is missing leaves it empty.
void DrawSearchDefinition(const TPictureContext& c) {
  const TSTGlobals& model = c.Model;
  c.Svg.Open("g", {{"class", "search"}});
  switch (SearchKind(model)) {
    case TSearchKind::Circles:
      if (model.FSlipCircle != nullptr) DrawCircles(c, *model.FSlipCircle);
      break;
    case TSearchKind::UpliftVan:
      if (model.FSlipLift != nullptr) DrawUpliftVan(c, *model.FSlipLift);
      break;
    case TSearchKind::Spencer:
      DrawSpencer(c, model.FSlipSpencer1.get());
      DrawSpencer(c, model.FSlipSpencer2.get());
      break;
    case TSearchKind::HorizontalBalance:
      if (model.FHorizontalBalance != nullptr) DrawHorizontalBalance(c, *model.FHorizontalBalance);
      break;
  }
  c.Svg.Close();
}

// The cases mirror DrawSearchDefinition, so the extent takes in the grids, tangent levels, planes
// and area that are drawn. Tangent levels add only their heights.
void IncludeSearchDefinition(const TSTGlobals& model, TModelExtent& extent) {
  switch (SearchKind(model)) {
    case TSearchKind::Circles:
      if (const TSTSlipCircle* circle = model.FSlipCircle.get()) {
        IncludeGrid(extent, circle->Grid());
        for (double level : CircleTangentLevels(*circle)) IncludeLevel(extent, level);
      }
      break;
    case TSearchKind::UpliftVan:
      if (const TSTSlipLift* lift = model.FSlipLift.get()) {
        IncludeGrid(extent, lift->LeftGrid());
        IncludeGrid(extent, lift->RightGrid());
        for (double level : LiftTangentLevels(*lift)) IncludeLevel(extent, level);
      }
      break;
    case TSearchKind::Spencer:
      // Points of both Spencer planes are taken in; a missing plane is skipped.
      for (const TSTSlipSpencer* plane : {model.FSlipSpencer1.get(), model.FSlipSpencer2.get()})
        if (plane != nullptr)
          for (int i = 1; i <= plane->Count(); ++i)
            IncludePoint(extent, plane->Point(i)->X, plane->Point(i)->Y);
      break;
    case TSearchKind::HorizontalBalance:
      if (const TSTHorizontalBalance* area = model.FHorizontalBalance.get()) {
        IncludePoint(extent, area->XLeft, area->YBottom);
        IncludePoint(extent, area->XRight, area->YTop);
      }
      break;
  }
}
