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
  TDGeometryPoint* PointAt(int index) const;
  // Replaces an existing point; "Invalid Point Index for Curve" otherwise.
  void SetPoint(int index, TDGeometryPoint* point);

  bool AddPoint(TDGeometryPoint* point);
  bool InsertPoint(int index, TDGeometryPoint* point);
  void RemovePoint(const TDGeometryPoint* point);
  void DeletePoint(int index);
  void ClearPoints();
  void Reset();

  // Same count and end points pairwise equal, in the same or reversed order.
  bool IsEqual(const TDGeometryCurve* other) const;
  // A new point halfway, none without points.
  std::unique_ptr<TDGeometryPoint> MidPoint() const;
  double DistanceToMidPoint(const TDGeometryPoint* point) const;
  double DistanceToCurve(const TDGeometryPoint* point) const;
  double Length() const;
  // Two distinct points ascending in X; messages go to report when given.
  bool CheckCurve(std::vector<std::string>* report, int number) const;

  void Reverse();
  void OrientLeftToRight();
  TDGeometryPoint* FirstPoint() const;
  TDGeometryPoint* LastPoint() const;
  TDGeometryPoint* HigherPoint() const;
  TDGeometryPoint* LowerPoint() const;
  // Y at x for a curve running left to right; -GeometryLimit outside it.
  double YAtX(double x) const;
  bool IsLeftToRight() const;
  // The crossing point (owned by the caller), none when the curves do not
  // cross; curves that only share an end point do not cross.
  std::unique_ptr<TDGeometryPoint> Intersect(const TDGeometryCurve* other) const;
  int IntersectionCount(const TDGeometryCurve* other) const;
  int IntersectionCount(const std::vector<TDGeometryCurve*>& curves) const;
  // The point lies strictly inside the segment (end points excluded).
  bool ContainsPoint(const TDGeometryPoint* point) const;
  bool Overlaps(const TDGeometryCurve* other) const;
  // Moves both end points (shared points move for every curve using them).
  void Move(double dx, double dy);
  void MoveBack(double dx, double dy) { Move(-dx, -dy); }

  bool IsVertical() const;
  double Slope() const;

  bool Selected = false;

 private:
  bool IsComplete() const { return pointCount_ == 2; }

  int pointCount_ = 0;
  std::array<TDGeometryPoint*, MaxPoints> points_{};
};
