#include "geometry/poly_line.h"

#include <algorithm>

#include "platform/errors.h"

namespace {

double Coordinate(const TDPolyLinePoint& p, bool onX) {
  return onX ? p.X : p.Y;
}

}  // namespace

TDPolyLinePoint TDPolyLine::Get(int index) const {
  if (index < 0 || index >= Count())
    throw EAssertionFailed("Polyline index out of range: " + std::to_string(index));
  return points_[static_cast<std::size_t>(index)];
}

// Whether a may stand before b in the current sort mode.
bool TDPolyLine::InOrder(const TDPolyLinePoint& a, const TDPolyLinePoint& b) const {
  switch (sortMode_) {
    case XDescending:
      return a.X >= b.X;
    case XAscending:
      return a.X <= b.X;
    case YDescending:
      return a.Y >= b.Y;
    case YAscending:
      return a.Y <= b.Y;
    default:
      return true;
  }
}

void TDPolyLine::SetSortMode(std::uint8_t mode) {
  if (mode == sortMode_) return;
  sortMode_ = mode;
  if (mode == Unsorted) return;
  // Exchange sort: keeps points with equal keys in their order.
  for (std::size_t i = 0; i < points_.size(); ++i)
    for (std::size_t j = points_.size() - 1; j > i; --j)
      if (!InOrder(points_[j - 1], points_[j])) std::swap(points_[j - 1], points_[j]);
}

void TDPolyLine::Add(TDPolyLinePoint point) {
  if (sortMode_ == Unsorted || sortMode_ > YAscending) {
    points_.push_back(point);
    return;
  }
  const bool onX = sortMode_ == XDescending || sortMode_ == XAscending;
  const bool descending = sortMode_ == XDescending || sortMode_ == YDescending;
  const double key = Coordinate(point, onX);
  // Walk back from the last point while the new point belongs before it.
  std::size_t pos = points_.size();
  while (pos > 0) {
    double other = Coordinate(points_[pos - 1], onX);
    if (descending ? key > other : key < other)
      --pos;
    else
      break;
  }
  // Inserted after the point that stopped the walk, or before it when equal.
  if (pos > 0 && Coordinate(points_[pos - 1], onX) == key) --pos;
  points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(pos), point);
}
