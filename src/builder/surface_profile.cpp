// The surface line as a lookup of its level at any X.
#include "builder/surface_profile.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_base.h"

TSurfaceProfile::TSurfaceProfile(const std::vector<TSurfacePoint>& surface) {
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
    if (!points_.empty() && rounded.X < points_.back().X) ascending_ = false;
    points_.push_back(rounded);
  }
}

std::size_t TSurfaceProfile::FirstSegmentNear(double x) const {
  if (!ascending_) return 0;
  // Twice the tolerance, so that rounding in x - tolerance cannot leave out a
  // segment that the tests of the callers take.
  auto it = std::lower_bound(points_.begin(), points_.end(), x - 2 * GeometryTolerance,
                             [](const TSurfacePoint& p, double v) { return p.X < v; });
  return static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - points_.begin() - 1, 0));
}

double TSurfaceProfile::TopAt(double x) const {
  if (points_.size() < 2) return -GeometryLimit;
  double top = -GeometryLimit;
  for (std::size_t i = FirstSegmentNear(x); i + 1 < points_.size(); ++i) {
    const TSurfacePoint& a = points_[i];
    const TSurfacePoint& b = points_[i + 1];
    if (ascending_ && a.X > x + 2 * GeometryTolerance) break;
    double low = std::min(a.X, b.X);
    double high = std::max(a.X, b.X);
    if (x < low - GeometryTolerance || x > high + GeometryTolerance) continue;
    if (std::fabs(x - a.X) < GeometryTolerance) top = std::max(top, a.Y);
    if (std::fabs(x - b.X) < GeometryTolerance) top = std::max(top, b.Y);
    if (x - low >= GeometryTolerance && high - x >= GeometryTolerance)
      top = std::max(top, Interpolate(x, a.X, a.Y, b.X, b.Y));
  }
  return top;
}
