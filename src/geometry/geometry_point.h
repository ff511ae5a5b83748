#pragma once

#include <cmath>
#include <cstdint>

#include "core/tolerances.h"

// A coordinate of a 2D geometry. Points are shared by reference between
// curves; the owning geometry holds and frees them. Every coordinate setter
// rounds to a multiple of 0.001, so stored coordinates carry at most three
// decimals.
class TDGeometryPoint {
 public:
  // What a point belongs to (LineKind).
  static constexpr std::uint8_t FreePoint = 0;
  static constexpr std::uint8_t BoundaryPoint = 1;
  static constexpr std::uint8_t PLLinePoint = 2;

  TDGeometryPoint() = default;
  TDGeometryPoint(double x, double y, double z);
  // A copy of other, or a reset point when other is none.
  explicit TDGeometryPoint(const TDGeometryPoint* other);
  TDGeometryPoint(const TDGeometryPoint&) = delete;
  TDGeometryPoint& operator=(const TDGeometryPoint&) = delete;

  // Resets, then copies X, Y, Z and LineKind from other when given.
  void Assign(const TDGeometryPoint* other);

  double X() const { return x_; }
  double Y() const { return y_; }
  double Z() const { return z_; }
  void SetX(double value);
  void SetY(double value);
  void SetZ(double value);

  // Distance below GeometryTolerance; false when other is none.
  bool IsNear(const TDGeometryPoint* other) const {
    if (other == this) return true;
    if (other == nullptr) return false;
    // The distance is at least the difference along any axis (a rounded
    // square root of a rounded square gives the number back), so a point
    // that far off along one of them needs no square root.
    if (std::fabs(x_ - other->x_) >= SamePointDistance ||
        std::fabs(y_ - other->y_) >= SamePointDistance ||
        std::fabs(z_ - other->z_) >= SamePointDistance)
      return false;
    return Distance(other) < SamePointDistance;
  }
  // IsNear, and a PL-line point only equals another PL-line point.
  bool IsEqual(const TDGeometryPoint* other) const {
    if (!IsNear(other)) return false;
    if (LineKind == PLLinePoint || other->LineKind == PLLinePoint)
      return LineKind == other->LineKind;
    return true;
  }
  // Three-dimensional distance; other must be given.
  double Distance(const TDGeometryPoint* other) const {
    if (other == nullptr) ThrowMissingPoint();
    double dx = x_ - other->x_;
    double dy = y_ - other->y_;
    double dz = z_ - other->z_;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  }

  std::uint8_t LineKind = FreePoint;

 private:
  [[noreturn]] static void ThrowMissingPoint();

  double x_ = 0;
  double y_ = 0;
  double z_ = 0;
};
