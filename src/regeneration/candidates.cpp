// The candidate curves of a regeneration and the pruning of dead ends.
#include "regeneration/candidates.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "geometry/geometry_base.h"

TCandidates::TCandidates(TRegenerationModel& model, double leftLimit, double rightLimit)
    : Model(model), XL(RoundCoordinate(leftLimit)), XR(RoundCoordinate(rightLimit)) {
  is_.assign(static_cast<std::size_t>(model.CurveCount()), 0);
  vertical_.assign(static_cast<std::size_t>(model.CurveCount()), 0);
  slope_.assign(static_cast<std::size_t>(model.CurveCount()), 0.0);
  changedAt_.assign(static_cast<std::size_t>(model.PointCount()), 0);
  for (TCurveLists* lists : {&starting_, &ending_}) {
    lists->Head.assign(static_cast<std::size_t>(model.PointCount()), -1);
    lists->Tail.assign(static_cast<std::size_t>(model.PointCount()), -1);
    lists->Next.assign(static_cast<std::size_t>(model.CurveCount()), -1);
    lists->Previous.assign(static_cast<std::size_t>(model.CurveCount()), -1);
  }
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    is_[static_cast<std::size_t>(c)] = 1;
    vertical_[static_cast<std::size_t>(c)] = model.IsVertical(c) ? 1 : 0;
    slope_[static_cast<std::size_t>(c)] = model.Slope(c);
    ++count_;
    Connect(c);
    const TWorkCurve& curve = model.Curve(c);
    if (AtLeft(curve.First)) startingAtLeft_.push_back(c);
  }
}

void TCandidates::Append(TCurveLists& lists, int point, int curve) {
  const auto p = static_cast<std::size_t>(point);
  const auto c = static_cast<std::size_t>(curve);
  const int tail = lists.Tail[p];
  lists.Previous[c] = tail;
  lists.Next[c] = -1;
  if (tail >= 0)
    lists.Next[static_cast<std::size_t>(tail)] = curve;
  else
    lists.Head[p] = curve;
  lists.Tail[p] = curve;
}

void TCandidates::Unlink(TCurveLists& lists, int point, int curve) {
  const auto p = static_cast<std::size_t>(point);
  const auto c = static_cast<std::size_t>(curve);
  const int previous = lists.Previous[c];
  const int next = lists.Next[c];
  if (previous < 0 && lists.Head[p] != curve) return;  // not in the list
  if (previous >= 0)
    lists.Next[static_cast<std::size_t>(previous)] = next;
  else
    lists.Head[p] = next;
  if (next >= 0)
    lists.Previous[static_cast<std::size_t>(next)] = previous;
  else
    lists.Tail[p] = previous;
  lists.Previous[c] = lists.Next[c] = -1;
}

void TCandidates::Connect(int curve) {
  const TWorkCurve& c = Model.Curve(curve);
  Append(starting_, c.First, curve);
  Append(ending_, c.Last, curve);
}

void TCandidates::Disconnect(int curve) {
  const TWorkCurve& c = Model.Curve(curve);
  Unlink(starting_, c.First, curve);
  Unlink(ending_, c.Last, curve);
}

void TCandidates::StampEnds(int curve) {
  const TWorkCurve& c = Model.Curve(curve);
  ++clock_;
  changedAt_[static_cast<std::size_t>(c.First)] = clock_;
  changedAt_[static_cast<std::size_t>(c.Last)] = clock_;
}

void TCandidates::Remove(int curve) {
  if (!Contains(curve)) return;
  is_[static_cast<std::size_t>(curve)] = 0;
  --count_;
  StampEnds(curve);
}

void TCandidates::Reverse(int curve) {
  StampEnds(curve);
  Disconnect(curve);
  TWorkCurve& c = Model.Curve(curve);
  std::swap(c.First, c.Last);
  slope_[static_cast<std::size_t>(curve)] = Model.Slope(curve);
  Connect(curve);
}

// Points sit on the grid, and so do the limits as held here: a point one step
// inside a limit is not on it.
bool TCandidates::AtLeft(int point) const {
  return std::fabs(Model.X(point) - XL) < SamePointDistance;
}

bool TCandidates::AtRight(int point) const {
  return std::fabs(Model.X(point) - XR) < SamePointDistance;
}

bool TCandidates::AnyContinuationAt(int point) const {
  bool any = false;
  ForEachContinuationAt(point, [&any](int) { any = true; });
  return any;
}

bool TCandidates::AnyEndingAt(int point) const {
  bool any = false;
  ForEachEndingAt(point, [&any](int) { any = true; });
  return any;
}

std::vector<int> TCandidates::StartingAtLeft() const {
  std::vector<int> result;
  for (int c : startingAtLeft_)
    if (Contains(c) && AtLeft(Model.Curve(c).First)) result.push_back(c);
  return result;
}

void TCandidates::IndexByStartX() const {
  // Made on first use: only the bottom-layer rule asks. A trace reverses
  // vertical curves only, so the others still start where they did.
  for (int c = 0; c < Model.CurveCount(); ++c)
    if (Model.IsWorkCurve(c) && !IsVertical(c))
      byStartX_.emplace_back(Model.X(Model.Curve(c).First), c);
  std::sort(byStartX_.begin(), byStartX_.end());
  byStartXMade_ = true;
}

std::vector<int> TCandidates::RightwardStartingNear(double x) const {
  if (!byStartXMade_) IndexByStartX();
  std::vector<int> result;
  auto it = std::lower_bound(byStartX_.begin(), byStartX_.end(),
                             std::make_pair(x - GeometryTolerance, -1));
  for (; it != byStartX_.end() && it->first <= x + GeometryTolerance; ++it) {
    int c = it->second;
    const TWorkCurve& curve = Model.Curve(c);
    // Only curves still running the way they were indexed.
    if (Contains(c) && Model.X(curve.Last) > Model.X(curve.First) &&
        std::fabs(Model.X(curve.First) - x) <= GeometryTolerance)
      result.push_back(c);
  }
  return result;
}

namespace {

// A non-vertical candidate is a dead end when nothing continues from its end
// (short of the right limit) or nothing leads to its start (short of the left
// limit). A vertical one is dropped on either limit, or when one of its ends
// touches no other candidate.
bool IsDeadEnd(const TCandidates& candidates, int curve) {
  const TRegenerationModel& model = candidates.Model;
  const TWorkCurve& c = model.Curve(curve);
  auto othersAt = [&](int point) {
    int n = 0;
    auto count = [&](int o) { n += o != curve ? 1 : 0; };
    candidates.ForEachStartingAt(point, count);
    candidates.ForEachEndingAt(point, count);
    return n;
  };
  if (model.IsVertical(curve)) {
    if (candidates.AtLeft(c.First) || candidates.AtRight(c.First)) return true;
    return othersAt(c.First) == 0 || othersAt(c.Last) == 0;
  }
  bool continues = candidates.AnyContinuationAt(c.Last);
  bool reached = candidates.AnyEndingAt(c.First);
  candidates.ForEachStartingAt(c.First, [&](int o) {
    if (o != curve && model.IsVertical(o)) reached = true;
  });
  return (!continues && !candidates.AtRight(c.Last)) || (!reached && !candidates.AtLeft(c.First));
}

}  // namespace

void PruneCandidates(TCandidates& candidates) {
  // A worklist instead of repeated passes: removing a curve can only make
  // the curves at its two ends dead ends.
  TRegenerationModel& model = candidates.Model;
  std::deque<int> work;
  for (int c = 0; c < model.CurveCount(); ++c)
    if (candidates.Contains(c)) work.push_back(c);
  while (!work.empty()) {
    int curve = work.front();
    work.pop_front();
    if (!candidates.Contains(curve) || !IsDeadEnd(candidates, curve)) continue;
    candidates.Remove(curve);
    const TWorkCurve& c = model.Curve(curve);
    auto enqueue = [&work](int o) { work.push_back(o); };
    for (int point : {c.First, c.Last}) {
      candidates.ForEachStartingAt(point, enqueue);
      candidates.ForEachEndingAt(point, enqueue);
    }
  }
}
