#include "geometry/layer_crossings.h"

#include <gtest/gtest.h>

#include <vector>

#include "geometry/geometry.h"
#include "geometry_fixtures.h"

// One object answers for every layer from what it gathered for the layers
// asked before: each answer, in any order and asked again, must be the one a
// fresh look at that layer alone gives.
TEST(LayerCrossings, AnswersAsAFreshLookAtEachLayer) {
  TDGeometry g;
  AddLine(g, {{0, -12}, {100, -12}});
  AddLine(g, {{0, -8}, {30, -7}, {70, -9}, {100, -8}});
  AddLine(g, {{0, -5}, {50, -4}, {100, -5}});
  AddLine(g, {{0, -2}, {40, -2}, {60, -1.5}, {100, -1.5}});
  AddLine(g, {{0, 0}, {40, 0}, {45, 4}, {55, 4}, {60, -1.5}, {100, -1.5}});
  // A PL line that dips through the lower layers and back up to the surface.
  AddLine(g, {{0, 1}, {20, -6}, {35, -10}, {50, -3}, {80, -1.5}, {100, -1.5}}, true);
  const TDGeometryBoundary* line = g.PLLineAt(1);
  TLayerCrossings crossings(g, line);
  int crossed = 0, notCrossed = 0;
  for (int layer : {3, 1, 4, 2, 0, 5, 6, 3, -1, 1}) {
    const bool fresh = TLayerCrossings(g, line).Crosses(layer);
    EXPECT_EQ(crossings.Crosses(layer), fresh) << layer;
    (fresh ? crossed : notCrossed)++;
  }
  EXPECT_GT(crossed, 0);
  EXPECT_GT(notCrossed, 0);
  EXPECT_FALSE(TLayerCrossings(g, nullptr).Crosses(2));
}
