// The surface line as the builder uses it: rounded, without repeated points.
#include "builder/surface_profile.h"

#include "geometry/geometry_base.h"

TSurfaceProfile::TSurfaceProfile(const std::vector<TSurfacePoint>& surface) {
  points_.reserve(surface.size());
  for (const TSurfacePoint& p : surface) {
    TSurfacePoint rounded{RoundCoordinate(p.X), RoundCoordinate(p.Y)};
    if (!points_.empty() && points_.back() == rounded) continue;
    // Several vertical steps in a row at one X (down into a slit and up
    // again) become one step from the first level to the last: a slit has
    // no width, holds no soil, and a boundary cannot run down and up the
    // same curve.
    std::size_t n = points_.size();
    if (n >= 2 && points_[n - 1].X == rounded.X && points_[n - 2].X == rounded.X) {
      points_.pop_back();
      if (points_.back() == rounded) continue;
    }
    points_.push_back(rounded);
  }
}
