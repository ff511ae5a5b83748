#pragma once

#include <vector>

#include "regeneration/regeneration_model.h"

// The curves that may still become part of a boundary, with their
// connections: which candidates start and end at each point. Held per
// regeneration.
class TCandidates {
 public:
  TCandidates(TRegenerationModel& model, double leftLimit, double rightLimit);

  TRegenerationModel& Model;
  const double XL;
  const double XR;

  bool Contains(int curve) const { return is_[static_cast<std::size_t>(curve)] != 0; }
  int Count() const { return count_; }
  void Remove(int curve);
  // Reverses a curve (a vertical one that a trace takes downwards from its
  // top, or upwards from its bottom), keeping the connections right.
  void Reverse(int curve);
  bool AtLeft(int point) const;
  bool AtRight(int point) const;
  // The model's answers for a candidate, kept per curve: traces ask them at
  // every step.
  bool IsVertical(int curve) const { return vertical_[static_cast<std::size_t>(curve)] != 0; }
  double Slope(int curve) const { return slope_[static_cast<std::size_t>(curve)]; }

  // A clock of changes: removing or reversing a curve ticks it and stamps the
  // curve's two ends, the only points whose lists of candidates change. What
  // was found out at a point by looking at its candidates alone still holds
  // while the point is unchanged since then.
  unsigned Now() const { return clock_; }
  bool UnchangedSince(int point, unsigned time) const {
    return changedAt_[static_cast<std::size_t>(point)] <= time;
  }

  // Calls visit(curve) for each candidate whose first point is the point.
  template <class F>
  void ForEachStartingAt(int point, F&& visit) const {
    ForEachIn(starting_, point, [&](int c) {
      if (Contains(c)) visit(c);
    });
  }
  // The same for each candidate whose last point is the point.
  template <class F>
  void ForEachEndingAt(int point, F&& visit) const {
    ForEachIn(ending_, point, [&](int c) {
      if (Contains(c)) visit(c);
    });
  }
  // The same for each candidate a path arriving at the point can take: those
  // starting there, then the vertical ones ending there (taken reversed).
  template <class F>
  void ForEachContinuationAt(int point, F&& visit) const {
    ForEachStartingAt(point, visit);
    ForEachIn(ending_, point, [&](int c) {
      if (Contains(c) && IsVertical(c)) visit(c);
    });
  }
  // Whether any candidate continues from the point (see ForEachContinuationAt).
  bool AnyContinuationAt(int point) const;
  // Whether any candidate ends at the point.
  bool AnyEndingAt(int point) const;
  // Candidates with their first point at the left limit.
  std::vector<int> StartingAtLeft() const;
  // Non-vertical candidates starting within the tolerance of x.
  std::vector<int> RightwardStartingNear(double x) const;

 private:
  // The curves starting (or ending) at each point, in the order they were
  // connected: a list per point threaded through the curves, so that no
  // point has a list of its own to allocate.
  struct TCurveLists {
    std::vector<int> Head, Tail;      // per point; -1 for none
    std::vector<int> Next, Previous;  // per curve
  };
  template <class F>
  static void ForEachIn(const TCurveLists& lists, int point, F&& visit) {
    for (int c = lists.Head[static_cast<std::size_t>(point)]; c >= 0;) {
      const int next = lists.Next[static_cast<std::size_t>(c)];
      visit(c);
      c = next;
    }
  }
  static void Append(TCurveLists& lists, int point, int curve);
  static void Unlink(TCurveLists& lists, int point, int curve);
  void Connect(int curve);
  void Disconnect(int curve);
  void StampEnds(int curve);

  std::vector<char> is_;
  std::vector<char> vertical_;
  std::vector<double> slope_;
  int count_ = 0;
  unsigned clock_ = 0;
  std::vector<unsigned> changedAt_;  // per point
  TCurveLists starting_;
  TCurveLists ending_;
  std::vector<int> startingAtLeft_;
  void IndexByStartX() const;
  mutable std::vector<std::pair<double, int>> byStartX_;  // (first X, curve), sorted
  mutable bool byStartXMade_ = false;
};

// Every work curve becomes a candidate; then curves that cannot be part of a
// line from the left to the right limit are dropped until none is left.
void PruneCandidates(TCandidates& candidates);
