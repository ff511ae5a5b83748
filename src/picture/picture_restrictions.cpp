// What slip planes may not cross or enter, in a model picture.
#include "picture/picture_restrictions.h"

#include <cmath>

#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "picture/picture_context.h"
#include "picture/picture_style.h"
#include "picture/polyline_points.h"
#include "stability/globals.h"

namespace {

void DrawForbiddenLine(const TPictureContext& c, const TSTForbiddenLine& line) {
  using namespace picture_style;
  // A line whose ends differ in x by less than the tolerance counts as sheet piling and gets its
  // own colour and width.
  const bool isSheetPiling = std::abs(line.XEnd - line.XStart) < VerticalLineTolerance;
  const char* colour = isSheetPiling ? SheetPiling : Forbidden;
  const double width = isSheetPiling ? SheetPilingWidth : ForbiddenLineWidth;
  const TSvgPoint from = c.Frame.At(line.XStart, line.YStart);
  const TSvgPoint to = c.Frame.At(line.XEnd, line.YEnd);
  c.Svg.Empty("line", {{"x1", SvgNumber(from.X)},
                       {"y1", SvgNumber(from.Y)},
                       {"x2", SvgNumber(to.X)},
                       {"y2", SvgNumber(to.Y)},
                       {"stroke", colour},
                       {"stroke-width", SvgNumber(c.Frame.Metres(width))},
                       {"stroke-linecap", "butt"}});
  // Because Add drops duplicates, each of the two kinds appears in the legend once however many
  // lines there are.
  c.Legend.Add(LegendLine(colour, isSheetPiling ? "sheet piling" : "forbidden line", width));
}

void DrawEntryBand(const TPictureContext& c, const std::vector<TSvgPoint>& surface, double from,
                   double to) {
  const std::vector<TSvgPoint> band = PartBetween(surface, from, to);
  // A band with fewer than two surface points gives no line.
  if (band.size() < 2) return;
  c.Svg.Empty("polyline", {{"points", SvgPoints(ToModelArea(band))}});
}

void DrawEntryZone(const TPictureContext& c) {
  using namespace picture_style;
  const TSTGlobals& m = c.Model;
  // The zone needs at least one entry limit and a surface, the last boundary, to be drawn on.
  if (!m.FIsMinXEntryUsed && !m.FIsMaxXEntryUsed) return;
  if (c.Geometry.BoundaryCount() < 1) return;
  const std::vector<TSvgPoint> surface =
      LinePoints(*c.Geometry.BoundaryAt(c.Geometry.BoundaryCount() - 1));
  if (surface.empty()) return;
  c.Svg.Open("g", {{"class", "entry-zone"},
                   {"fill", "none"},
                   {"stroke", Forbidden},
                   {"stroke-opacity", SvgNumber(EntryZoneOpacity)},
                   {"stroke-width", SvgNumber(c.Frame.Metres(EntryZoneWidth))}});
  // Slip planes enter between the two limits; the surface outside them is marked.
  if (m.FIsMinXEntryUsed) DrawEntryBand(c, surface, surface.front().X, m.FXEntryMin);
  if (m.FIsMaxXEntryUsed) DrawEntryBand(c, surface, m.FXEntryMax, surface.back().X);
  c.Svg.Close();
  // The legend line uses the same width and opacity as the bands.
  c.Legend.Add(LegendLine(Forbidden, "no slip plane entry", EntryZoneWidth, "", EntryZoneOpacity));
}

}  // namespace

void DrawRestrictions(const TPictureContext& c) {
  c.Svg.Open("g", {{"class", "restrictions"}});
  // Forbidden lines are numbered from 1. The entry zone is drawn after them, so it lies on top.
  for (int i = 1; i <= c.Model.ForbiddenLineCount(); ++i)
    DrawForbiddenLine(c, *c.Model.ForbiddenLine(i));
  DrawEntryZone(c);
  c.Svg.Close();
}
