#include "geometry/geometry_curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "platform/errors.h"

namespace {

// The angle of a triangle at the corner between sides a and b, opposite side
// c, through the half-angle cosine rule; a negative square counts as 0.
double CornerAngle(double a, double b, double c) {
  double s = (a + b + c) / 2;
  double square = s * (s - c) / (a * b);
  double cosHalf = std::sqrt(std::max(square, 0.0));
  return 2 * std::acos(std::clamp(cosHalf, -1.0, 1.0));
}

double Dist2D(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

}  // namespace

TDGeometryCurve::TDGeometryCurve(const TDGeometryCurve* other) {
  if (other == nullptr) return;
  pointCount_ = other->pointCount_;
  points_ = other->points_;
  Selected = other->Selected;
}

TDGeometryPoint* TDGeometryCurve::PointAt(int index) const {
  if (index < 1 || index > pointCount_) return nullptr;
  return points_[static_cast<std::size_t>(index - 1)];
}

void TDGeometryCurve::SetPoint(int index, TDGeometryPoint* point) {
  Check(index >= 1 && index <= MaxPoints && PointAt(index) != nullptr && point != nullptr,
        "Invalid Point Index for Curve");
  points_[static_cast<std::size_t>(index - 1)] = point;
}

bool TDGeometryCurve::AddPoint(TDGeometryPoint* point) {
  if (point == nullptr || pointCount_ >= MaxPoints) return false;
  points_[static_cast<std::size_t>(pointCount_++)] = point;
  return true;
}

bool TDGeometryCurve::InsertPoint(int index, TDGeometryPoint* point) {
  if (point == nullptr || pointCount_ >= MaxPoints || index < 1) return false;
  if (index > pointCount_) return AddPoint(point);
  for (int i = pointCount_; i >= index; --i)
    points_[static_cast<std::size_t>(i)] = points_[static_cast<std::size_t>(i - 1)];
  points_[static_cast<std::size_t>(index - 1)] = point;
  ++pointCount_;
  return true;
}

void TDGeometryCurve::RemovePoint(const TDGeometryPoint* point) {
  for (int i = 1; i <= pointCount_; ++i)
    if (PointAt(i) == point) {
      DeletePoint(i);
      return;
    }
}

void TDGeometryCurve::DeletePoint(int index) {
  if (index < 1 || index > pointCount_) return;
  for (int i = index; i < pointCount_; ++i)
    points_[static_cast<std::size_t>(i - 1)] = points_[static_cast<std::size_t>(i)];
  points_[static_cast<std::size_t>(--pointCount_)] = nullptr;
}

void TDGeometryCurve::ClearPoints() {
  pointCount_ = 0;
  points_ = {};
}

void TDGeometryCurve::Reset() {
  ClearPoints();
  Selected = false;
}

bool TDGeometryCurve::IsEqual(const TDGeometryCurve* other) const {
  if (other == nullptr || other->pointCount_ != pointCount_) return false;
  if (pointCount_ == 0) return true;
  TDGeometryPoint* a1 = FirstPoint();
  TDGeometryPoint* a2 = LastPoint();
  TDGeometryPoint* b1 = other->FirstPoint();
  TDGeometryPoint* b2 = other->LastPoint();
  return (a1->IsEqual(b1) && a2->IsEqual(b2)) || (a1->IsEqual(b2) && a2->IsEqual(b1));
}

std::unique_ptr<TDGeometryPoint> TDGeometryCurve::MidPoint() const {
  if (pointCount_ == 0) return nullptr;
  double x = 0, y = 0, z = 0;
  for (int i = 1; i <= pointCount_; ++i) {
    x += PointAt(i)->X();
    y += PointAt(i)->Y();
    z += PointAt(i)->Z();
  }
  return std::make_unique<TDGeometryPoint>(x / pointCount_, y / pointCount_, z / pointCount_);
}

double TDGeometryCurve::DistanceToMidPoint(const TDGeometryPoint* point) const {
  std::unique_ptr<TDGeometryPoint> mid = MidPoint();
  if (!mid || point == nullptr) return 1e9;
  return point->Distance(mid.get());
}

double TDGeometryCurve::DistanceToCurve(const TDGeometryPoint* point) const {
  if (point == nullptr || pointCount_ == 0) return 1e9;
  TDGeometryPoint* a = FirstPoint();
  if (!IsComplete() || Length() < DegenerateLength) return point->Distance(a);
  TDGeometryPoint* b = LastPoint();
  double d1 = point->Distance(a);
  double d2 = point->Distance(b);
  if (d1 < DegenerateLength || d2 < DegenerateLength) return 0;
  double ab = Length();
  double angleA = CornerAngle(d1, ab, d2);
  double angleB = CornerAngle(d2, ab, d1);
  if (angleA > std::numbers::pi / 2 || angleB > std::numbers::pi / 2) return std::min(d1, d2);
  double f = d1 / (d1 + d2);
  double qx = a->X() + f * (b->X() - a->X());
  double qy = a->Y() + f * (b->Y() - a->Y());
  return Dist2D(point->X(), point->Y(), qx, qy);
}

double TDGeometryCurve::Length() const {
  if (!IsComplete()) return 0;
  return points_[0]->Distance(points_[1]);
}

bool TDGeometryCurve::CheckCurve(std::vector<std::string>* report, int number) const {
  if (!IsComplete()) return false;
  auto fail = [&](const std::string& message) {
    if (report != nullptr) {
      report->push_back("Error in Line " + std::to_string(number));
      report->push_back(message);
      report->push_back("");
    }
    return false;
  };
  if (points_[0]->IsEqual(points_[1]))
    return fail("Point 1 and Point 2 coincide which is not allowed.");
  if (points_[1]->X() < points_[0]->X() - GeometryTolerance)
    return fail("Points are not ascending in X-direction.");
  return true;
}

void TDGeometryCurve::Reverse() {
  std::swap(points_[0], points_[1]);
}

void TDGeometryCurve::OrientLeftToRight() {
  if (IsComplete() && points_[1]->X() < points_[0]->X()) Reverse();
}

TDGeometryPoint* TDGeometryCurve::FirstPoint() const {
  return PointAt(1);
}
TDGeometryPoint* TDGeometryCurve::LastPoint() const {
  return PointAt(pointCount_);
}

TDGeometryPoint* TDGeometryCurve::HigherPoint() const {
  if (!IsComplete()) return FirstPoint();
  return points_[0]->Y() > points_[1]->Y() ? points_[0] : points_[1];
}

TDGeometryPoint* TDGeometryCurve::LowerPoint() const {
  if (!IsComplete()) return FirstPoint();
  return points_[0]->Y() < points_[1]->Y() ? points_[0] : points_[1];
}

double TDGeometryCurve::YAtX(double x) const {
  if (!IsComplete()) return -GeometryLimit;
  const TDGeometryPoint* p1 = points_[0];
  const TDGeometryPoint* p2 = points_[1];
  if (p2->X() >= p1->X()) {
    if (x < p1->X() - GeometryTolerance || x > p2->X() + GeometryTolerance) return -GeometryLimit;
  } else if (x < p2->X() + GeometryTolerance || x > p1->X() - GeometryTolerance) {
    return -GeometryLimit;
  }
  return Interpolate(x, p1->X(), p1->Y(), p2->X(), p2->Y());
}

bool TDGeometryCurve::IsLeftToRight() const {
  return IsComplete() && points_[1]->X() >= points_[0]->X();
}

std::unique_ptr<TDGeometryPoint> TDGeometryCurve::Intersect(const TDGeometryCurve* other) const {
  if (other == nullptr || !IsComplete() || !other->IsComplete() || IsEqual(other)) return nullptr;
  double x1 = points_[0]->X(), y1 = points_[0]->Y();
  double x2 = points_[1]->X(), y2 = points_[1]->Y();
  double xq1 = other->points_[0]->X(), yq1 = other->points_[0]->Y();
  double xq2 = other->points_[1]->X(), yq2 = other->points_[1]->Y();
  double det = (x2 - x1) * (yq2 - yq1) - (y2 - y1) * (xq2 - xq1);
  if (std::fabs(det) <= ParallelTolerance) return nullptr;
  double t = ((xq2 - xq1) * (y1 - yq1) - (yq2 - yq1) * (x1 - xq1)) / det;
  double u = ((x2 - x1) * (y1 - yq1) - (y2 - y1) * (x1 - xq1)) / det;
  auto inRange = [](double v) { return v >= -GeometryTolerance && v <= 1 + GeometryTolerance; };
  if (!inRange(t) || !inRange(u)) return nullptr;
  auto point = std::make_unique<TDGeometryPoint>(x1 + t * (x2 - x1), y1 + t * (y2 - y1), 0);
  bool onThisEnd = point->IsEqual(points_[0]) || point->IsEqual(points_[1]);
  bool onOtherEnd = point->IsEqual(other->points_[0]) || point->IsEqual(other->points_[1]);
  if (onThisEnd && onOtherEnd) return nullptr;
  return point;
}

int TDGeometryCurve::IntersectionCount(const TDGeometryCurve* other) const {
  return Intersect(other) ? 1 : 0;
}

int TDGeometryCurve::IntersectionCount(const std::vector<TDGeometryCurve*>& curves) const {
  int count = 0;
  for (const TDGeometryCurve* curve : curves) count += IntersectionCount(curve);
  return count;
}

bool TDGeometryCurve::ContainsPoint(const TDGeometryPoint* point) const {
  if (point == nullptr || !IsComplete()) return false;
  const TDGeometryPoint* p1 = points_[0];
  const TDGeometryPoint* p2 = points_[1];
  if (IsVertical()) {
    double low = std::min(p1->Y(), p2->Y());
    double high = std::max(p1->Y(), p2->Y());
    return std::fabs(point->X() - p1->X()) < GeometryTolerance && point->Y() > low &&
           point->Y() < high;
  }
  double s = Slope();
  return std::fabs((p1->Y() - s * p1->X()) - (point->Y() - s * point->X())) < GeometryTolerance &&
         p1->X() < point->X() && point->X() < p2->X();
}

bool TDGeometryCurve::Overlaps(const TDGeometryCurve* other) const {
  if (other == nullptr || !IsComplete() || !other->IsComplete()) return false;
  double s1 = Slope();
  double s2 = other->Slope();
  if (s1 != s2 && s1 != -s2) return false;
  if (ContainsPoint(other->points_[0]) || ContainsPoint(other->points_[1]) ||
      other->ContainsPoint(points_[0]) || other->ContainsPoint(points_[1]))
    return true;
  if (IsVertical() && other->IsVertical()) {
    // Sharing an end point, they overlap when their other ends lie on the same side.
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j)
        if (points_[static_cast<std::size_t>(i)]->IsEqual(
                other->points_[static_cast<std::size_t>(j)])) {
          double shared = points_[static_cast<std::size_t>(i)]->Y();
          double mine = points_[static_cast<std::size_t>(1 - i)]->Y() - shared;
          double theirs = other->points_[static_cast<std::size_t>(1 - j)]->Y() - shared;
          return (mine > 0) == (theirs > 0);
        }
    return false;
  }
  return s1 == s2 &&
         (points_[0]->IsEqual(other->points_[0]) || points_[1]->IsEqual(other->points_[1]));
}

void TDGeometryCurve::Move(double dx, double dy) {
  for (int i = 1; i <= pointCount_; ++i) {
    TDGeometryPoint* p = PointAt(i);
    if (p == nullptr) continue;
    p->SetX(p->X() + dx);
    p->SetY(p->Y() + dy);
  }
}

bool TDGeometryCurve::IsVertical() const {
  Check(IsComplete() && points_[0] != nullptr && points_[1] != nullptr, "Assertion failure");
  return std::fabs(points_[0]->X() - points_[1]->X()) < GeometryTolerance;
}

double TDGeometryCurve::Slope() const {
  if (IsVertical()) return points_[1]->Y() <= points_[0]->Y() ? -1.7E308 : 1.7E308;
  return (points_[1]->Y() - points_[0]->Y()) / (points_[1]->X() - points_[0]->X());
}
