/*
 * Implements the two-point segment: copying its point references, filling and replacing points
 * within MaxPoints, comparing end points, reversing and finding where two segments cross. The
 * points stay shared; each operation reads or swaps the pointers in points_, and pointCount_ tells
 * how many slots are in use.
 */
#include "geometry/geometry_curve.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "platform/errors.h"

TDGeometryCurve::TDGeometryCurve(const TDGeometryCurve* other) {
  if (other == nullptr) return;
  pointCount_ = other->pointCount_;
  points_ = other->points_;
  Selected = other->Selected;
}

// Only replaces a point already present; an index past PointCount throws instead of adding.
void TDGeometryCurve::SetPoint(int index, TDGeometryPoint* point) {
  if (index < 1 || index > MaxPoints || PointAt(index) == nullptr || point == nullptr)
    throw EAssertionFailed("Invalid Point Index for Curve");
  points_[static_cast<std::size_t>(index - 1)] = point;
}

// Fills the next free slot; a third point or a null point gives false.
bool TDGeometryCurve::AddPoint(TDGeometryPoint* point) {
  if (point == nullptr || pointCount_ >= MaxPoints) return false;
  points_[static_cast<std::size_t>(pointCount_++)] = point;
  return true;
}

// Two empty curves are equal; otherwise the end points are compared by coordinates in both
// pairings, so A-B equals B-A.
bool TDGeometryCurve::IsEqual(const TDGeometryCurve* other) const {
  if (other == nullptr || other->pointCount_ != pointCount_) return false;
  if (pointCount_ == 0) return true;
  TDGeometryPoint* a1 = FirstPoint();
  TDGeometryPoint* a2 = LastPoint();
  TDGeometryPoint* b1 = other->FirstPoint();
  TDGeometryPoint* b2 = other->LastPoint();
  return (a1->IsEqual(b1) && a2->IsEqual(b2)) || (a1->IsEqual(b2) && a2->IsEqual(b1));
}

bool TDGeometryCurve::Fails(std::vector<std::string>* report, int number, const char* message) {
  if (report != nullptr) {
    report->push_back("Error in Line " + std::to_string(number));
    report->push_back(message);
    report->push_back("");
  }
  return false;
}

// Swaps the two slots whatever the count, so on a complete curve FirstPoint and LastPoint trade
// places.
void TDGeometryCurve::Reverse() {
  std::swap(points_[0], points_[1]);
}

bool TDGeometryCurve::IsLeftToRight() const {
  return IsComplete() && points_[1]->X() >= points_[0]->X();
}

// Solves both segments in parametric form: t runs along this curve and u along other, each 0 to 1
// within its segment, with GeometryTolerance slack. E.g. (0,0)-(2,2) against (0,2)-(2,0): det is
// -8, t and u are 0.5, giving (1,1) with Z 0. A point on an end of only one curve, as at a
// T-junction, is still returned.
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
