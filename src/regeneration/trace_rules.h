#pragma once

#include <string>
#include <vector>

#include "regeneration/boundary_tracing.h"

// What happens to the candidates after a trace, and where the next trace
// starts: each rule removes curves from the candidates and leaves in the
// working boundary the curves the next trace starts with (none: from the left
// limit).

// How many ways branch at the end of a boundary's curves and merge at their
// starts. A count looks at the candidates at one point (and follows vertical
// ways on further): it is kept per curve while that point is unchanged (see
// TCandidates::UnchangedSince), as the rules walk the same long boundaries
// again and again.
class TJunctions {
 public:
  explicit TJunctions(const TCandidates& candidates);

  // Candidates that carry on from the end of curve `index` of the boundary (0
  // for its last curve); a vertical one counts only when it leads, through
  // vertical curves, to a curve running to the right.
  int EndBranching(const TWorkingBoundary& boundary, int index);
  // 0 for the first curve; 1 when the curve before branches; otherwise the
  // other candidates ending at the curve's start (vertical ones in either
  // direction).
  int StartMerging(const TWorkingBoundary& boundary, int index);
  // Walks back from curve `from`, marking curves that neither merge nor
  // branch, up to the first one that does; when that one only merges, nothing
  // stays marked. The marked positions, from `from` downwards.
  std::vector<int> MarkingWalk(const TWorkingBoundary& boundary, int from);

 private:
  struct TKnownCount {
    int Value = -1;  // -1: not known
    unsigned At = 0;
  };
  int Branching(int curve);
  int Merging(int curve);
  int MergingGiven(const TWorkingBoundary& boundary, int index, int branchingBefore);

  const TCandidates& candidates_;
  std::vector<TKnownCount> branching_;  // per curve
  std::vector<TKnownCount> merging_;
};

// After a boundary was added (plain variant), or after a dead end. Returns
// whether it removed a curve.
bool ApplyRemovalRule(TCandidates& candidates, TJunctions& junctions, TWorkingBoundary& boundary);
// After a trace that repeated the topmost boundary. Returns whether it removed
// a curve.
bool ApplyDuplicateRule(TCandidates& candidates, TJunctions& junctions,
                        TWorkingBoundary& boundary);
// After a boundary was added (bottom-layer variant).
void ApplyBottomLayerRule(TCandidates& candidates, TWorkingBoundary& boundary);
