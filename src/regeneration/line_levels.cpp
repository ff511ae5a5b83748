// Looking up the levels of a boundary by bisection.
#include "regeneration/line_levels.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry_base.h"

TLineLevels::TLineLevels(const TDGeometryBoundary& line) {
  Load(line);
}

void TLineLevels::Load(const TDGeometryBoundary& line) {
  line_ = &line;
  xs_.clear();
  ys_.clear();
  ascending_ = true;
  const TDGeometryPoint* first = line.FirstPoint();
  if (first == nullptr) {
    ascending_ = false;
    return;
  }
  xs_.reserve(line.Curves().size() + 1);
  ys_.reserve(line.Curves().size() + 1);
  xs_.push_back(first->X());
  ys_.push_back(first->Y());
  for (const TDGeometryCurve* c : line.Curves()) {
    if (c->PointCount() != 2) {
      ascending_ = false;
      return;
    }
    if (c->LastPoint()->X() < xs_.back()) ascending_ = false;
    xs_.push_back(c->LastPoint()->X());
    ys_.push_back(c->LastPoint()->Y());
  }
}

double TLineLevels::LevelAt(double x, bool top) const {
  if (!ascending_) return top ? line_->TopAt(x) : line_->BottomAt(x);
  if (x <= xs_.front() - GeometryTolerance || x >= xs_.back() + GeometryTolerance)
    return -GeometryLimit;
  const double start = top ? -GeometryLimit : GeometryLimit;
  double level = start;
  auto enter = [&](double y) { level = top ? std::max(level, y) : std::min(level, y); };
  if (std::fabs(xs_.front() - x) < GeometryTolerance) enter(ys_.front());
  // Only curves starting before x + tolerance and ending after x - tolerance
  // can add a level. The window is taken twice as wide, so that rounding in
  // x +- tolerance cannot leave out a curve that the exact tests below take.
  const double window = 2 * GeometryTolerance;
  auto it = std::lower_bound(xs_.begin(), xs_.end(), x - window);
  std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - xs_.begin() - 1, 0));
  for (; i + 1 < xs_.size() && xs_[i] < x + window; ++i) {
    double x1 = xs_[i], x2 = xs_[i + 1];
    if (x - x1 >= GeometryTolerance && x2 - x >= GeometryTolerance)
      enter(Interpolate(x, x1, ys_[i], x2, ys_[i + 1]));
    else if (std::fabs(x - x2) < GeometryTolerance)
      enter(ys_[i + 1]);
  }
  return level != start ? level : -GeometryLimit;
}
