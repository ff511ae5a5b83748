// Carrying layer names and attributes between geometries, and regeneration
// that keeps untouched boundaries.
#include "regeneration/layer_attributes.h"

#include <gtest/gtest.h>

#include "builder/geometry_fitting.h"
#include "builder/layer_boundaries.h"
#include "geometry/geometry_fixtures.h"
#include "regeneration/regeneration.h"
#include "regeneration/regeneration_fixtures.h"

namespace {

TEST(TransferLayerAttributes, LayersTakeTheNamesAndPLNumbersOfTheSamePlace) {
  TDGeometry source;
  BuildTwoLayerGeometry(source);
  source.BoundaryAt(0)->PLLineAtBottom = 5;
  source.BoundaryAt(1)->PLLineAtTop = 3;
  source.BoundaryAt(2)->PLLineAtTop = 4;
  source.BoundaryAt(2)->Selected = true;
  TDGeometry target(source);
  target.DeleteAllPLLines();
  for (int i = target.CurveCount(); i >= 1; --i)
    if (target.CurveIsFree(target.CurveAtIndex(i))) target.DeleteCurveAt(i);
  target.DeleteFreePoints();
  ASSERT_NO_THROW(RegenerateGeometry(target, false));
  ASSERT_EQ(target.LayerCount(), 2);
  ASSERT_EQ(target.LayerMaterialName(1), "Onbepaald");
  TransferLayerAttributes(target, source);
  EXPECT_EQ(target.LayerMaterialName(1), "Clay");
  EXPECT_EQ(target.LayerMaterialName(2), "Dike material");
  EXPECT_EQ(target.BoundaryAt(0)->PLLineAtBottom, 5);
  EXPECT_EQ(target.BoundaryAt(1)->PLLineAtTop, 3);
  EXPECT_EQ(target.BoundaryAt(2)->PLLineAtTop, 4);
  EXPECT_TRUE(target.BoundaryAt(2)->Selected);
}

TEST(TransferLayerAttributes, ProbesBeyondTheSourceAreMovedInside) {
  TDGeometry source;
  AddLine(source, {{0, -10}, {100, -10}});
  AddLine(source, {{0, 0}, {100, 0}});
  source.SetLayerMaterialName(1, "Sand");
  TDGeometry target;
  AddLine(target, {{150, -10}, {200, -10}});
  AddLine(target, {{150, 0}, {200, 0}});
  TransferLayerAttributes(target, source);
  EXPECT_EQ(target.LayerMaterialName(1), "Sand");
}

TEST(TransferLayerAttributes, ALayerWhereTheSourceHasNoneKeepsItsName) {
  TDGeometry source;
  AddLine(source, {{0, -10}, {100, -10}});
  AddLine(source, {{0, -2}, {100, -2}});
  source.SetLayerMaterialName(1, "Clay");
  // Layer 2 of the target lies on top of the source. Its first point of its
  // own rises only 0.002 above the layer below: a probe halfway lies within
  // the tolerance of the source's top, where the source still finds Clay.
  TDGeometry target;
  AddLine(target, {{0, -10}, {100, -10}});
  AddLine(target, {{0, -2}, {100, -2}});
  AddLine(target, {{0, -2}, {10, -2}, {10.009, -1.998}, {50, 3}, {100, -2}});
  target.SetLayerMaterialName(1, "Old");
  target.SetLayerMaterialName(2, "Dike");
  TransferLayerAttributes(target, source);
  EXPECT_EQ(target.LayerMaterialName(1), "Clay");
  EXPECT_EQ(target.LayerMaterialName(2), "Dike");
}

TEST(TransferLayerAttributes, ALayerLeavingItsBottomOnlyAtAStepIsFound) {
  TDGeometry source;
  AddLine(source, {{0, -10}, {100, -10}});
  AddLine(source, {{0, -5}, {100, -5}});
  AddLine(source, {{0, 0}, {100, 0}});
  source.SetLayerMaterialName(1, "Sand");
  source.SetLayerMaterialName(2, "Clay");
  // Layer 2 of the target: from the step at x = 40 up to the surface; its top
  // has no point of its own away from the step.
  TDGeometry target;
  AddLine(target, {{0, -10}, {100, -10}});
  AddLine(target, {{0, -5}, {40, -5}, {100, -5}});
  AddLine(target, {{0, -5}, {40, -5}, {40, -1}, {100, -5}});
  TransferLayerAttributes(target, source);
  EXPECT_EQ(target.LayerMaterialName(1), "Sand");
  EXPECT_EQ(target.LayerMaterialName(2), "Clay");
}

// A geometry whose top climbs a step at its right end, as a model built on a
// surface with a wall at its end has it: stretched further right, the top
// goes on at the step's head, and the new layer between it and the step's
// foot lies above the geometry as given. That layer is dike body; the others
// keep the names of their places.
TEST(TransferLayerAttributes, ALayerAboveTheGivenTopBeyondItsEndTakesTheNameAbove) {
  TDGeometry given;
  AddLine(given, {{0, -10}, {60, -10}});
  AddLine(given, {{0, -3}, {60, -3}});
  AddLine(given, {{0, -3}, {30, -3}, {40, 0}, {60, 0}});
  AddLine(given, {{0, 0}, {40, 0}, {60, 0}, {60, 2}});
  given.SetLayerMaterialName(1, "Sand");
  given.SetLayerMaterialName(2, "Clay");
  given.SetLayerMaterialName(3, "Peat");
  for (const char* nameAbove : {"Dike", ""}) {
    TDGeometry fitted(given);
    FitGeometry(fitted, 0, 75);
    TDGeometry target;
    SetLimits(target, 0, 75);
    CopyLayerBoundaries(fitted, target);
    ASSERT_NO_THROW(RegenerateGeometry(target, false));
    TransferLayerAttributes(target, given, nameAbove);
    const std::string dike = *nameAbove != 0 ? nameAbove : "Onbepaald";
    EXPECT_EQ(target.LayerMaterialName(target.LayerAt(70, 1)), dike);
    EXPECT_EQ(target.LayerMaterialName(target.LayerAt(70, -1)), "Clay") << dike;
    EXPECT_EQ(target.LayerMaterialName(target.LayerAt(10, -1)), "Peat") << dike;
    EXPECT_EQ(target.LayerMaterialName(target.LayerAt(70, -5)), "Sand") << dike;
  }
}

TEST(RegenerateKeepingUntouched, BoundariesAwayFromNewCurvesKeepTheirLayers) {
  TDGeometry g;
  AddLine(g, {{0, -10}, {100, -10}});
  AddLine(g, {{0, -5}, {100, -5}});
  AddLine(g, {{0, 0}, {20, 0}, {80, 0}, {100, 0}});
  g.SetLayerMaterialName(1, "Sand");
  g.SetLayerMaterialName(2, "Clay");
  g.BoundaryAt(1)->PLLineAtTop = 7;
  TDGeometry before(g);
  AddLooseCurve(g, 20, 0, 50, 4);
  AddLooseCurve(g, 50, 4, 80, 0);
  ASSERT_NO_THROW(RegenerateKeepingUntouched(g, before, "New dike"));
  ASSERT_EQ(g.LayerCount(), 3);
  EXPECT_EQ(g.LayerMaterialName(1), "Sand");
  EXPECT_EQ(g.LayerMaterialName(2), "Clay");
  EXPECT_EQ(g.LayerMaterialName(3), "New dike");
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, 7);
  EXPECT_EQ(BoundaryPoints(g, 3),
            (std::vector<std::pair<double, double>>{{0, 0}, {20, 0}, {50, 4}, {80, 0}, {100, 0}}));
  EXPECT_TRUE(g.IsValid());
}

}  // namespace
