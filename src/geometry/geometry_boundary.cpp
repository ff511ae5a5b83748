/*
 * Implements the curve chain of a layer boundary or PL line: it holds shared curve pointers in
 * order and derives its points, end points, centroid and top or bottom level at an x from them.
 * Repair puts the chain in order by turning wrong-way curves, then testing the order as given and
 * reversed through IsChained, and finally rebuilding it with ReorderByConnectivity. IsChained and
 * ReorderByConnectivity reverse shared curves in place, which every other line holding those
 * curves sees. IsContinuous checks each curve and each joint and feeds Check, which adds the limit
 * and PL-line number tests, writing messages into an optional report.
 */
#include "geometry/geometry_boundary.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "geometry/boundary_levels.h"
#include "geometry/geometry_base.h"
#include "geometry/geometry_parameters.h"
#include "geometry/poly_line.h"
#include "platform/errors.h"

namespace {

// A new boundary describes a layer with the geometry registry's layer defaults.
struct TLayerDefaults {
  bool UseProbabilisticDefaults = true;
  double StandardDeviation = 0.0;
  std::uint8_t Distribution = 0;
};

// Value-initialised defaults: probabilistic defaults on, zero standard deviation and distribution
// 0.
TLayerDefaults LayerDefaults() {
  return TLayerDefaults{};
}

// A curve counts only with exactly two points; a null curve is never complete, so callers can pass
// entries unchecked.
bool Complete(const TDGeometryCurve* curve) {
  return curve != nullptr && curve->PointCount() == 2;
}

}  // namespace

// Only the three layer properties come from LayerDefaults; Selected and both PL-line numbers keep
// their member initialisers.
TDGeometryBoundary::TDGeometryBoundary() {
  const TLayerDefaults& defaults = LayerDefaults();
  UseProbabilisticDefaults = defaults.UseProbabilisticDefaults;
  StandardDeviation = defaults.StandardDeviation;
  Distribution = defaults.Distribution;
}

// Delegating to the default constructor first means a null other leaves an empty boundary with
// default properties. The curve pointers are copied, so both boundaries then refer to the same
// curve objects.
TDGeometryBoundary::TDGeometryBoundary(const TDGeometryBoundary* other) : TDGeometryBoundary() {
  if (other == nullptr) return;
  curves_ = other->curves_;
  PLLineAtTop = other->PLLineAtTop;
  PLLineAtBottom = other->PLLineAtBottom;
  UseProbabilisticDefaults = other->UseProbabilisticDefaults;
  StandardDeviation = other->StandardDeviation;
  Distribution = other->Distribution;
  Selected = other->Selected;
}

// Only replaces: CurveAt must already find a curve at index, so an index past CurveCount throws
// rather than appending, and a null curve throws too.
void TDGeometryBoundary::SetCurve(int index, TDGeometryCurve* curve) {
  if (index < 1 || index > MaxCurves || CurveAt(index) == nullptr || curve == nullptr)
    throw EAssertionFailed("Invalid Curve Index for Boundary");
  curves_[static_cast<std::size_t>(index - 1)] = curve;
}

// An index past CurveCount appends; otherwise the curve goes before the one at index, e.g. with 3
// curves, index 2 puts it second and the old curves 2 and 3 become 3 and 4. Null, a full line or
// an index below 1 give false with no change.
bool TDGeometryBoundary::InsertCurve(int index, TDGeometryCurve* curve) {
  if (curve == nullptr || CurveCount() >= MaxCurves || index < 1) return false;
  if (index > CurveCount()) return AddCurve(curve);
  curves_.insert(curves_.begin() + (index - 1), curve);
  return true;
}

// Incomplete curves add no point, so a line with a one-point curve yields fewer points than its
// curve count plus one.
std::vector<TDGeometryPoint*> TDGeometryBoundary::LinePoints() const {
  std::vector<TDGeometryPoint*> points;
  if (FirstPoint() != nullptr) points.push_back(FirstPoint());
  for (const TDGeometryCurve* curve : curves_)
    if (Complete(curve)) points.push_back(curve->LastPoint());
  return points;
}

// Averages every point of every curve, so a joint shared by two curves counts twice: curves A-B
// and B-C average A, B, B and C. Null when no curve has a point.
std::unique_ptr<TDGeometryPoint> TDGeometryBoundary::Centroid() const {
  double x = 0, y = 0, z = 0;
  int n = 0;
  for (const TDGeometryCurve* curve : curves_)
    for (int i = 1; i <= curve->PointCount(); ++i) {
      x += curve->PointAt(i)->X();
      y += curve->PointAt(i)->Y();
      z += curve->PointAt(i)->Z();
      ++n;
    }
  if (n == 0) return nullptr;
  return std::make_unique<TDGeometryPoint>(x / n, y / n, z / n);
}

TDGeometryCurve* TDGeometryBoundary::FirstCurve() const {
  return CurveAt(1);
}
// With no curves CurveAt(0) gives null, and FirstPoint and LastPoint then give null as well.
TDGeometryCurve* TDGeometryBoundary::LastCurve() const {
  return CurveAt(CurveCount());
}

TDGeometryPoint* TDGeometryBoundary::FirstPoint() const {
  return FirstCurve() ? FirstCurve()->FirstPoint() : nullptr;
}

TDGeometryPoint* TDGeometryBoundary::LastPoint() const {
  return LastCurve() ? LastCurve()->LastPoint() : nullptr;
}

// The strict comparison keeps the earlier of two equally high line points; an empty line gives
// null.
TDGeometryPoint* TDGeometryBoundary::HighestPoint() const {
  TDGeometryPoint* best = nullptr;
  for (TDGeometryPoint* p : LinePoints())
    if (best == nullptr || p->Y() > best->Y()) best = p;
  return best;
}

// x must lie strictly inside the line's X range widened by GeometryTolerance on each side. The
// level starts at the opposite extreme and each hit raises it (top) or lowers it (bottom); the
// first point is entered separately when x lies on it, and each complete curve adds the level
// CurveLevelAt finds. When nothing hit, TopAt and BottomAt both return -GeometryLimit.
double TDGeometryBoundary::LevelAt(double x, bool top) const {
  if (curves_.empty() || x <= LeftX() - GeometryTolerance || x >= RightX() + GeometryTolerance)
    return -GeometryLimit;
  const double start = top ? -GeometryLimit : GeometryLimit;
  double level = start;
  auto enter = [&](double y) { level = top ? std::max(level, y) : std::min(level, y); };
  const TDGeometryPoint* first = FirstPoint();
  if (first != nullptr && std::fabs(first->X() - x) < GeometryTolerance) enter(first->Y());
  for (const TDGeometryCurve* curve : curves_) {
    double y = 0;
    if (Complete(curve) && CurveLevelAt(*curve, x, y)) enter(y);
  }
  return level != start ? level : -GeometryLimit;
}

double TDGeometryBoundary::TopAt(double x) const {
  return LevelAt(x, true);
}
double TDGeometryBoundary::BottomAt(double x) const {
  return LevelAt(x, false);
}

// Joints are compared by pointer, not by coordinates. When the next curve ends at the previous
// curve's end it is reversed in place and accepted; such reversals stay even if a later joint
// fails and false is returned. Fewer than two curves, or any incomplete curve, gives false.
bool TDGeometryBoundary::IsChained() {
  if (CurveCount() <= 1) return false;
  if (!std::all_of(curves_.begin(), curves_.end(), Complete)) return false;
  for (std::size_t i = 0; i + 1 < curves_.size(); ++i) {
    TDGeometryCurve* a = curves_[i];
    TDGeometryCurve* b = curves_[i + 1];
    if (a->LastPoint() == b->FirstPoint()) continue;
    if (a->LastPoint() == b->LastPoint()) {
      b->Reverse();
      continue;
    }
    return false;
  }
  return true;
}

// A null report only drops the messages; the result is the same.
bool TDGeometryBoundary::IsContinuous(std::vector<std::string>* report) const {
  auto add = [report](const std::string& line) {
    if (report != nullptr) report->push_back(line);
  };
  if (curves_.empty()) {
    add("PL-line or boundary has no curves.");
    add("");
    return false;
  }
  bool ok = true;
  int number = 0;
  // Curves are numbered from 1 in the report; CheckCurve adds no message for an incomplete curve
  // but still fails it.
  for (const TDGeometryCurve* curve : curves_)
    if (!curve->CheckCurve(report, ++number)) ok = false;
  // A single curve has no joint to test, so its own check decides.
  if (!ok || CurveCount() == 1) return ok;
  // Every curve has its two points now.
  const double half = GeometryTolerance / 2;
  for (std::size_t i = 1; i < curves_.size(); ++i) {
    const TDGeometryPoint* beforeFirst = curves_[i - 1]->FirstPoint();
    const TDGeometryPoint* beforeLast = curves_[i - 1]->LastPoint();
    const TDGeometryPoint* first = curves_[i]->FirstPoint();
    const TDGeometryPoint* last = curves_[i]->LastPoint();
    // Curves of one geometry mostly share their end point.
    if (beforeLast != first && !beforeLast->IsEqual(first)) {
      add("First point of curve " + std::to_string(i + 1) +
          " is not equal to last point of curve " + std::to_string(i) + ".");
      ok = false;
      continue;
    }
    // The four ends span at least the outer two: far apart, no vertical pair.
    if (std::fabs(last->X() - beforeFirst->X()) >= half) continue;
    double xs[4] = {beforeFirst->X(), beforeLast->X(), first->X(), last->X()};
    auto [lo, hi] = std::minmax_element(std::begin(xs), std::end(xs));
    // Both curves are vertical when all four X values lie within half a tolerance; they must then
    // run the same way, e.g. previous (5,10) to (5,2) going down and current (5,2) to (5,8) going
    // up fails. This failure adds no report line.
    if (*hi - *lo < half) {
      bool downBefore = beforeLast->Y() < beforeFirst->Y() - half;
      bool down = last->Y() < first->Y() - half;
      if (downBefore != down) ok = false;
    }
  }
  return ok;
}

// Works on a copy, so curves_ changes only on success, though curves reversed on the way stay
// reversed. The start is a curve whose first point ends no other curve, so a closed loop has none
// and fails. The chain then grows by taking the first remaining curve that touches the current
// end, reversing it when it touches with its last point; a break gives false.
bool TDGeometryBoundary::ReorderByConnectivity() {
  std::vector<TDGeometryCurve*> rest = curves_;
  if (!std::all_of(rest.begin(), rest.end(), Complete)) return false;
  // Start at a curve whose first point ends no other curve.
  auto isStart = [&rest](const TDGeometryCurve* c) {
    return std::none_of(rest.begin(), rest.end(), [c](const TDGeometryCurve* o) {
      return o != c && (o->LastPoint() == c->FirstPoint() || o->FirstPoint() == c->FirstPoint());
    });
  };
  auto start = std::find_if(rest.begin(), rest.end(), isStart);
  if (start == rest.end()) return false;
  std::vector<TDGeometryCurve*> chain{*start};
  rest.erase(start);
  while (!rest.empty()) {
    TDGeometryPoint* end = chain.back()->LastPoint();
    auto next = std::find_if(rest.begin(), rest.end(), [end](const TDGeometryCurve* c) {
      return c->FirstPoint() == end || c->LastPoint() == end;
    });
    if (next == rest.end()) return false;
    if ((*next)->FirstPoint() != end) (*next)->Reverse();
    chain.push_back(*next);
    rest.erase(next);
  }
  curves_ = chain;
  return true;
}

bool TDGeometryBoundary::Repair() {
  // Only a curve running right to left can need turning: asked first, as
  // that is the cheaper question and most curves run left to right.
  for (TDGeometryCurve* curve : curves_)
    if (Complete(curve) && !curve->IsLeftToRight() && !curve->CheckCurve(nullptr, 0))
      curve->Reverse();
  // A single curve needs no order, only its two points.
  if (CurveCount() == 1) return Complete(FirstCurve());
  if (IsChained()) return true;
  // The order may be right but reversed as a whole; if that also fails, the second Reverse
  // restores it before the order is rebuilt from connectivity.
  Reverse();
  if (IsChained()) return true;
  Reverse();
  return ReorderByConnectivity();
}

void TDGeometryBoundary::Reverse() {
  std::reverse(curves_.begin(), curves_.end());
}

bool TDGeometryBoundary::Check(std::vector<std::string>* report, int n, int plLineCount, int m,
                               double right, double left) const {
  auto add = [report](const std::string& line) {
    if (report != nullptr) report->push_back(line);
  };
  // Names the line in every message: n of 0 or more marks a boundary, otherwise m is used as
  // PL-line number.
  const std::string which =
      n >= 0 ? "BOUNDARY " + std::to_string(n) : "PL-LINE " + std::to_string(m);
  if (!IsContinuous(report)) {
    add("ABOVE error(s) concern " + which);
    add("");
    return false;
  }
  bool ok = true;
  // IsContinuous passing means at least one curve and all complete, so FirstPoint and LastPoint
  // are not null; both ends are tested against the limits before returning.
  if (std::fabs(FirstPoint()->X() - left) >= GeometryTolerance) {
    add("Error in " + which);
    add("Startpoint is not on the left boundary limit");
    add("");
    ok = false;
  }
  if (std::fabs(LastPoint()->X() - right) >= GeometryTolerance) {
    add("Error in " + which);
    add("Endpoint is not on the right boundary limit");
    add("");
    ok = false;
  }
  // Runs only for boundaries above number 0 and only when PL lines exist. A number passes when its
  // magnitude is at most plLineCount or when it is 99: with 3 PL lines, -3, 0 and 2 pass, 4 and -4
  // fail.
  if (plLineCount > 0 && n > 0) {
    auto checkPL = [&](int number, const char* where) {
      // Widened: the lowest integer read from a file has no 32-bit magnitude.
      if (std::llabs(number) <= plLineCount || number == 99) return;
      add("Error in LAYER " + std::to_string(n));
      add("Piezometric level line (" + std::to_string(number) + ") defined for " + where +
          " of layer is invalid.");
      ok = false;
    };
    checkPL(PLLineAtTop, "top");
    checkPL(PLLineAtBottom, "bottom");
  }
  return ok;
}

// Gives value when this very curve object is in the line, else 0; a separate curve with equal
// points does not count.
int TDGeometryBoundary::CurveRef(const TDGeometryCurve* curve, int value) const {
  return std::find(curves_.begin(), curves_.end(), curve) != curves_.end() ? value : 0;
}

// Like CurveRef, for a point object on any curve of the line.
int TDGeometryBoundary::PointRef(const TDGeometryPoint* point, int value) const {
  for (const TDGeometryCurve* curve : curves_)
    for (int i = 1; i <= curve->PointCount(); ++i)
      if (curve->PointAt(i) == point) return value;
  return 0;
}

// An empty line gives GeometryLimit here and -GeometryLimit from RightX, so its left lies beyond
// its right; a real end is clamped into the same range.
double TDGeometryBoundary::LeftX() const {
  const TDGeometryPoint* first = FirstPoint();
  return first != nullptr ? std::min(first->X(), GeometryLimit) : GeometryLimit;
}

double TDGeometryBoundary::RightX() const {
  const TDGeometryPoint* last = LastPoint();
  return last != nullptr ? std::max(last->X(), -GeometryLimit) : -GeometryLimit;
}

// Compares by coordinates with IsEqual, unlike PointRef, so a distinct point at the same place
// counts as on the line.
bool TDGeometryBoundary::PointNotOnLine(const TDGeometryPoint* point) const {
  for (const TDGeometryCurve* curve : curves_)
    for (int i = 1; i <= curve->PointCount(); ++i)
      if (curve->PointAt(i)->IsEqual(point)) return false;
  return true;
}

// The polyline is cleared and set to ascending X before points go in, and an empty line leaves it
// empty. Only X and Y are copied: the first point, then each curve's last point.
void ToPolyLine(const TDGeometryBoundary& boundary, TDPolyLine& polyLine) {
  polyLine.Clear();
  polyLine.SetSortMode(TDPolyLine::XAscending);
  if (boundary.FirstPoint() == nullptr) return;
  polyLine.Add({boundary.FirstPoint()->X(), boundary.FirstPoint()->Y()});
  for (const TDGeometryCurve* curve : boundary.Curves())
    if (curve->LastPoint() != nullptr)
      polyLine.Add({curve->LastPoint()->X(), curve->LastPoint()->Y()});
}
