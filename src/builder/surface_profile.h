#pragma once

#include <vector>

#include "input/brevo_rolva_types.h"

// The surface line as the builder uses it: distinct points in their order.
class TSurfaceProfile {
 public:
  // Points rounded to the coordinate grid; a point repeating the one before
  // it is left out, and so are the middle points of a run at one X.
  explicit TSurfaceProfile(const std::vector<TSurfacePoint>& surface);

  const std::vector<TSurfacePoint>& Points() const { return points_; }

 private:
  std::vector<TSurfacePoint> points_;
};
