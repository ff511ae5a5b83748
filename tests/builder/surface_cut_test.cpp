// Cutting a layered geometry with the surface line.
#include "builder/surface_cut.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "builder/output_checks.h"
#include "builder/surface_fixtures.h"
#include "geometry/geometry_base.h"
#include "geometry/geometry_fixtures.h"
#include "geometry/geometry_svg.h"
#include "regeneration/regeneration.h"
#include "regeneration/regeneration_messages.h"

namespace {

using TPoints = std::vector<std::pair<double, double>>;

// A regenerated block of horizontal layers named after their tops, with the
// surface points added first as the builder adds them.
void LayeredBlock(TDGeometry& g, const std::vector<TSurfacePoint>& surface,
                  const std::vector<double>& levels) {
  AddSurfacePoints(g, surface);
  SetLimits(g, surface.front().X, surface.back().X);
  for (double level : levels) AddLevel(g, surface.front().X, surface.back().X, level);
  ASSERT_NO_THROW(RegenerateGeometry(g, true));
  for (int layer = 1; layer <= g.LayerCount(); ++layer)
    g.SetLayerMaterialName(layer, "top " + std::to_string(g.BoundaryAt(layer)->FirstPoint()->Y()));
}

std::string MaterialAt(const TDGeometry& g, double x, double y) {
  int layer = g.LayerAt(x, y);
  return layer > 0 ? g.LayerMaterialName(layer) : "(air)";
}

TEST(SurfaceCut, ASurfaceThroughTheTopLayerRemovesWhatLiesAbove) {
  TDGeometry g;
  auto surface = Surface({{0, -1}, {40, -1}, {50, -3}, {60, -1}, {100, -1}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1),
            (TPoints{{0, -1}, {40, -1}, {50, -3}, {60, -1}, {100, -1}}));
  EXPECT_EQ(MaterialAt(g, 20, -2), "top 0.000000");
  EXPECT_EQ(MaterialAt(g, 50, -4), "top 0.000000");
  EXPECT_EQ(MaterialAt(g, 50, -6), "top -5.000000");
  EXPECT_EQ(MaterialAt(g, 50, -2.5), "(air)");
  EXPECT_EQ(MaterialAt(g, 20, -0.5), "(air)");
  for (int layer = 1; layer <= g.LayerCount(); ++layer)
    EXPECT_NE(g.LayerMaterialName(layer), "Dike") << layer;
  // Nothing is left above the surface, not even an unused point.
  for (int i = 1; i <= g.PointCount(); ++i) EXPECT_LE(g.PointAtIndex(i)->Y(), -1);
}

TEST(SurfaceCut, TheDikeBodyAboveTheOldTopTakesTheDikeMaterial) {
  TDGeometry g;
  auto surface = Surface({{0, 0}, {30, 0}, {45, 5}, {55, 5}, {70, 0}, {100, 0}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(MaterialAt(g, 50, 3), "Dike");
  EXPECT_EQ(MaterialAt(g, 50, -1), "top 0.000000");
  EXPECT_EQ(MaterialAt(g, 50, 6), "(air)");
  EXPECT_EQ(MaterialAt(g, 10, 1), "(air)");
}

TEST(SurfaceCut, AVerticalStepInTheSurfaceIsFollowed) {
  TDGeometry g;
  auto surface = Surface({{0, -2}, {50, -2}, {50, 3}, {100, 3}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1),
            (TPoints{{0, -2}, {50, -2}, {50, 0}, {50, 3}, {100, 3}}));
  EXPECT_EQ(MaterialAt(g, 75, 1), "Dike");
  EXPECT_EQ(MaterialAt(g, 25, -1), "(air)");
  EXPECT_EQ(MaterialAt(g, 25, -3), "top 0.000000");
}

TEST(SurfaceCut, ASurfaceAlongAProfileLevelSharesItsCurves) {
  TDGeometry g;
  auto surface = Surface({{0, 1}, {20, -5}, {80, -5}, {100, 1}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(MaterialAt(g, 50, -6), "top -5.000000");
  EXPECT_EQ(MaterialAt(g, 50, -4), "(air)");
  EXPECT_EQ(MaterialAt(g, 5, -1), "top 0.000000");
  EXPECT_EQ(MaterialAt(g, 1, 0.2), "Dike");
}

// The builder adds the surface points first, so a surface point that repeats
// another or coincides with a profile line is merged away and the geometry's
// first points no longer are the surface.
TEST(SurfaceCut, TheSurfaceComesFromItsOwnCoordinates) {
  TDGeometry g;
  auto surface = Surface({{0, 0}, {0, 0}, {30, -3}, {30, -3}, {100, -1}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1), (TPoints{{0, 0}, {30, -3}, {100, -1}}));
  EXPECT_TRUE(g.IsValid());
}

TEST(SurfaceCut, ASlitInTheSurfaceIsClosed) {
  // Down into a slit and up again at one X: the slit has no width.
  TDGeometry g;
  auto surface = Surface({{0, 0}, {50, 0}, {50, -7}, {50, -1}, {100, -1}});
  LayeredBlock(g, surface, {-10, -5, 0});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1),
            (TPoints{{0, 0}, {50, 0}, {50, -1}, {100, -1}}));
}

// Ground that wanders over the profile levels: its peak rises 2 mm above
// level 0.5, which it crosses one grid step to either side. The two steep
// pieces of the peak are one step wide; traced as vertical curves they led
// the top boundary back to the left, and the top fell back onto level -0.75
// on the left while the cut still reported success.
TEST(SurfaceCut, APeakOneGridStepWideIsFollowed) {
  TDGeometry g;
  auto surface = Surface({{317.435, 0.094}, {318.236, -0.8}, {319.038, 0.502}, {319.84, -0.82}});
  LayeredBlock(g, surface, {-30, -0.75, 0.5});
  ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
  EXPECT_TRUE(g.IsValid());
  // The builder's own check after the cut, within the tolerance: the
  // coordinates went through the grid.
  const TDGeometryBoundary& top = *g.BoundaryAt(g.BoundaryCount() - 1);
  EXPECT_TRUE(PolylinesCoincide(BoundaryPolyline(top), surface, GeometryTolerance))
      << GeometryToSvg(g);
  EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1).size(), 9u);
  EXPECT_EQ(MaterialAt(g, 317.6, -0.5), "top 0.500000");
  EXPECT_EQ(MaterialAt(g, 317.6, 0.3), "(air)");
}

// A design on an earlier output with a separate dike-body layer: that
// layer's top coincides with the layer below it outside the old dike. When
// the new toe lands on such a shared stretch, the level line below the old
// dike is traced twice, and its piece under the old dike must go then, even
// though a later junction (the new toe) stands between it and the line's end.
TEST(SurfaceCut, ANewToeOnCoincidingBoundariesIsCut) {
  for (double toe : {34.0, 31.0, 40.0}) {
    SCOPED_TRACE(toe);
    TDGeometry g;
    AddLine(g, {{0, -10}, {50, -10}});
    AddLine(g, {{0, 0}, {50, 0}});
    AddLine(g, {{0, 0}, {5, 0}, {15, 6}, {19, 6}, {31, 0}, {50, 0}});
    g.SetLayerMaterialName(1, "Clay");
    g.SetLayerMaterialName(2, "Old dike");
    auto surface = Surface({{0, 0}, {3, 0}, {14, 7}, {20, 7}, {toe, 0}, {50, 0}});
    ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << GeometryToSvg(g);
    EXPECT_TRUE(g.IsValid());
    EXPECT_EQ(BoundaryPoints(g, g.BoundaryCount() - 1),
              (TPoints{{0, 0}, {3, 0}, {14, 7}, {20, 7}, {toe, 0}, {50, 0}}));
    EXPECT_EQ(MaterialAt(g, 25, -1), "Clay");
    EXPECT_EQ(MaterialAt(g, 17, 5), "Old dike");
    EXPECT_EQ(MaterialAt(g, 17, 6.5), "Dike");
    EXPECT_EQ(MaterialAt(g, 4, 0.1), "Dike");
    EXPECT_EQ(MaterialAt(g, (31 + toe) / 2, 0.1), toe > 31 ? "Dike" : "(air)");
    EXPECT_EQ(MaterialAt(g, 45, 0.1), "(air)");
  }
}

TEST(SurfaceCut, ASurfaceWithoutWidthIsRefused) {
  for (const auto& points : std::vector<TPoints>{{}, {{10, 0}}, {{10, 0}, {10, 0}}}) {
    TDGeometry g;
    LayeredBlock(g, Surface({{0, 0}, {100, 0}}), {-10, 0});
    const int boundaries = g.BoundaryCount();
    EXPECT_EQ(StopMessage([&] { CutWithSurfaceLine(g, Surface(points), "Dike"); }),
              RegenerationMessage::SurfaceTooShort);
    EXPECT_EQ(g.BoundaryCount(), boundaries);
  }
}

// The old layers are handed over, not copied, yet a geometry that a copy
// refuses is still refused, before the cut changes anything.
TEST(SurfaceCut, AGeometryWithACurveOnAForeignPointIsRefusedUntouched) {
  TDGeometry g;
  auto surface = Surface({{0, 0}, {100, 0}});
  LayeredBlock(g, surface, {-10, -5, 0});
  TDGeometryPoint foreign(50, -5, 0);
  g.CurveAtIndex(1)->SetPoint(1, &foreign);
  const int curves = g.CurveCount();
  const int boundaries = g.BoundaryCount();
  try {
    CutWithSurfaceLine(g, surface, "Dike");
    ADD_FAILURE() << "the cut went ahead";
  } catch (const EGeometryError& error) {
    EXPECT_EQ(error.Message(), "Unexpected point in curve.");
  }
  EXPECT_EQ(g.CurveCount(), curves);
  EXPECT_EQ(g.BoundaryCount(), boundaries);
  EXPECT_EQ(g.CurveAtIndex(1)->FirstPoint(), &foreign);
}

}  // namespace

// Surfaces within millimetres of a profile level, as measurements give them,
// and walls at the ends of the line: the top boundary follows the surface,
// no sliver of a layer is left above or along it, and no layer is lost.
TEST(SurfaceCut, SurfacesNearALevelAndWallsAtTheEndsAreFollowed) {
  struct TCase {
    const char* Name;
    std::vector<double> Levels;
    TPoints Surface;
    int Layers;  // below the surface, the extension layer included
  };
  const std::vector<TCase> cases = {
      {"ends 1 mm below the top", {-10, -0.84}, {{0, 1}, {123, -0.841}}, 3},
      {"ends 1 mm below a level", {-10, -3, 0}, {{0, 2}, {20, 2}, {40, -0.001}}, 4},
      {"starts 1 mm below a level", {-10, -3, 0}, {{0, -0.001}, {20, 2}, {40, 2}}, 4},
      {"crosses a level within 2 mm",
       {-10, -3, 0},
       {{0, 2}, {20, 0.002}, {20.5, -0.002}, {40, -1}},
       4},
      // The dike body on either side of the dip is a layer of its own.
      {"dips 1 mm below a level", {-10, -3, 0}, {{0, 2}, {20, -0.001}, {40, 2}}, 5},
      {"a ditch bottom 1 mm under a level",
       {-10, -3, 0},
       {{0, 1}, {20, 1}, {22, -0.001}, {24, -0.001}, {26, 1}, {40, 1}},
       5},
      {"a wall down at the start", {-10, -3, 0}, {{0, 3}, {0, 1}, {40, 1}}, 4},
      {"a wall up at the end", {-10, -3, 0}, {{0, 1}, {40, 1}, {40, 3}}, 4},
      {"a wall at the start through a level", {-10, -3, 0}, {{0, 3}, {0, -1}, {40, -1}}, 3},
      {"walls at both ends through the levels",
       {-10, -3, 0},
       {{0, -5}, {0, 3}, {40, 3}, {40, -4}},
       4},
      // Points one grid step apart are apart, however their difference rounds.
      {"crosses a level a step from its end",
       {-5.437, -1.612},
       {{40.851, 0.803}, {42.652, -1.614}},
       3},
      {"a step one grid step high along a level",
       {-6.191, -2},
       {{0.544, -2.001}, {13.787, -2.001}, {13.787, -2}, {29.064, -2}},
       2},
      {"a wall one step high at the start",
       {-12.688, -9.5},
       {{19.151, -4.891}, {19.151, -4.892}, {49.229, -11.56}},
       3},
      {"starts a step above a level", {-11.98, -3.161}, {{4.884, -3.16}, {6.382, -7.692}}, 3},
      // A crossing less than half a step from a curve's end.
      {"leaves a level within half a step of the limit",
       {-12.553, -8.995},
       {{63.005, -8.998}, {63.637, -1.914}},
       3},
      {"a wall on the limit and a crossing half a step beside it",
       {-12.553, -8.995},
       {{-12.735, -8.986}, {63.005, -8.986}, {63.005, -8.998}, {63.637, -1.914}},
       4},
      {"a dip 3 mm under a level beside a wall",
       {-6.701, -0.277},
       {{2.884, -0.277}, {34.817, 0.119}, {34.817, -0.28}, {36.349, 1.589}},
       4},
      {"a wall down to 2 mm under a level",
       {-10.968, -7.987},
       {{16.036, -3.232}, {17.906, -7.989}, {17.906, -6.314}, {82.262, -3.499}},
       4},
      {"a notch one step wide by a slit",
       {-8.86, -6.59},
       {{10.72, -6.59}, {15.454, -5.413}, {15.454, -6.241}, {15.455, 1.16}},
       3},
      {"a drop one step wide crossing a level halfway, at the limit",
       {-0.608, 0},
       {{7.411, 0.003}, {7.412, -0.003}, {7.412, 0.001}, {46.7, 0.002}},
       3},
      {"a notch one step wide 2 mm under a level at the limit",
       {-13.055, -9.582},
       {{3.853, -9.536}, {3.853, -9.584}, {3.854, -9.539}, {52.164, -9.537}},
       3},
  };
  for (const TCase& c : cases) {
    TDGeometry g;
    auto surface = Surface(c.Surface);
    LayeredBlock(g, surface, c.Levels);
    ASSERT_NO_THROW(CutWithSurfaceLine(g, surface, "Dike")) << c.Name;
    EXPECT_TRUE(g.IsValid()) << c.Name;
    const TDGeometryBoundary& top = *g.BoundaryAt(g.BoundaryCount() - 1);
    EXPECT_TRUE(PolylinesCoincide(BoundaryPolyline(top), surface, GeometryTolerance))
        << c.Name << GeometryToSvg(g);
    EXPECT_EQ(g.LayerCount(), c.Layers) << c.Name << GeometryToSvg(g);
    for (int layer = 1; layer <= g.LayerCount(); ++layer)
      EXPECT_GE(ThickestOfLayer(g, layer), GeometryTolerance * 0.999)
          << c.Name << " layer " << layer;
  }
}
