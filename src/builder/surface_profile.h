#pragma once

#include <vector>

#include "input/brevo_rolva_types.h"

// The surface line as a lookup of its level: distinct points in their order,
// with the highest level at any X (at a vertical step the upper end).
class TSurfaceProfile {
 public:
  // Points rounded to the coordinate grid; a point repeating the one before
  // it is left out, and so are the middle points of a run at one X.
  explicit TSurfaceProfile(const std::vector<TSurfacePoint>& surface);

  const std::vector<TSurfacePoint>& Points() const { return points_; }
  // The highest level of the surface at x; -GeometryLimit outside it.
  double TopAt(double x) const;

 private:
  // The first segment that may reach x (all of them unless ascending).
  std::size_t FirstSegmentNear(double x) const;

  std::vector<TSurfacePoint> points_;
  bool ascending_ = true;  // X never decreases: levels are found by bisection
};
