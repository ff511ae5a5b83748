// Fitting a 2D geometry to the width of the surface line, and copying its
// boundaries into the stability geometry.
#include "builder/geometry_fitting.h"

#include <gtest/gtest.h>

#include "support/same_geometry.h"
#include "builder/geometry_fit_sides.h"
#include "builder/layer_boundaries.h"
#include "builder/pl_line_fixtures.h"
#include "builder/surface_fixtures.h"

namespace {

using TPoints = std::vector<std::pair<double, double>>;

// Sand below a sloping boundary, clay above it up to a dike, from 0 to 100.
// The sand is thick at the left and thin at the right, so that a layer found
// at the wrong place would carry the wrong name.
void BuildSlopingGeometry(TDGeometry& g) {
  AddLine(g, {{0, -10}, {100, -10}});
  AddLine(g, {{0, -2}, {40, -2}, {60, -8}, {100, -8}});
  AddLine(g, {{0, 0}, {40, 0}, {45, 4}, {55, 4}, {60, 0}, {100, 0}});
  g.SetLayerMaterialName(1, "Sand");
  g.SetLayerMaterialName(2, "Clay");
  g.BoundaryAt(1)->PLLineAtTop = 3;
  g.BoundaryAt(2)->PLLineAtTop = 1;
}

std::string FitMessage(TDGeometry& g, double left, double right) {
  return BuilderMessage([&] { FitGeometry(g, left, right); });
}

TEST(FitGeometry, CuttingBothSidesKeepsTheLayersOfTheSamePlaces) {
  TDGeometry g;
  BuildSlopingGeometry(g);
  ASSERT_EQ(FitMessage(g, 10, 90), "(no error)");
  EXPECT_DOUBLE_EQ(g.LeftLimit(), 10);
  EXPECT_DOUBLE_EQ(g.RightLimit(), 90);
  for (int i = 1; i <= g.PointCount(); ++i) {
    EXPECT_GE(g.PointAtIndex(i)->X(), 10 - GeometryTolerance);
    EXPECT_LE(g.PointAtIndex(i)->X(), 90 + GeometryTolerance);
  }
  EXPECT_TRUE(g.IsValid());
  ASSERT_EQ(g.LayerCount(), 2);
  EXPECT_EQ(g.LayerMaterialName(g.LayerAt(20, -5)), "Sand");
  EXPECT_EQ(g.LayerMaterialName(g.LayerAt(80, -5)), "Clay");
  EXPECT_EQ(g.LayerMaterialName(g.LayerAt(50, 2)), "Clay");
  EXPECT_EQ(g.BoundaryAt(g.LayerAt(20, -5))->PLLineAtTop, 3);
  EXPECT_EQ(g.BoundaryAt(g.LayerAt(80, -5))->PLLineAtTop, 1);
  EXPECT_EQ(BoundaryPoints(g, 2), (TPoints{{10, 0}, {40, 0}, {45, 4}, {55, 4}, {60, 0}, {90, 0}}));
}

TEST(FitGeometry, ExtendingBothSidesAddsLevelPiecesAndMovesSingleCurves) {
  TDGeometry g;
  BuildSlopingGeometry(g);
  ASSERT_EQ(FitMessage(g, -20, 120), "(no error)");
  EXPECT_DOUBLE_EQ(g.LeftLimit(), -20);
  EXPECT_DOUBLE_EQ(g.RightLimit(), 120);
  EXPECT_EQ(BoundaryPoints(g, 0), (TPoints{{-20, -10}, {120, -10}}));
  EXPECT_EQ(BoundaryPoints(g, 1),
            (TPoints{{-20, -2}, {0, -2}, {40, -2}, {60, -8}, {100, -8}, {120, -8}}));
  EXPECT_EQ(BoundaryPoints(g, 2).front(), (std::pair<double, double>{-20, 0}));
  EXPECT_EQ(BoundaryPoints(g, 2).back(), (std::pair<double, double>{120, 0}));
  EXPECT_EQ(g.LayerMaterialName(1), "Sand");
  EXPECT_TRUE(g.IsValid());
}

// Two boundaries that start in one point share the piece that extends them.
TEST(FitGeometry, BoundariesMeetingAtTheirEndShareTheirExtension) {
  TDGeometry g;
  AddLine(g, {{0, -10}, {100, -10}});
  AddLine(g, {{0, -2}, {30, -5}, {100, -5}});
  AddLine(g, {{0, -2}, {30, 0}, {100, 0}});
  g.SetLayerMaterialName(1, "Sand");
  g.SetLayerMaterialName(2, "Clay");
  const int curves = g.CurveCount();
  ASSERT_EQ(FitMessage(g, -10, 100), "(no error)");
  EXPECT_EQ(g.CurveCount(), curves + 1);
  EXPECT_EQ(g.BoundaryAt(1)->FirstCurve(), g.BoundaryAt(2)->FirstCurve());
}

// A top that climbs a step at the geometry's end shares the step's foot with
// the single level curve below it: that end stays, and both boundaries go on
// level from their own ends, the step upright.
TEST(FitGeometry, AStepAtTheEndStaysUpright) {
  TDGeometry g;
  AddLine(g, {{0, -10}, {60, -10}});
  AddLine(g, {{0, 0}, {60, 0}});
  AddLine(g, {{0, 0}, {60, 0}, {60, 2}});
  g.SetLayerMaterialName(1, "Sand");
  g.SetLayerMaterialName(2, "Clay");
  ASSERT_EQ(FitMessage(g, 0, 75), "(no error)");
  EXPECT_EQ(BoundaryPoints(g, 1), (TPoints{{0, 0}, {60, 0}, {75, 0}}));
  EXPECT_EQ(BoundaryPoints(g, 2), (TPoints{{0, 0}, {60, 0}, {60, 2}, {75, 2}}));
  EXPECT_TRUE(g.IsValid());
}

// Within the tolerance of the geometry's own ends nothing is cut, and there is
// nothing to extend either.
TEST(FitGeometry, EndsWithinTheToleranceLeaveTheGeometryAsItIs) {
  TDGeometry g;
  BuildSlopingGeometry(g);
  const TDGeometry before(g);
  ASSERT_EQ(FitMessage(g, 0.0005, 99.9995), "(no error)");
  EXPECT_TRUE(IsSameGeometry(g, before));
  EXPECT_EQ(g.PointCount(), before.PointCount());
  EXPECT_EQ(g.CurveCount(), before.CurveCount());
}

TEST(FitGeometry, AGeometryBesideTheSurfaceLineIsRefused) {
  struct TCase {
    double Left, Right;
    const char* Message;
  } cases[] = {
      {100.005, 150, "Geometry is completely left of Surface Line."},
      {99.98, 150, "(no error)"},
      {-50, -0.01, "Geometry is completely right of Surface Line."},
      {-50, 0.02, "(no error)"},
  };
  for (const TCase& c : cases) {
    TDGeometry g;
    BuildSlopingGeometry(g);
    EXPECT_EQ(FitMessage(g, c.Left, c.Right), c.Message) << c.Left << " " << c.Right;
  }
}

// Every boundary's outermost curve must reach past the new limit.
TEST(FitGeometry, TheLimitCheckWantsEveryBoundaryToReachPastTheLimit) {
  TDGeometry g;
  AddLine(g, {{0, -10}, {50, -10}, {100, -10}});
  AddLine(g, {{0, 0}, {10, 0}, {90, 0}, {100, 0}});
  struct TCase {
    TGeometrySide Side;
    double X;
    const char* Message;
  } cases[] = {
      {TGeometrySide::Left, 10.00005, "(no error)"},
      {TGeometrySide::Left, 10.0002, "Geometry can not be adjusted to left limit of surface."},
      {TGeometrySide::Right, 89.99995, "(no error)"},
      {TGeometrySide::Right, 89.9998, "Geometry can not be adjusted to right limit of surface."},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(BuilderMessage([&] { CheckSideReached(g, c.Side, c.X); }), c.Message) << c.X;
}

TEST(CopyLayerBoundaries, TheStabilityGeometryGetsEveryBoundaryOnItsOwnPoints) {
  TDGeometry fitted;
  BuildSlopingGeometry(fitted);
  TDGeometry output;
  SetLimits(output, 0, 100);
  AddSurfacePoints(output, Surface({{0, 0}, {40, 0}, {100, 0}}));
  CopyLayerBoundaries(fitted, output);
  ASSERT_EQ(output.BoundaryCount(), 3);
  for (int b = 0; b < 3; ++b) EXPECT_EQ(BoundaryPoints(output, b), BoundaryPoints(fitted, b));
  // The surface points the boundaries pass through are used, not doubled.
  EXPECT_EQ(output.PointCount(), fitted.PointCount());
}

}  // namespace
