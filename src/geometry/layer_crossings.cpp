// Whether a line runs through layers, with what the layers share gathered once.
#include "geometry/layer_crossings.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry/geometry_boundary.h"

namespace {

void AppendPointXs(const TDGeometryBoundary& line, std::vector<double>& xs) {
  for (const TDGeometryCurve* c : line.Curves())
    for (int i = 1; i <= c->PointCount(); ++i) xs.push_back(c->PointAt(i)->X());
}

}  // namespace

TLayerCrossings::TLayerCrossings(const TDGeometry& geometry, const TDGeometryBoundary* line)
    : geometry_(geometry), line_(line) {
  if (line_ == nullptr || line_->FirstPoint() == nullptr) return;
  AppendPointXs(*line_, linePointXs_);
  lineLevels_ = std::make_unique<TLineTopIndex>(*line_);
}

const TLayerCrossings::TBoundary* TLayerCrossings::Boundary(int index) {
  const TDGeometryBoundary* boundary = geometry_.BoundaryAt(index);
  if (boundary == nullptr) return nullptr;
  const auto slot = static_cast<std::size_t>(index);
  if (boundaries_.size() <= slot) boundaries_.resize(slot + 1);
  if (boundaries_[slot] == nullptr) {
    auto made = std::make_unique<TBoundary>();
    AppendPointXs(*boundary, made->PointXs);
    // Wide sections have thousands of curves: crossings and levels are found
    // through indexes, so that the probes cost n log n, not n squared.
    ForEachCrossing(line_->Curves(), boundary->Curves(),
                    [&made](const TDGeometryPoint& cross) { made->CrossingXs.push_back(cross.X()); });
    made->Levels = std::make_unique<TLineTopIndex>(*boundary);
    boundaries_[slot] = std::move(made);
  }
  return boundaries_[slot].get();
}

bool TLayerCrossings::Crosses(int layer) {
  if (lineLevels_ == nullptr || layer < 1) return false;
  const TBoundary* top = Boundary(layer);
  const TBoundary* bottom = Boundary(layer - 1);
  if (top == nullptr || bottom == nullptr) return false;
  // Probes at every point and crossing, and on both sides of those inside
  // the line's span, where the line may pass between the levels.
  const std::vector<double>* const parts[] = {&top->PointXs, &bottom->PointXs, &linePointXs_,
                                              &top->CrossingXs, &bottom->CrossingXs};
  std::vector<double> xs;
  for (const std::vector<double>* part : parts) xs.insert(xs.end(), part->begin(), part->end());
  const double first = line_->LeftX();
  const double last = line_->RightX();
  std::vector<double> probes = xs;
  for (double x : xs)
    if (x > first && x < last) {
      probes.push_back(x - 0.01);
      probes.push_back(x + 0.01);
    }
  probes.push_back(first + 0.01);
  probes.push_back(last - 0.01);
  std::sort(probes.begin(), probes.end());
  double previous = 0;
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const double x = probes[i];
    if (i > 0 && !(x - previous >= GeometryTolerance)) continue;
    previous = x;
    double upper = top->Levels->TopAt(x);
    double lower = bottom->Levels->TopAt(x);
    if (std::fabs(upper - lower) < GeometryTolerance) continue;
    double level = lineLevels_->TopAt(x);
    if (level > lower && level < upper) return true;
  }
  return false;
}
