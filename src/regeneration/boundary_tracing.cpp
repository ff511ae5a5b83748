// Tracing layer boundaries through the candidate curves, from the bottom up.
#include "regeneration/boundary_tracing.h"

#include <vector>

#include "geometry/geometry.h"
#include "regeneration/regeneration_error.h"
#include "regeneration/regeneration_messages.h"
#include "regeneration/trace_rules.h"

void TWorkingBoundary::Append(int curve) {
  curves_.push_back(curve);
  in_[static_cast<std::size_t>(curve)] = 1;
}

void TWorkingBoundary::CutBack(int count) {
  while (Size() > count) {
    in_[static_cast<std::size_t>(curves_.back())] = 0;
    curves_.pop_back();
  }
}

namespace {

// The lowest way on: the smallest slope, then the earlier curve.
bool Lower(double slope, int curve, double bestSlope, int best) {
  return best < 0 || slope < bestSlope || (slope == bestSlope && curve < best);
}

int LowestAtLeft(const TCandidates& candidates) {
  const TRegenerationModel& model = candidates.Model;
  int best = -1;
  for (int c : candidates.StartingAtLeft()) {
    if (best < 0) {
      best = c;
      continue;
    }
    double y = model.Y(model.Curve(c).First);
    double bestY = model.Y(model.Curve(best).First);
    if (y < bestY || (y == bestY && Lower(candidates.Slope(c), c, candidates.Slope(best), best)))
      best = c;
  }
  return best;
}

}  // namespace

namespace {

// The lowest way on from the end of the working boundary, and whether a curve
// of the working boundary itself was passed by there.
struct TWayOn {
  int Curve = -1;
  bool PassedHeld = false;
};

TWayOn LowestWayOn(TCandidates& candidates, const TWorkingBoundary& boundary) {
  TRegenerationModel& model = candidates.Model;
  const int end = model.Curve(boundary.Last()).Last;
  TWayOn found;
  double bestSlope = 0;
  // Curves already in the working boundary are no way on: taking one back
  // (a vertical curve just climbed, say) would only lead the trace in a
  // circle.
  candidates.ForEachContinuationAt(end, [&](int c) {
    if (boundary.Holds(c)) {
      found.PassedHeld = true;
      return;
    }
    bool reversed = model.Curve(c).First != end;
    double slope = reversed ? -candidates.Slope(c) : candidates.Slope(c);
    if (Lower(slope, c, bestSlope, found.Curve)) {
      found.Curve = c;
      bestSlope = slope;
    }
  });
  if (found.Curve >= 0 && model.Curve(found.Curve).First != end) candidates.Reverse(found.Curve);
  return found;
}

}  // namespace

int FindNextCurve(TCandidates& candidates, const TWorkingBoundary& boundary) {
  if (boundary.Empty()) return LowestAtLeft(candidates);
  return LowestWayOn(candidates, boundary).Curve;
}

namespace {

bool SameCurves(const TWorkingBoundary& boundary, const TWorkLine& line) {
  return boundary.Curves() == line.Curves;
}

// The completed boundary goes on top of the model's boundaries, unless it
// repeats the topmost one.
void CompleteBoundary(TCandidates& candidates, TJunctions& junctions, TWorkingBoundary& boundary,
                      const std::string& layerName, bool bottomLayerVariant) {
  TRegenerationModel& model = candidates.Model;
  if (!model.Boundaries.empty() && SameCurves(boundary, model.Boundaries.back())) {
    // A repeat that removes nothing would be traced again and again.
    if (!ApplyDuplicateRule(candidates, junctions, boundary))
      throw ERegeneration(RegenerationMessage::ConversionError);
    return;
  }
  if (static_cast<int>(model.Boundaries.size()) >= TDGeometry::MaxBoundaries)
    throw ERegeneration(RegenerationMessage::NoMoreBoundaries);
  TWorkLine line;
  line.Curves = boundary.Curves();
  if (!model.Boundaries.empty()) line.LayerName = layerName;
  model.Boundaries.push_back(std::move(line));
  if (bottomLayerVariant)
    ApplyBottomLayerRule(candidates, boundary);
  else
    ApplyRemovalRule(candidates, junctions, boundary);
}

// The way on found from the end of each curve, with the time it was found.
// The rules cut a trace back to its start, and the next one runs the same way
// again mostly: a way on found at a point that is unchanged since then (see
// TCandidates::UnchangedSince) is the one a search there finds again, as long
// as the search passed by no curve of the working boundary then (the working
// boundary may differ now) and the way on is not in the working boundary now.
class TWayOnMemory {
 public:
  explicit TWayOnMemory(int curveCount)
      : wayOn_(static_cast<std::size_t>(curveCount), -1),
        foundAt_(static_cast<std::size_t>(curveCount), 0) {}

  // The remembered way on from the working boundary's end; -1 when the point
  // has to be searched again.
  int Recall(const TCandidates& candidates, const TWorkingBoundary& boundary) const {
    const auto from = static_cast<std::size_t>(boundary.Last());
    const int wayOn = wayOn_[from];
    if (wayOn < 0 || boundary.Holds(wayOn)) return -1;
    const int end = candidates.Model.Curve(boundary.Last()).Last;
    return candidates.UnchangedSince(end, foundAt_[from]) ? wayOn : -1;
  }
  void Note(int from, const TWayOn& found, unsigned time) {
    wayOn_[static_cast<std::size_t>(from)] = found.PassedHeld ? -1 : found.Curve;
    foundAt_[static_cast<std::size_t>(from)] = time;
  }

 private:
  std::vector<int> wayOn_;  // -1: none known
  std::vector<unsigned> foundAt_;
};

// The next curve of the trace: remembered, or searched for.
int NextCurve(TCandidates& candidates, const TWorkingBoundary& boundary, TWayOnMemory& memory) {
  if (boundary.Empty()) return LowestAtLeft(candidates);
  const int remembered = memory.Recall(candidates, boundary);
  if (remembered >= 0) return remembered;
  const unsigned time = candidates.Now();
  const TWayOn found = LowestWayOn(candidates, boundary);
  memory.Note(boundary.Last(), found, time);
  return found.Curve;
}

void HandleDeadEnd(TCandidates& candidates, TJunctions& junctions, TWorkingBoundary& boundary) {
  int last = boundary.Last();
  if (!ApplyRemovalRule(candidates, junctions, boundary)) candidates.Remove(last);
  boundary.Clear();
}

}  // namespace

void TraceBoundaries(TCandidates& candidates, const std::string& layerName,
                     bool bottomLayerVariant) {
  TRegenerationModel& model = candidates.Model;
  TWorkingBoundary boundary(model.CurveCount());
  TWayOnMemory memory(model.CurveCount());
  TJunctions junctions(candidates);
  // Every trace ends by adding a boundary (at most MaxBoundaries), by removing
  // a candidate, or with an error; more traces than that mean the rules
  // went round in a circle.
  const int maxTraces = candidates.Count() + TDGeometry::MaxBoundaries + 10;
  int traces = 0;
  while (candidates.Count() > 0) {
    int next = NextCurve(candidates, boundary, memory);
    if (next >= 0) {
      if (!boundary.Empty() && next == boundary.Last())
        throw ERegeneration(RegenerationMessage::ConversionError);
      // A trace takes each candidate once at most, so it ends; a boundary
      // longer than a geometry holds is refused when it is written back,
      // where its whole length is known.
      boundary.Append(next);
      continue;
    }
    if (boundary.Empty()) break;
    if (++traces > maxTraces) throw ERegeneration(RegenerationMessage::ConversionError);
    if (candidates.AtRight(model.Curve(boundary.Last()).Last)) {
      CompleteBoundary(candidates, junctions, boundary, layerName, bottomLayerVariant);
    } else {
      HandleDeadEnd(candidates, junctions, boundary);
    }
  }
}
