#pragma once

#include <memory>
#include <vector>

#include "geometry/boundary_levels.h"

class TDGeometry;
class TDGeometryBoundary;

// Whether a line runs through the inside of layers of a geometry, asked layer
// by layer: the line's points and levels, and each boundary's points, levels
// and crossings with the line, are gathered once for all the layers (a
// boundary is the top of one layer and the bottom of the next). The geometry
// must not change while it is asked.
class TLayerCrossings {
 public:
  TLayerCrossings(const TDGeometry& geometry, const TDGeometryBoundary* line);
  // As TDGeometry::LayerCrossesLine(line, layer).
  bool Crosses(int layer);

 private:
  struct TBoundary {
    std::vector<double> PointXs;     // of its curves' points, in line order
    std::vector<double> CrossingXs;  // of its crossings with the line
    std::unique_ptr<TLineTopIndex> Levels;
  };
  // Made the first time boundary `index` is asked for; null for none.
  const TBoundary* Boundary(int index);

  const TDGeometry& geometry_;
  const TDGeometryBoundary* line_;
  std::vector<double> linePointXs_;
  std::unique_ptr<TLineTopIndex> lineLevels_;
  std::vector<std::unique_ptr<TBoundary>> boundaries_;  // by index, made on demand
};
