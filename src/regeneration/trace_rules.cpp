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

int EndBranching(const TCandidates& candidates, const TWorkingBoundary& boundary, int index) {
  if (index >= boundary.Size() - 1) return 0;
  const TRegenerationModel& model = candidates.Model;
  const int curve = boundary.At(index);
  const int end = model.Curve(curve).Last;
  int count = 0;
  candidates.ForEachContinuationAt(end, [&](int o) {
    if (o == curve) return;
    if (!model.IsVertical(o) || LeadsRight(candidates, o, end)) ++count;
  });
  return count;
}

namespace {

// StartMerging, given how many ways branch at the end of the curve before.
int MergingGiven(const TCandidates& candidates, const TWorkingBoundary& boundary, int index,
                 int branchingBefore) {
  if (index == 0) return 0;
  if (branchingBefore > 1) return 1;
  const TRegenerationModel& model = candidates.Model;
  const int curve = boundary.At(index);
  const int start = model.Curve(curve).First;
  int count = 0;
  candidates.ForEachEndingAt(start, [&](int o) { count += o != curve ? 1 : 0; });
  candidates.ForEachStartingAt(start, [&](int o) {
    if (o != curve && model.IsVertical(o)) ++count;
  });
  return count;
}

}  // namespace

int StartMerging(const TCandidates& candidates, const TWorkingBoundary& boundary, int index) {
  if (index == 0) return 0;
  return MergingGiven(candidates, boundary, index, EndBranching(candidates, boundary, index - 1));
}

std::vector<int> MarkingWalk(const TCandidates& candidates, const TWorkingBoundary& boundary,
                             int from) {
  std::vector<int> marked;
  if (from < 0) return marked;
  // Each step needs the branching at the end of its curve and of the one
  // before; the latter is the next step's own.
  int branching = EndBranching(candidates, boundary, from);
  for (int k = from; k >= 0; --k) {
    const int before = k > 0 ? EndBranching(candidates, boundary, k - 1) : 0;
    int merging = MergingGiven(candidates, boundary, k, before);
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

bool ApplyRemovalRule(TCandidates& candidates, TWorkingBoundary& boundary) {
  if (boundary.Empty()) return false;
  return RemoveMarked(candidates, boundary, MarkingWalk(candidates, boundary, boundary.Size() - 1));
}

bool ApplyDuplicateRule(TCandidates& candidates, TWorkingBoundary& boundary) {
  // The leftmost junction where another path joins: no path joins between it
  // and the branch point before it, so the stretch in between lies under the
  // layer above and is done with. A junction further right may have another
  // junction right before it (a new toe beside an old one on a shared
  // stretch) and then frees nothing.
  int junction = -1;
  for (int k = 1; k < boundary.Size() && junction < 0; ++k)
    if (StartMerging(candidates, boundary, k) >= 2) junction = k;
  std::vector<int> marked;
  if (junction >= 1) marked = MarkingWalk(candidates, boundary, junction - 1);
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
