#pragma once

#include <string>
#include <vector>

#include "regeneration/candidates.h"

// The boundary being traced, with a quick test whether a curve is in it.
class TWorkingBoundary {
 public:
  explicit TWorkingBoundary(int curveCount) : in_(static_cast<std::size_t>(curveCount), 0) {}

  const std::vector<int>& Curves() const { return curves_; }
  bool Empty() const { return curves_.empty(); }
  int Size() const { return static_cast<int>(curves_.size()); }
  int At(int index) const { return curves_[static_cast<std::size_t>(index)]; }
  int Last() const { return curves_.back(); }
  bool Holds(int curve) const { return in_[static_cast<std::size_t>(curve)] != 0; }
  void Append(int curve);
  // Keeps the first `count` curves.
  void CutBack(int count);
  void Clear() { CutBack(0); }

 private:
  std::vector<int> curves_;
  std::vector<char> in_;
};

// Traces the boundaries of the candidates from the bottom up, each from the
// left to the right limit, and adds them on top of the model's boundaries;
// each new layer is named layerName. The bottom-layer variant keeps the
// lowest level stretches for the bottom. ERegeneration when the rules go
// round in a circle or the boundaries outgrow what a geometry holds.
void TraceBoundaries(TCandidates& candidates, const std::string& layerName,
                     bool bottomLayerVariant);

// The next curve of a trace: with an empty working boundary the lowest
// candidate at the left limit, otherwise the lowest way on from the working
// boundary's end (a vertical curve ending there is reversed). -1 when none.
int FindNextCurve(TCandidates& candidates, const TWorkingBoundary& boundary);
