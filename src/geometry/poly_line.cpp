#include "geometry/poly_line.h"

#include <algorithm>

#include "geometry/geometry_base.h"
#include "platform/errors.h"

namespace {

double Coordinate(const TDPolyLinePoint& p, bool onX) {
  return onX ? p.X : p.Y;
}

}  // namespace

void TDPolyLine::SetCount(int count) {
  points_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

TDPolyLinePoint TDPolyLine::Get(int index) const {
  Check(index >= 0 && index < Count(), "Polyline index out of range: " + std::to_string(index));
  return points_[static_cast<std::size_t>(index)];
}

void TDPolyLine::Put(int index, TDPolyLinePoint point) {
  Check(index >= 0 && index < Count(), "Polyline index out of range: " + std::to_string(index));
  points_[static_cast<std::size_t>(index)] = point;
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

void TDPolyLine::Assign(const TDPolyLine& other) {
  points_ = other.points_;
  sortMode_ = other.sortMode_;
}

double TDPolyLine::Extreme(bool onX, bool maximum) const {
  if (Count() < 2) return 0;
  bool sortedHere = onX ? (sortMode_ == XAscending || sortMode_ == XDescending)
                        : (sortMode_ == YAscending || sortMode_ == YDescending);
  if (sortedHere) {
    bool ascending = sortMode_ == XAscending || sortMode_ == YAscending;
    const TDPolyLinePoint& p = (ascending == maximum) ? points_.back() : points_.front();
    return Coordinate(p, onX);
  }
  double best = Coordinate(points_.front(), onX);
  for (const TDPolyLinePoint& p : points_)
    best = maximum ? std::max(best, Coordinate(p, onX)) : std::min(best, Coordinate(p, onX));
  return best;
}

double TDPolyLine::MinX() const {
  return Extreme(true, false);
}
double TDPolyLine::MaxX() const {
  return Extreme(true, true);
}
double TDPolyLine::MinY() const {
  return Extreme(false, false);
}
double TDPolyLine::MaxY() const {
  return Extreme(false, true);
}

double TDPolyLine::YAtXOnPolyLine(double x) const {
  Check(sortMode_ == XDescending || sortMode_ == XAscending, "Points must be sorted for X");
  if (Count() < 2 || x < MinX() || x > MaxX()) return 0;
  const bool ascending = sortMode_ == XAscending;
  for (std::size_t i = 1; i < points_.size(); ++i)
    if (ascending ? points_[i].X >= x : points_[i].X <= x)
      return Interpolate(x, points_[i - 1].X, points_[i - 1].Y, points_[i].X, points_[i].Y);
  return points_.back().Y;
}

double TDPolyLine::XAtYOnPolyLine(double y) const {
  Check(sortMode_ == YDescending || sortMode_ == YAscending, "Points must be sorted for Y");
  if (Count() < 2 || y < MinY() || y > MaxY()) return 0;
  const bool ascending = sortMode_ == YAscending;
  for (std::size_t i = 1; i < points_.size(); ++i)
    if (ascending ? points_[i].Y >= y : points_[i].Y <= y)
      return Interpolate(y, points_[i - 1].Y, points_[i - 1].X, points_[i].Y, points_[i].X);
  return points_.back().X;
}
