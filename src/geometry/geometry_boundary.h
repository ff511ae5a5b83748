#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_curve.h"
#include "geometry/geometry_point.h"

class TDPolyLine;

// A chain of curves from the left to the right limit of a geometry: a layer
// boundary, or a PL line. Curves are shared, never owned. Curve positions are
// 1-based.
// On a boundary of a geometry the layer properties describe the layer whose
// top the boundary is.
class TDGeometryBoundary {
 public:
  static constexpr int MaxCurves = 1000;

  TDGeometryBoundary();
  // Copies the curve references (sharing the curves) and the layer properties.
  explicit TDGeometryBoundary(const TDGeometryBoundary* other);
  TDGeometryBoundary(const TDGeometryBoundary&) = delete;
  TDGeometryBoundary& operator=(const TDGeometryBoundary&) = delete;

  int CurveCount() const { return static_cast<int>(curves_.size()); }
  // The curve at the 1-based index, none outside 1..CurveCount.
  TDGeometryCurve* CurveAt(int index) const {
    if (index < 1 || index > CurveCount()) return nullptr;
    return curves_[static_cast<std::size_t>(index - 1)];
  }
  // Replaces an existing curve; "Invalid Curve Index for Boundary" otherwise.
  void SetCurve(int index, TDGeometryCurve* curve);
  const std::vector<TDGeometryCurve*>& Curves() const { return curves_; }

  bool AddCurve(TDGeometryCurve* curve) {
    if (curve == nullptr || CurveCount() >= MaxCurves) return false;
    curves_.push_back(curve);
    return true;
  }
  bool InsertCurve(int index, TDGeometryCurve* curve);
  void ClearCurves() { curves_.clear(); }
  void ReserveCurves(std::size_t count) { curves_.reserve(count); }

  std::unique_ptr<TDGeometryPoint> Centroid() const;
  TDGeometryCurve* FirstCurve() const;
  TDGeometryCurve* LastCurve() const;
  TDGeometryPoint* FirstPoint() const;
  TDGeometryPoint* LastPoint() const;
  TDGeometryPoint* HighestPoint() const;
  // Highest (TopAt) or lowest (BottomAt) level of the line at x; -GeometryLimit
  // outside the line.
  double TopAt(double x) const;
  double BottomAt(double x) const;
  bool IsChained();
  bool IsContinuous(std::vector<std::string>* report = nullptr) const;
  bool Repair();
  void Reverse();
  // The line's own check against the limits and the PL-line count; n is the
  // boundary number (negative for a PL line, which is then number m).
  bool Check(std::vector<std::string>* report, int n, int plLineCount, int m, double right,
             double left) const;
  int CurveRef(const TDGeometryCurve* curve, int value) const;
  int PointRef(const TDGeometryPoint* point, int value) const;
  double LeftX() const;
  double RightX() const;
  bool PointNotOnLine(const TDGeometryPoint* point) const;

  bool UseProbabilisticDefaults;
  double StandardDeviation;
  std::uint8_t Distribution;
  bool Selected = false;
  std::int32_t PLLineAtTop = 0;
  std::int32_t PLLineAtBottom = 0;

 private:
  // The points of the line in order: the first point of the first curve and
  // the second point of every curve.
  std::vector<TDGeometryPoint*> LinePoints() const;
  double LevelAt(double x, bool top) const;
  bool ReorderByConnectivity();

  std::vector<TDGeometryCurve*> curves_;
};

// The line's points into the polyline, sorted ascending in X.
void ToPolyLine(const TDGeometryBoundary& boundary, TDPolyLine& polyLine);
