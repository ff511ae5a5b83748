#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "regeneration/regeneration_model.h"

// Where straight segments meet, and which pairs of curves are worth asking.

struct TSegment {
  double X1, Y1, X2, Y2;
};

struct TCrossing {
  double X, Y;
  double T;  // position along the first segment, 0 at its start and 1 at its end
  double U;  // the same along the second segment
};

// The point where two non-parallel segments meet, the ends included: none
// when they are parallel or meet outside either segment.
std::optional<TCrossing> SegmentCrossing(const TSegment& a, const TSegment& b);

// Whether each segment's end points lie on the other's line (within the
// geometry tolerance): the two run along one straight line.
bool Collinear(const TSegment& a, const TSegment& b);

// Position of (x, y) projected on the segment, 0 at its start and 1 at its end.
double PositionAlong(const TSegment& s, double x, double y);

TSegment SegmentOf(const TRegenerationModel& model, int curve);

// Pairs (i < j) of work curves whose bounding boxes overlap (within the
// tolerance), in order of i and then j; given changed (a flag per curve),
// only the pairs with a changed curve. Found by sweeping the curves in order
// of their left X, so that curves far apart along X are never compared.
std::vector<std::pair<int, int>> NearbyCurvePairs(const TRegenerationModel& model,
                                                  const std::vector<char>& changed = {});
