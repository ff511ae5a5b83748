#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_point.h"

// A straight segment between two points of a geometry. The points are shared,
// never owned; positions are 1-based. A curve with fewer than two points is
// incomplete: the measuring operations then give neutral values instead of
// touching a missing point.
class TDGeometryCurve {
 public:
  static constexpr int MaxPoints = 2;

  TDGeometryCurve() = default;
  // Same point references, count and selection as other.
  explicit TDGeometryCurve(const TDGeometryCurve* other);
  TDGeometryCurve(const TDGeometryCurve&) = delete;
  TDGeometryCurve& operator=(const TDGeometryCurve&) = delete;

  int PointCount() const { return pointCount_; }
  // The point at the 1-based index, none outside 1..PointCount.
  TDGeometryPoint* PointAt(int index) const {
    if (index < 1 || index > pointCount_) return nullptr;
    return points_[static_cast<std::size_t>(index - 1)];
  }
  // Replaces an existing point; "Invalid Point Index for Curve" otherwise.
  void SetPoint(int index, TDGeometryPoint* point);

  bool AddPoint(TDGeometryPoint* point);

  // Same count and end points pairwise equal, in the same or reversed order.
  bool IsEqual(const TDGeometryCurve* other) const;
  // Two distinct points ascending in X; messages go to report when given.
  // Inline: every curve of every line is checked before a geometry is written.
  bool CheckCurve(std::vector<std::string>* report, int number) const {
    if (!IsComplete()) return false;
    if (points_[0]->IsEqual(points_[1]))
      return Fails(report, number, "Point 1 and Point 2 coincide which is not allowed.");
    if (points_[1]->X() < points_[0]->X() - GeometryTolerance)
      return Fails(report, number, "Points are not ascending in X-direction.");
    return true;
  }

  void Reverse();
  TDGeometryPoint* FirstPoint() const { return PointAt(1); }
  TDGeometryPoint* LastPoint() const { return PointAt(pointCount_); }
  bool IsLeftToRight() const;
  // The crossing point (owned by the caller), none when the curves do not
  // cross; curves that only share an end point do not cross.
  std::unique_ptr<TDGeometryPoint> Intersect(const TDGeometryCurve* other) const;

  bool Selected = false;

 private:
  bool IsComplete() const { return pointCount_ == 2; }
  // The failure of CheckCurve: its message reported; false.
  [[gnu::cold]] static bool Fails(std::vector<std::string>* report, int number,
                                  const char* message);

  int pointCount_ = 0;
  std::array<TDGeometryPoint*, MaxPoints> points_{};
};
