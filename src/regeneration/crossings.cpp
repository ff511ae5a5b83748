// Segment crossings, collinearity and the sweep that finds curves near each other.
#include "regeneration/crossings.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "regeneration/key_order.h"

namespace {

bool InParameterRange(double v) {
  return v >= -ParameterSlack && v <= 1 + ParameterSlack;
}

double Length(const TSegment& s) {
  return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
}

// Distance of (x, y) from the line through the segment of the given length.
double DistanceToLine(const TSegment& s, double length, double x, double y) {
  if (length == 0) return std::hypot(x - s.X1, y - s.Y1);
  return std::fabs((s.X2 - s.X1) * (y - s.Y1) - (s.Y2 - s.Y1) * (x - s.X1)) / length;
}

}  // namespace

std::optional<TCrossing> SegmentCrossing(const TSegment& a, const TSegment& b) {
  double d = (a.X2 - a.X1) * (b.Y2 - b.Y1) - (a.Y2 - a.Y1) * (b.X2 - b.X1);
  if (std::fabs(d) <= ParallelTolerance) return std::nullopt;
  double t = ((b.X2 - b.X1) * (a.Y1 - b.Y1) - (b.Y2 - b.Y1) * (a.X1 - b.X1)) / d;
  double u = ((a.X2 - a.X1) * (a.Y1 - b.Y1) - (a.Y2 - a.Y1) * (a.X1 - b.X1)) / d;
  if (!InParameterRange(t) || !InParameterRange(u)) return std::nullopt;
  return TCrossing{a.X1 + t * (a.X2 - a.X1), a.Y1 + t * (a.Y2 - a.Y1), t, u};
}

bool Collinear(const TSegment& a, const TSegment& b) {
  // Tested both ways, so that the answer does not depend on which curve is
  // asked first.
  const double lengthA = Length(a);
  if (!(DistanceToLine(a, lengthA, b.X1, b.Y1) < OnLineDistance &&
        DistanceToLine(a, lengthA, b.X2, b.Y2) < OnLineDistance))
    return false;
  const double lengthB = Length(b);
  return DistanceToLine(b, lengthB, a.X1, a.Y1) < OnLineDistance &&
         DistanceToLine(b, lengthB, a.X2, a.Y2) < OnLineDistance;
}

double PositionAlong(const TSegment& s, double x, double y) {
  double dx = s.X2 - s.X1;
  double dy = s.Y2 - s.Y1;
  double square = dx * dx + dy * dy;
  if (square == 0) return 0;
  return ((x - s.X1) * dx + (y - s.Y1) * dy) / square;
}

TSegment SegmentOf(const TRegenerationModel& model, int curve) {
  const TWorkCurve& c = model.Curve(curve);
  return {model.X(c.First), model.Y(c.First), model.X(c.Last), model.Y(c.Last)};
}

namespace {

struct TBox {
  double Left, Right, Bottom, Top;
  int Curve;
};

// The work curves' bounding boxes in order of their left X.
std::vector<TBox> BoxesByLeft(const TRegenerationModel& model) {
  std::vector<std::pair<double, int>> lefts;
  lefts.reserve(model.Curves.size());
  for (int c = 0; c < model.CurveCount(); ++c)
    if (model.IsWorkCurve(c))
      lefts.emplace_back(std::min(model.X(model.Curve(c).First), model.X(model.Curve(c).Last)), c);
  // Sorting these small pairs, not the boxes, moves less; the order among
  // equal left X does not change which pairs the sweep finds. Curves come
  // mostly in X order (a geometry's, a surface line's, then the pieces split
  // off, added last): only what follows the ordered start is sorted, and
  // merged in.
  const auto ordered = std::is_sorted_until(lefts.begin(), lefts.end());
  std::sort(ordered, lefts.end());
  std::inplace_merge(lefts.begin(), ordered, lefts.end());
  std::vector<TBox> boxes;
  boxes.reserve(lefts.size());
  for (const auto& [left, c] : lefts) {
    const TSegment s = SegmentOf(model, c);
    boxes.push_back({left, std::max(s.X1, s.X2), std::min(s.Y1, s.Y2), std::max(s.Y1, s.Y2), c});
  }
  return boxes;
}

// Runs of boxes in left order, each with its last left X, its lowest bottom
// and its highest top (with the tolerance added as the sweep adds it), so
// that a box reaching over many (a long level line across a section) can
// pass over a run that lies wholly above or below it.
class TBoxRuns {
 public:
  static constexpr std::size_t Length = 16;

  explicit TBoxRuns(const std::vector<TBox>& boxes) {
    // A box whose place is no number would break the order and the bounds.
    usable_ = std::none_of(boxes.begin(), boxes.end(), [](const TBox& b) {
      return std::isnan(b.Left) || std::isnan(b.Bottom) || std::isnan(b.Top);
    });
    if (!usable_) return;
    for (std::size_t first = 0; first + Length <= boxes.size(); first += Length) {
      TRun run{boxes[first + Length - 1].Left, boxes[first].Bottom,
               boxes[first].Top + GeometryTolerance};
      for (std::size_t j = first + 1; j < first + Length; ++j) {
        run.LowestBottom = std::min(run.LowestBottom, boxes[j].Bottom);
        run.HighestTop = std::max(run.HighestTop, boxes[j].Top + GeometryTolerance);
      }
      runs_.push_back(run);
    }
  }

  // Whether the boxes from j (the start of a run) on all start within the
  // reach and none meets the box in height as the sweep tests it.
  bool Passes(std::size_t j, const TBox& box, double reach) const {
    if (!usable_ || j % Length != 0 || j / Length >= runs_.size()) return false;
    const TRun& run = runs_[j / Length];
    return run.LastLeft <= reach &&
           (run.LowestBottom > box.Top + GeometryTolerance || box.Bottom > run.HighestTop);
  }

 private:
  struct TRun {
    double LastLeft, LowestBottom, HighestTop;
  };
  bool usable_ = false;
  std::vector<TRun> runs_;
};

}  // namespace

std::vector<std::pair<int, int>> NearbyCurvePairs(const TRegenerationModel& model,
                                                  const std::vector<char>& changed) {
  const std::vector<TBox> boxes = BoxesByLeft(model);
  auto isChanged = [&changed](const TBox& box) {
    return changed.empty() || changed[static_cast<std::size_t>(box.Curve)] != 0;
  };
  // The changed boxes in the same order: an unchanged box is only compared
  // with the changed ones after it.
  std::vector<std::size_t> changedBoxes;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (isChanged(boxes[i])) changedBoxes.push_back(i);
  std::vector<std::pair<int, int>> pairs;
  pairs.reserve(2 * changedBoxes.size());
  auto compare = [&](const TBox& a, const TBox& b) {
    if (b.Bottom > a.Top + GeometryTolerance || a.Bottom > b.Top + GeometryTolerance) return;
    pairs.emplace_back(std::min(a.Curve, b.Curve), std::max(a.Curve, b.Curve));
  };
  const TBoxRuns runs(boxes);
  std::size_t changedAfter = 0;  // the first changed box after box i
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const double reach = boxes[i].Right + GeometryTolerance;
    if (changedAfter < changedBoxes.size() && changedBoxes[changedAfter] == i) ++changedAfter;
    if (isChanged(boxes[i])) {
      for (std::size_t j = i + 1; j < boxes.size() && boxes[j].Left <= reach;) {
        if (runs.Passes(j, boxes[i], reach)) {
          j += TBoxRuns::Length;
          continue;
        }
        compare(boxes[i], boxes[j]);
        ++j;
      }
    } else {
      for (std::size_t k = changedAfter;
           k < changedBoxes.size() && boxes[changedBoxes[k]].Left <= reach; ++k)
        compare(boxes[i], boxes[changedBoxes[k]]);
    }
  }
  // In order of the first curve, then the second; each pair is found once.
  const auto curves = static_cast<std::size_t>(model.CurveCount());
  pairs = StableOrderByKey(pairs, curves, [](const std::pair<int, int>& p) { return p.second; });
  return StableOrderByKey(pairs, curves, [](const std::pair<int, int>& p) { return p.first; });
}
