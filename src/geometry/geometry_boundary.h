#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometry_curve.h"
#include "geometry/geometry_point.h"

class TDPolyLine;

// A chain of curves from the left to the right limit of a geometry: a layer
// boundary, or a PL line. Curves are shared, never owned (except the private
// copies freed with FreeCurvesAndPoints). Curve positions are 1-based.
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
  TDGeometryCurve* CurveAt(int index) const;
  // Replaces an existing curve; "Invalid Curve Index for Boundary" otherwise.
  void SetCurve(int index, TDGeometryCurve* curve);
  const std::vector<TDGeometryCurve*>& Curves() const { return curves_; }

  bool AddCurve(TDGeometryCurve* curve);
  bool InsertCurve(int index, TDGeometryCurve* curve);
  void RemoveCurve(const TDGeometryCurve* curve);
  void DeleteCurve(int index);
  void ClearCurves() { curves_.clear(); }

  bool IsEqual(const TDGeometryBoundary* other) const;
  bool ContainsCurve(const TDGeometryCurve* curve) const;
  bool IsSameLine(const TDGeometryBoundary* other) const;
  bool LiesOnOrAbove(const TDGeometryBoundary* other) const;
  bool LiesOnOrBelow(const TDGeometryBoundary* other, double tolerance) const;
  bool LiesOnSameLine(const TDGeometryBoundary* other) const;
  // 1-based index of the first curve starting (first) or ending at the point; 0 when none.
  int CurveIndexOfPoint(const TDGeometryPoint* point, bool first) const;
  std::unique_ptr<TDGeometryPoint> Centroid() const;
  double TotalLength() const;
  TDGeometryCurve* FirstCurve() const;
  TDGeometryCurve* LastCurve() const;
  TDGeometryPoint* FirstPoint() const;
  TDGeometryPoint* LastPoint() const;
  TDGeometryPoint* NextPoint(const TDGeometryPoint* point) const;
  TDGeometryPoint* PreviousPoint(const TDGeometryPoint* point) const;
  TDGeometryPoint* HighestPoint() const;
  TDGeometryPoint* LowestPoint() const;
  int LastCurveWithFiniteX() const;
  int CurveStartingAt(int index) const;
  // Highest (TopAt) or lowest (BottomAt) level of the line at x; -GeometryLimit
  // outside the line.
  double TopAt(double x) const;
  double BottomAt(double x) const;
  bool HasVerticalCurveAt(double x) const;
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
  // Moves the line keeping its end points on the left and right limits.
  void Move(double dx, double dy);
  void MoveBack(double dx, double dy) { Move(-dx, -dy); }
  double XAtLevel(bool first, double y) const;

  int PointCountOnLine() const;
  double LeftX() const;
  double RightX() const;
  // Private copies: a line built from curves and points of its own keeps them
  // here, and FreeCurvesAndPoints frees them together with the references.
  TDGeometryPoint* OwnPoint(std::unique_ptr<TDGeometryPoint> point);
  TDGeometryCurve* OwnCurve(std::unique_ptr<TDGeometryCurve> curve);
  void FreeCurvesAndPoints();
  bool CurveLiesAbove(TDGeometryCurve* curve) const;
  bool PointNotOnLine(const TDGeometryPoint* point) const;

  bool UseProbabilisticDefaults;
  double StandardDeviation;
  std::uint8_t Distribution;
  bool Selected = false;
  std::int32_t PLLineAtTop = 0;
  std::int32_t PLLineAtBottom = 0;
  bool Marked = false;

 private:
  // The points of the line in order: the first point of the first curve and
  // the second point of every curve.
  std::vector<TDGeometryPoint*> LinePoints() const;
  std::vector<TDGeometryPoint*> IntermediatePoints() const;
  double LevelAt(double x, bool top) const;
  bool ReorderByConnectivity();

  std::vector<TDGeometryCurve*> curves_;
  std::vector<std::unique_ptr<TDGeometryPoint>> ownedPoints_;
  std::vector<std::unique_ptr<TDGeometryCurve>> ownedCurves_;
};

// The highest Y of the line's points; -1e9 for an empty line.
double BoundaryTopLevel(const TDGeometryBoundary& boundary);
// The line's points into the polyline, sorted ascending in X.
void ToPolyLine(const TDGeometryBoundary& boundary, TDPolyLine& polyLine);
// The X of the line's points, following the chain from its first point.
std::vector<double> XCoordinates(const TDGeometryBoundary& boundary);
