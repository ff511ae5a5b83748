#pragma once

#include <functional>
#include <vector>

#include "geometry/geometry_curve.h"

class TDGeometryBoundary;

// What one complete curve adds to a line's level at x: the level on the curve
// strictly inside its span, or its end's level at its end; false when it adds
// nothing there. TDGeometryBoundary's TopAt and BottomAt take the highest or
// lowest of these.
bool CurveLevelAt(const TDGeometryCurve& curve, double x, double& level);

// The top level of a line at any x, as TDGeometryBoundary::TopAt gives it,
// found through the curves sorted by their span instead of a scan of all of
// them: a line of n curves is indexed in n log n, and each level then costs
// log n plus the few curves whose span holds x.
class TLineTopIndex {
 public:
  explicit TLineTopIndex(const TDGeometryBoundary& line);
  double TopAt(double x) const;

 private:
  struct TSpan {
    double Low;
    double High;
    int Order;  // the curve's place on the line
    const TDGeometryCurve* Curve;
  };
  const TDGeometryBoundary& line_;
  std::vector<TSpan> spans_;       // by Low
  std::vector<double> highUpTo_;   // the highest High of spans_[0..i]
};

// Calls `found` with every crossing (TDGeometryCurve::Intersect) of a curve of
// `a` with a curve of `b`, visiting only the pairs whose spans can meet.
void ForEachCrossing(const std::vector<TDGeometryCurve*>& a, const std::vector<TDGeometryCurve*>& b,
                     const std::function<void(const TDGeometryPoint&)>& found);
