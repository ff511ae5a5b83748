#pragma once

#include <cstdint>
#include <vector>

struct TDPolyLinePoint {
  double X = 0;
  double Y = 0;
};

// An ordered list of X,Y pairs for lookups; positions are 0-based. A sorted
// polyline keeps its order on every Add.
class TDPolyLine {
 public:
  enum TSortMode : std::uint8_t {
    Unsorted = 0,
    XDescending = 1,
    XAscending = 2,
    YDescending = 3,
    YAscending = 4
  };

  void Clear() { points_.clear(); }
  int Count() const { return static_cast<int>(points_.size()); }
  TDPolyLinePoint Get(int index) const;
  std::uint8_t SortMode() const { return sortMode_; }
  // Changing the mode re-sorts the points.
  void SetSortMode(std::uint8_t mode);
  // Inserts in sort order; an unsorted polyline appends.
  void Add(TDPolyLinePoint point);

 private:
  bool InOrder(const TDPolyLinePoint& a, const TDPolyLinePoint& b) const;

  std::vector<TDPolyLinePoint> points_;
  std::uint8_t sortMode_ = Unsorted;
};
