// The rules that decide, after each trace, which curves stay candidates.
#include "regeneration/trace_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/geometry_base.h"

namespace {

// Whether, leaving `point` through the vertical curve, vertical curves lead
// on to a curve running to the right.
bool LeadsRight(const TCandidates& candidates, int vertical, int point) {
  const TRegenerationModel& model = candidates.Model;
  // Such walks are a few curves long: a list beats a hash set.
  std::vector<int> visited{vertical};
  auto seen = [&visited](int curve) {
    return std::find(visited.begin(), visited.end(), curve) != visited.end();
  };
  int curve = vertical;
  int at = point;
  // Each vertical curve is followed once, so the walk ends.
  for (;;) {
    const TWorkCurve& c = model.Curve(curve);
    at = c.First == at ? c.Last : c.First;
    int nextVertical = -1;
    bool right = false;
    candidates.ForEachContinuationAt(at, [&](int o) {
      if (right || seen(o)) return;
      if (!model.IsVertical(o))
        right = true;
      else if (nextVertical < 0)
        nextVertical = o;
    });
    if (right) return true;
    if (nextVertical < 0) return false;
    visited.push_back(nextVertical);
    curve = nextVertical;
  }
}

}  // namespace

TJunctions::TJunctions(const TCandidates& candidates)
    : candidates_(candidates),
      branching_(static_cast<std::size_t>(candidates.Model.CurveCount())),
      merging_(static_cast<std::size_t>(candidates.Model.CurveCount())) {}

int TJunctions::Branching(int curve) {
  TKnownCount& known = branching_[static_cast<std::size_t>(curve)];
  const int end = candidates_.Model.Curve(curve).Last;
  if (known.Value >= 0 && candidates_.UnchangedSince(end, known.At)) return known.Value;
  const unsigned time = candidates_.Now();
  int count = 0;
  bool followedVertical = false;
  candidates_.ForEachContinuationAt(end, [&](int o) {
    if (o == curve) return;
    if (!candidates_.IsVertical(o)) {
      ++count;
      return;
    }
    followedVertical = true;
    if (LeadsRight(candidates_, o, end)) ++count;
  });
  // A walk up or down vertical curves looked at other points too.
  known = followedVertical ? TKnownCount{} : TKnownCount{count, time};
  return count;
}

int TJunctions::Merging(int curve) {
  TKnownCount& known = merging_[static_cast<std::size_t>(curve)];
  const int start = candidates_.Model.Curve(curve).First;
  if (known.Value >= 0 && candidates_.UnchangedSince(start, known.At)) return known.Value;
  const unsigned time = candidates_.Now();
  int count = 0;
  candidates_.ForEachEndingAt(start, [&](int o) { count += o != curve ? 1 : 0; });
  candidates_.ForEachStartingAt(start, [&](int o) {
    if (o != curve && candidates_.IsVertical(o)) ++count;
  });
  known = {count, time};
  return count;
}

int TJunctions::EndBranching(const TWorkingBoundary& boundary, int index) {
  if (index >= boundary.Size() - 1) return 0;
  return Branching(boundary.At(index));
}

int TJunctions::MergingGiven(const TWorkingBoundary& boundary, int index, int branchingBefore) {
  if (index == 0) return 0;
  if (branchingBefore > 1) return 1;
  return Merging(boundary.At(index));
}

int TJunctions::StartMerging(const TWorkingBoundary& boundary, int index) {
  if (index == 0) return 0;
  return MergingGiven(boundary, index, EndBranching(boundary, index - 1));
}

std::vector<int> TJunctions::MarkingWalk(const TWorkingBoundary& boundary, int from) {
  std::vector<int> marked;
  if (from < 0) return marked;
  // Each step needs the branching at the end of its curve and of the one
  // before; the latter is the next step's own.
  int branching = EndBranching(boundary, from);
  for (int k = from; k >= 0; --k) {
    const int before = k > 0 ? EndBranching(boundary, k - 1) : 0;
    int merging = MergingGiven(boundary, k, before);
    if (merging <= 1 && branching <= 1) {
      marked.push_back(k);
      branching = before;
      continue;
    }
    // Curves after a junction that only joins other paths are still needed
    // by those paths.
    if (branching <= 1) marked.clear();
    break;
  }
  return marked;
}

namespace {

// Removes the marked curves; the next trace starts with the boundary's first
// curve while it is still a candidate, else from the left limit.
bool RemoveMarked(TCandidates& candidates, TWorkingBoundary& boundary,
                  const std::vector<int>& marked) {
  for (int k : marked) candidates.Remove(boundary.At(k));
  bool keepFirst = !boundary.Empty() && candidates.Contains(boundary.At(0));
  boundary.CutBack(keepFirst ? 1 : 0);
  return !marked.empty();
}

bool IsLevel(const TRegenerationModel& model, int curve) {
  const TWorkCurve& c = model.Curve(curve);
  return model.Y(c.First) == model.Y(c.Last);
}

}  // namespace

bool ApplyRemovalRule(TCandidates& candidates, TJunctions& junctions, TWorkingBoundary& boundary) {
  if (boundary.Empty()) return false;
  return RemoveMarked(candidates, boundary, junctions.MarkingWalk(boundary, boundary.Size() - 1));
}

bool ApplyDuplicateRule(TCandidates& candidates, TJunctions& junctions,
                        TWorkingBoundary& boundary) {
  // The leftmost junction where another path joins: no path joins between it
  // and the branch point before it, so the stretch in between lies under the
  // layer above and is done with. A junction further right may have another
  // junction right before it (a new toe beside an old one on a shared
  // stretch) and then frees nothing.
  int junction = -1;
  for (int k = 1; k < boundary.Size() && junction < 0; ++k)
    if (junctions.StartMerging(boundary, k) >= 2) junction = k;
  std::vector<int> marked;
  if (junction >= 1) marked = junctions.MarkingWalk(boundary, junction - 1);
  return RemoveMarked(candidates, boundary, marked);
}

void ApplyBottomLayerRule(TCandidates& candidates, TWorkingBoundary& boundary) {
  const TRegenerationModel& model = candidates.Model;
  for (int k = boundary.Size() - 1; k >= 0; --k) {
    const int level = boundary.At(k);
    if (!IsLevel(model, level)) continue;
    const TWorkCurve& c = model.Curve(level);
    // Another rightward candidate starting here at the same or a higher
    // level means this level stretch is not the lowest line of what remains.
    bool above = false;
    for (int o : candidates.RightwardStartingNear(model.X(c.First)))
      if (o != level && model.Y(model.Curve(o).First) >= model.Y(c.First)) above = true;
    if (!above) continue;
    candidates.Remove(level);
    int keep = k;
    if (k > 0) {
      const TWorkCurve& before = model.Curve(boundary.At(k - 1));
      if (model.Y(before.First) - model.Y(before.Last) > GeometryTolerance) {
        candidates.Remove(boundary.At(k - 1));
        keep = k - 1;
      }
    }
    boundary.CutBack(keep);
    return;
  }
  for (int curve : boundary.Curves()) candidates.Remove(curve);
  boundary.Clear();
}
