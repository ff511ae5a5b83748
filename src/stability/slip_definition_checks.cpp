// The checks of the slip plane definitions against a geometry, and the
// tangent levels taken from its layer boundaries.
#include <optional>
#include <string>

#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "geometry/geometry_boundary.h"
#include "stability/slip_definitions.h"

namespace {

// Shared by the circle and the lift check, so both reports word an inverted grid the same way.
const std::string kGridIncorrect =
    "X and/or Y co-ordinates of the grid are incorrect (Xleft>Xright; Ybottom>Ytop)";
const std::string kGridOutside =
    "(At least one of) the X co-ordinates of the grid are defined outside the geometry limits";
const std::string kTangentsInGrid =
    "(At least one of) the tangent lines are above or within the defined grid";

// Collects the messages of one check, each followed by a carriage return.
class TReport {
 public:
  // Each message ends with a carriage return, and Result puts the title and another carriage
  // return before them, so a report is one CR-separated block.
  void Add(const std::string& message) { text_ += message + "\r"; }
  // The bounds are inclusive: a count of 4001 with limits 1 and 4000 adds "Number of grid points
  // (4001) is outside its limits (1 - 4000)", while 1 and 4000 themselves add nothing.
  void AddCountOutside(const std::string& what, std::int64_t count, std::int64_t low,
                       std::int64_t high) {
    if (count < low || count > high)
      Add(what + " (" + std::to_string(count) + ") is outside its limits (" + std::to_string(low) +
          " - " + std::to_string(high) + ")");
  }
  // The message is split over two Add calls, so it takes two CR-terminated lines in the report.
  void AddTangentLevelsIncorrect() {
    Add("Y co-ordinates of tangent lines are incorrect (Ybottom > Ytop ");
    Add("or if only one tangent line is chosen, Ybottom must be equal to Ytop)");
  }
  std::optional<std::string> Result(const std::string& title) const {
    // No message means no fault, so an empty optional tells the caller the definition fits the
    // geometry.
    if (text_.empty()) return std::nullopt;
    return title + "\r" + text_;
  }

 private:
  std::string text_;
};

// The Y of the boundary at x; the geometry must hold the boundary.
double BoundaryY(const TDGeometry& geometry, int index, double x) {
  const TDGeometryBoundary* boundary = geometry.BoundaryAt(index);
  // An index with no boundary yields 0.0.
  return boundary != nullptr ? boundary->TopAt(x) : 0.0;
}

// The point must lie within the geometry's point X range and not below its lowest point Y, each
// widened by the tolerance, and not above the last boundary at the point's X.
bool FixedPointOutside(const TSTSlipCircle& c, const TDGeometry& geometry) {
  if (c.FixedPointX < geometry.MinPointX() - SlipDefinitionCheckTolerance) return true;
  if (c.FixedPointX > geometry.MaxPointX() + SlipDefinitionCheckTolerance) return true;
  if (c.FixedPointY < geometry.MinPointY() - SlipDefinitionCheckTolerance) return true;
  // Without boundaries there is no surface to lie below.
  if (geometry.BoundaryCount() <= 0) return false;
  return c.FixedPointY > BoundaryY(geometry, geometry.BoundaryCount() - 1, c.FixedPointX) +
                             SlipDefinitionCheckTolerance;
}

}  // namespace

std::optional<std::string> TSTSlipCircle::CheckDefinition(const TDGeometry& geometry) const {
  TReport report;
  report.AddCountOutside("Number of grid points", GridPointCount(), 1, MaxGridPoints);
  report.AddCountOutside("Number of slip circles", CircleCount(), 1, MaxCircles);
  if (TangentLineCount() > MaxCount)
    report.Add("Number of tangent lines (" + std::to_string(TangentLineCount()) +
               ") is larger than allowed (" + std::to_string(MaxCount) + ")");
  const TSTGrid& grid = Grid();
  if (grid.IsInverted(SlipDefinitionCheckTolerance)) report.Add(kGridIncorrect);
  // Only the grid's X edges are tested against the geometry limits; the tolerance widens the
  // limits, so an edge just past a limit by less than the tolerance passes.
  if (geometry.LeftLimit() - SlipDefinitionCheckTolerance > grid.XLeft ||
      geometry.RightLimit() + SlipDefinitionCheckTolerance < grid.XRight)
    report.Add(kGridOutside);
  // With one tangent line, bottom and top must agree within the tolerance; with more, only a top
  // lower than the bottom by at least the tolerance is a fault, so equal levels pass; with none,
  // neither test runs.
  if ((TangentLineCount() == 1 &&
       std::abs(TangentLineBottom - TangentLineTop) > SlipDefinitionCheckTolerance) ||
      (TangentLineCount() > 1 &&
       TangentLineTop + SlipDefinitionCheckTolerance <= TangentLineBottom))
    report.AddTangentLevelsIncorrect();
  // Both tangent levels must lie below the grid bottom by more than the tolerance: with YBottom 10
  // and tolerance 0.001, a level of 9.9995 is reported.
  if (TangentLineCount() > 0 && (grid.YBottom + SlipDefinitionCheckTolerance <= TangentLineBottom ||
                                 grid.YBottom + SlipDefinitionCheckTolerance <= TangentLineTop))
    report.Add(kTangentsInGrid);
  // The fixed point is only checked when it is used.
  if (IsFixedPointUsed && FixedPointOutside(*this, geometry))
    report.Add("The fixed point is defined outside the geometry");
  return report.Result("ERRORS IN SLIP CIRCLE DEFINITION");
}

std::optional<std::string> TSTSlipLift::CheckDefinition(const TDGeometry& geometry) {
  TReport report;
  report.AddCountOutside("Number of left grid points", LeftGridPointCount(), 1, MaxGridPoints);
  report.AddCountOutside("Number of right grid points", RightGridPointCount(), 1, MaxGridPoints);
  report.AddCountOutside("Number of lift planes", LiftPlaneCount(), 1, MaxLiftPlanes);
  if (leftGrid_.IsInverted(SlipDefinitionCheckTolerance) ||
      rightGrid_.IsInverted(SlipDefinitionCheckTolerance))
    report.Add(kGridIncorrect);
  // Puts the grids in left-to-right order before the remaining checks; this changes the definition
  // itself, which is why the method is not const.
  if (rightGrid_.XRight + SlipDefinitionCheckTolerance < leftGrid_.XLeft) SwapGrids();
  const double left = geometry.LeftLimit() - SlipDefinitionCheckTolerance;
  const double right = geometry.RightLimit() + SlipDefinitionCheckTolerance;
  bool outside = false;
  // Every X edge of both grids is tested, so the order of the grids does not matter here.
  for (double x : {leftGrid_.XLeft, leftGrid_.XRight, rightGrid_.XLeft, rightGrid_.XRight})
    if (x < left || x > right) outside = true;
  if (outside) report.Add(kGridOutside);
  const int levels = static_cast<int>(TangentLevels.size());
  if (levels > MaxCount)
    report.Add("Number of tangent lines (" + std::to_string(levels) + ") is larger than allowed (" +
               std::to_string(MaxCount) + ")");
  if (!TangentLevels.empty()) {
    // Only the first and last levels are compared: the order check treats the first as the lowest,
    // and only the last has to lie below the bottoms of both grids.
    const double first = TangentLevels.front();
    const double last = TangentLevels.back();
    if (levels > 1 && first >= last + SlipDefinitionCheckTolerance)
      report.AddTangentLevelsIncorrect();
    if (last >= leftGrid_.YBottom + SlipDefinitionCheckTolerance ||
        last >= rightGrid_.YBottom + SlipDefinitionCheckTolerance)
      report.Add(kTangentsInGrid);
  }
  return report.Result("ERRORS IN SLIP PLANE DEFINITION");
}

void TSTSlipLift::ComputeTangentLevels(const TDGeometry& geometry) {
  // The levels are rebuilt from scratch on each call.
  TangentLevels.clear();
  if (IsAutomaticTangents) {
    // The X where the boundaries are sampled: with a left grid over 0..10 and a right grid over
    // 20..30 whose bottom is not lower, x = (0 + 30) / 2 = 15.
    const double x = rightGrid_.YBottom >= leftGrid_.YBottom
                         ? (leftGrid_.XLeft + rightGrid_.XRight) / 2
                         : (rightGrid_.XLeft + leftGrid_.XRight) / 2;
    const int layers = geometry.LayerCount();
    if (layers > 0) {
      // Boundary `layers` is the upper limit and boundary 0 the starting level; only boundaries
      // 1..layers-1 can become levels, so with a single layer none is added.
      const double top = BoundaryY(geometry, layers, x);
      double previous = BoundaryY(geometry, 0, x);
      for (int index = 1; index <= layers - 1; ++index) {
        const double level = BoundaryY(geometry, index, x);
        // A level is kept only when it rises more than the tolerance above the previous boundary
        // and stays that far below the top. For example, with boundaries -10, -5, -5 and 2, the
        // first -5 is added and the second is skipped.
        if (level > previous + TangentLevelTolerance && level < top - TangentLevelTolerance)
          AddTangentLevel(level);
        previous = level;
      }
    }
  } else {
    const int n = TangentLineCount();
    // No tangent line or one gives a single level at TangentLineTop.
    if (n < 2) {
      AddTangentLevel(TangentLineTop);
    } else {
      // Evenly spaced from bottom to top: bottom 0, top 10 and 3 lines give 0, 5 and 10.
      for (int k = 0; k < n; ++k)
        AddTangentLevel(TangentLineBottom + k * (TangentLineTop - TangentLineBottom) / (n - 1));
    }
  }
  // Never left empty; 0.0 stands in when nothing qualifies.
  if (TangentLevels.empty()) AddTangentLevel(0.0);
  // Only sets the flag; a single level leaves it as it was.
  if (TangentLevels.size() > 1) IsMultipleTangents = true;
}
