// Tracing layer boundaries through the candidate curves, from the bottom up.
#include "regeneration/boundary_tracing.h"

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

int FindNextCurve(TCandidates& candidates, const TWorkingBoundary& boundary) {
  if (boundary.Empty()) return LowestAtLeft(candidates);
  TRegenerationModel& model = candidates.Model;
  const int end = model.Curve(boundary.Last()).Last;
  int best = -1;
  double bestSlope = 0;
  // Curves already in the working boundary are no way on: taking one back
  // (a vertical curve just climbed, say) would only lead the trace in a
  // circle.
  candidates.ForEachContinuationAt(end, [&](int c) {
    if (boundary.Holds(c)) return;
    bool reversed = model.Curve(c).First != end;
    double slope = reversed ? -candidates.Slope(c) : candidates.Slope(c);
    if (Lower(slope, c, bestSlope, best)) {
      best = c;
      bestSlope = slope;
    }
  });
  if (best >= 0 && model.Curve(best).First != end) candidates.Reverse(best);
  return best;
}

namespace {

bool SameCurves(const TWorkingBoundary& boundary, const TWorkLine& line) {
  return boundary.Curves() == line.Curves;
}

// The completed boundary goes on top of the model's boundaries, unless it
// repeats the topmost one.
void CompleteBoundary(TCandidates& candidates, TWorkingBoundary& boundary,
                      const std::string& layerName, bool bottomLayerVariant) {
  TRegenerationModel& model = candidates.Model;
  if (!model.Boundaries.empty() && SameCurves(boundary, model.Boundaries.back())) {
    // A repeat that removes nothing would be traced again and again.
    if (!ApplyDuplicateRule(candidates, boundary))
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
    ApplyRemovalRule(candidates, boundary);
}

void HandleDeadEnd(TCandidates& candidates, TWorkingBoundary& boundary) {
  int last = boundary.Last();
  if (!ApplyRemovalRule(candidates, boundary)) candidates.Remove(last);
  boundary.Clear();
}

}  // namespace

void TraceBoundaries(TCandidates& candidates, const std::string& layerName,
                     bool bottomLayerVariant) {
  TRegenerationModel& model = candidates.Model;
  TWorkingBoundary boundary(model.CurveCount());
  // Every trace ends by adding a boundary (at most MaxBoundaries), by removing
  // a candidate, or with an error; more traces than that mean the rules
  // went round in a circle.
  const int maxTraces = candidates.Count() + TDGeometry::MaxBoundaries + 10;
  int traces = 0;
  while (candidates.Count() > 0) {
    int next = FindNextCurve(candidates, boundary);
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
      CompleteBoundary(candidates, boundary, layerName, bottomLayerVariant);
    } else {
      HandleDeadEnd(candidates, boundary);
    }
  }
}
