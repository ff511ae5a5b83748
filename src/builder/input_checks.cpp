// Checks of the input document's values before anything is built.
#include "builder/input_checks.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "builder/builder_error.h"
#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "platform/numbers.h"

namespace {

// A PL line counts as defined only when its index is in range and it has points, so an entry
// without points counts as missing.
bool IsPLLineDefined(const TExternalPLLines& plLines, std::size_t index) {
  return index < plLines.PLLines.size() && !plLines.PLLines[index].Points.empty();
}

// For example, Counted(1, "layer") gives "1 layer" and Counted(0, "layer") gives "0 layers".
std::string Counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void CheckPLLineDefinitions(const TInputCheckData& data) {
  const TExternalPLLines& plLines = *data.ExternalPLLines;
  switch (data.PLLineAssignment) {
    case TPLLineAssignment::ExpertKnowledge:
      if (!IsPLLineDefined(plLines, 0) || !IsPLLineDefined(plLines, 2))
        throw ECreateRolvaProject("PL-Line 1 or 3 not defined");
      break;
    case TPLLineAssignment::DikeFlow:  // against the built layers: CheckDikeFlowPLLines
    case TPLLineAssignment::NoPLLines:
    case TPLLineAssignment::OriginalPLLines:
      break;
  }
}

// The PL line ends and everything after the checks read the surface line's
// first and last point.
void CheckSurfaceLinePointCount(const TSurfacePoints& surface) {
  if (surface.size() < 2)
    throw ECreateRolvaProject("The surface line needs at least two points, it has " +
                              std::to_string(surface.size()));
}

// The geometry's limits are the surface line's ends, so they must lie apart.
void CheckSurfaceLineWidth(const TSurfacePoints& surface) {
  if (!(surface.back().X - surface.front().X >= GeometryTolerance))
    throw ECreateRolvaProject("The surface line has no width: it starts and ends at X " +
                              FormatFixed(surface.front().X, 0, 4));
}

// PL lines without points are skipped; every other line must start and end within
// PLLineEndInputTolerance of the surface line's first and last X.
void CheckPLLineEnds(const TExternalPLLines& plLines, const TSurfacePoints& surface) {
  for (const TExternalPLLine& line : plLines.PLLines) {
    if (line.Points.empty()) continue;
    if (!(std::fabs(surface.front().X - line.Points.front().X) < PLLineEndInputTolerance) ||
        !(std::fabs(surface.back().X - line.Points.back().X) < PLLineEndInputTolerance))
      throw ECreateRolvaProject("One or more PL-Lines not inside geometry boundaries");
  }
}

void CheckSurfaceLineOrder(const TSurfacePoints& surface) {
  if (surface.empty()) return;
  // Two points at one X make a vertical step; a third one there is refused.
  double reference = surface.front().X;
  // sameX counts the points after the first one at the current reference X; with X 5, 5, 5 it
  // reaches 2 at the third point, which is refused.
  int sameX = 0;
  for (std::size_t i = 1; i < surface.size(); ++i) {
    // The reference moves only when a point lies at least a tolerance away, so points within
    // tolerance of the reference count as the same X.
    if (std::fabs(surface[i].X - reference) >= GeometryTolerance) {
      reference = surface[i].X;
      sameX = 0;
    } else if (++sameX > 1) {
      throw ECreateRolvaProject(
          "There are more than two points with the same x coordinate on the surface line ");
    }
  }
  // Here the comparison is exact, so a point lying left of its predecessor by less than the
  // tolerance is still refused; the message names the index and the previous X.
  for (std::size_t i = 1; i < surface.size(); ++i)
    if (surface[i].X < surface[i - 1].X)
      throw ECreateRolvaProject("Surfaceline not ascending point " + std::to_string(i) + " (" +
                                FormatFixed(surface[i - 1].X, 0, 4) + ")");
}

void CheckDikeFlowPLLines(const TExternalPLLines& plLines, int layerCount) {
  // A negative layer count is taken as zero layers.
  const std::size_t layers = layerCount < 0 ? 0 : static_cast<std::size_t>(layerCount);
  std::size_t withPoints = 0;
  for (const TExternalPLLine& line : plLines.PLLines)
    if (!line.Points.empty()) ++withPoints;
  const std::string need =
      "PL line assignment DikeFlow needs one PL line with points per layer of the built model, "
      "from the bottom layer up: the model has " +
      Counted(layers, "layer") + ", the document gives " +
      Counted(plLines.PLLines.size(), "PL line") + ", " + std::to_string(withPoints) +
      " with points";
  // Missing lines are reported first, by index from 0; then the count must match exactly, so 3
  // layers with 4 PL lines, all with points, pass the loop but fail the size test.
  for (std::size_t i = 0; i < layers; ++i)
    if (!IsPLLineDefined(plLines, i))
      throw ECreateRolvaProject("PL-Line " + std::to_string(i) + " not defined: " + need);
  if (plLines.PLLines.size() != layers) throw ECreateRolvaProject(need);
}

// Both pointers in data are dereferenced without a check, and the point count is checked before
// any check that reads front or back.
void CheckInput(const TInputCheckData& data) {
  CheckPLLineDefinitions(data);
  CheckSurfaceLinePointCount(*data.SurfaceLine);
  CheckPLLineEnds(*data.ExternalPLLines, *data.SurfaceLine);
  CheckSurfaceLineOrder(*data.SurfaceLine);
  CheckSurfaceLineWidth(*data.SurfaceLine);
}
