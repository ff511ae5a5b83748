/*
 * Tests the TDGeometry model through its public interface. Points, curves and PL lines are
 * numbered from 1, boundaries from 0, and layer names from 1. Most tests start from
 * BuildTwoLayerGeometry or AddLine and check the counts, shared objects and numbers that follow
 * from adding, appending, deleting, splitting, shifting, extending or copying. The tests also
 * cover capacity refusals, layer lookup and names, validity reports, 1D profiles and label points.
 */
#include "geometry/geometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "support/same_geometry.h"
#include "geometry/geometry_base.h"
#include "geometry_fixtures.h"
#include "platform/errors.h"

TEST(Geometry, NewGeometryIsEmptyAndValid) {
  TDGeometry g;
  EXPECT_EQ(g.LayerCount(), 0);
  // A new geometry reports -1 boundaries but 0 layers; ClearGeometry in
  // DeletingKeepsListsConsistent restores the -1.
  EXPECT_EQ(g.BoundaryCount(), -1);
  // With no points, the limits default to 0 and 100 and the Y range to -25 to 10.
  EXPECT_EQ(g.RightLimit(), 100);
  EXPECT_EQ(g.LeftLimit(), 0);
  EXPECT_TRUE(g.IsValid());
  EXPECT_TRUE(g.Is2D);
  EXPECT_EQ(g.MaxPointY(), 10);
  EXPECT_EQ(g.MinPointY(), -25);
  EXPECT_EQ(g.MaxPointX(), 100);
  // Indexes outside the lists give nullptr and an empty name rather than an error.
  EXPECT_EQ(g.PointAtIndex(1), nullptr);
  EXPECT_EQ(g.BoundaryAt(0), nullptr);
  EXPECT_EQ(g.LayerMaterialName(1), "");
}

// Layer names move with the layers: inserting one moves the names above it
// up (the one past the last place falls off), deleting one moves them down.
TEST(Geometry, LayerNamesMoveUpAndDownWithInsertAndDelete) {
  TDGeometry g;
  // MaxLayerNames + 2 lines give MaxLayerNames + 1 layers, so every name slot belongs to a layer.
  for (int i = 0; i <= TDGeometry::MaxLayerNames + 1; ++i)
    AddLine(g, {{0.0, static_cast<double>(i)}, {100.0, static_cast<double>(i)}});
  g.SetLayerMaterialName(2, "Clay");
  g.SetLayerMaterialName(TDGeometry::MaxLayerNames, "Last");
  // Traced: Sand goes into slot 1, the old empty slot 1 moves to 2, Clay moves from 2 to 3, and
  // Last drops off the end.
  EXPECT_TRUE(g.InsertLayerName(1, "Sand"));
  EXPECT_EQ(g.LayerMaterialName(1), "Sand");
  EXPECT_EQ(g.LayerMaterialName(2), "");
  EXPECT_EQ(g.LayerMaterialName(3), "Clay");
  EXPECT_EQ(g.LayerMaterialName(TDGeometry::MaxLayerNames), "");
  EXPECT_TRUE(g.InsertLayerName(7, "Peat"));
  // Inserting past the last slot is refused.
  EXPECT_FALSE(g.InsertLayerName(TDGeometry::MaxLayerNames + 1, "Too far"));
  // Deleting slot 1 moves every name down one: Clay goes from 3 to 2 and Peat from 7 to 6.
  g.DeleteLayerName(1);
  EXPECT_EQ(g.LayerMaterialName(2), "Clay");
  EXPECT_EQ(g.LayerMaterialName(6), "Peat");
  EXPECT_EQ(g.LayerMaterialName(7), "");
  // Deleting at an index past the slots changes nothing.
  g.DeleteLayerName(400);
  EXPECT_EQ(g.LayerMaterialName(6), "Peat");
}

TEST(Geometry, BoundariesReuseEqualCurvesAndPoints) {
  TDGeometry g;
  // Three points joined in order give two curves.
  AddLine(g, {{0, 0}, {50, 0}, {100, 0}});
  EXPECT_EQ(g.PointCount(), 3);
  EXPECT_EQ(g.CurveCount(), 2);
  // Shares the curve (50,0)-(100,0) and the point (50,0) with the first line.
  AddLine(g, {{0, 2}, {50, 0}, {100, 0}});
  EXPECT_EQ(g.PointCount(), 4);
  EXPECT_EQ(g.CurveCount(), 3);
  // Both boundaries end in the same curve object, not merely equal copies.
  EXPECT_EQ(g.BoundaryAt(0)->CurveAt(2), g.BoundaryAt(1)->CurveAt(2));
  // A point on a boundary is marked as a boundary point.
  EXPECT_EQ(g.PointAtIndex(2)->LineKind, TDGeometryPoint::BoundaryPoint);
  // Two boundaries bound one layer.
  EXPECT_EQ(g.LayerCount(), 1);
}

// A curve's points become master points: an existing one is reused, a new
// one is added once, and the second end takes the first's new point when
// they are the same place.
TEST(Geometry, CurvesTakeMasterPointsAddingEachNewPlaceOnce) {
  TDGeometry g;
  g.AddPoint(0, 0, 0);
  // Standalone objects, not owned by g, used as the curves' ends.
  TDGeometryPoint atMaster(0, 0, 0), fresh(5, 1, 0), freshAgain(5, 1, 0), other(7, 1, 0);
  TDGeometryCurve toMaster, samePlace, twoNew;
  for (auto [curve, a, b] : {std::tuple{&toMaster, &atMaster, &fresh},
                             std::tuple{&samePlace, &fresh, &freshAgain},
                             std::tuple{&twoNew, &other, &fresh}}) {
    curve->AddPoint(a);
    curve->AddPoint(b);
  }
  // atMaster maps onto point 1 and fresh becomes point 2.
  ASSERT_TRUE(g.AddCurve(&toMaster));
  EXPECT_EQ(g.PointCount(), 2);
  EXPECT_EQ(g.CurveAtIndex(1)->FirstPoint(), g.PointAtIndex(1));
  EXPECT_EQ(g.CurveAtIndex(1)->LastPoint(), g.PointAtIndex(2));
  TDGeometry h;
  // Both ends lie at (5,1), so the empty h gains a single point that serves as both ends.
  ASSERT_TRUE(h.AddCurve(&samePlace));
  EXPECT_EQ(h.PointCount(), 1);
  EXPECT_EQ(h.CurveAtIndex(1)->FirstPoint(), h.CurveAtIndex(1)->LastPoint());
  // other at (7,1) becomes point 3, while fresh maps onto point 2, which is already at (5,1).
  ASSERT_TRUE(g.AddCurve(&twoNew));
  EXPECT_EQ(g.PointCount(), 3);
  EXPECT_EQ(g.CurveAtIndex(2)->LastPoint(), g.PointAtIndex(2));
}

// Appending gives what adding a copy gives: the point as stored by AddPoint,
// a curve on the master points, a boundary of master curves (the object
// itself, taken over); ends and curves that are not master ones are mapped
// as adding maps them; a full list refuses.
TEST(Geometry, AppendingGivesWhatAddingGives) {
  TDGeometry added, appended;
  TDGeometryPoint made(1.0004, -2.0006, 0.5);
  made.LineKind = TDGeometryPoint::PLLinePoint;
  ASSERT_TRUE(added.AddPoint(&made));
  // AppendPoint returns the stored point, which must match in X, Y, Z and kind what AddPoint
  // stored from an equal point.
  TDGeometryPoint* p = appended.AppendPoint(1.0004, -2.0006, 0.5, TDGeometryPoint::PLLinePoint);
  ASSERT_EQ(p, appended.PointAtIndex(1));
  EXPECT_EQ(std::tuple(p->X(), p->Y(), p->Z(), p->LineKind),
            std::tuple(made.X(), made.Y(), made.Z(), made.LineKind));

  TDGeometry g;
  TDGeometryPoint* a = g.AppendPoint(0, 0, 0, TDGeometryPoint::FreePoint);
  TDGeometryPoint* b = g.AppendPoint(10, 0, 0, TDGeometryPoint::FreePoint);
  // Master ends are used as given, and the Selected flag is kept.
  TDGeometryCurve* ab = g.AppendCurve(a, b, true);
  ASSERT_EQ(ab, g.CurveAtIndex(1));
  EXPECT_EQ(std::tuple(ab->FirstPoint(), ab->LastPoint(), ab->Selected), std::tuple(a, b, true));
  TDGeometryPoint atB(10, 0, 0), beyond(20, 0, 0);
  // atB lies where b is, so it maps onto b; beyond is new and becomes point 3.
  TDGeometryCurve* mapped = g.AppendCurve(&atB, &beyond, false);
  ASSERT_NE(mapped, nullptr);
  EXPECT_EQ(mapped->FirstPoint(), b);
  EXPECT_EQ(mapped->LastPoint(), g.PointAtIndex(3));

  auto line = std::make_unique<TDGeometryBoundary>();
  line->AddCurve(ab);
  line->AddCurve(mapped);
  const TDGeometryBoundary* given = line.get();
  // The boundary object itself is stored, and its end points become boundary points.
  ASSERT_TRUE(g.AppendBoundary(std::move(line)));
  EXPECT_EQ(g.BoundaryAt(0), given);
  EXPECT_EQ(b->LineKind, TDGeometryPoint::BoundaryPoint);
  TDGeometryCurve loose;
  loose.AddPoint(a);
  loose.AddPoint(b);
  auto withCopy = std::make_unique<TDGeometryBoundary>();
  withCopy->AddCurve(&loose);
  // loose runs from a to b like ab, so the stored boundary uses ab and no curve is added.
  ASSERT_TRUE(g.AppendBoundary(std::move(withCopy)));
  EXPECT_EQ(g.BoundaryAt(1)->CurveAt(1), ab);
  EXPECT_EQ(g.CurveCount(), 2);

  while (g.CurveCount() < TDGeometry::MaxCurves) ASSERT_NE(g.AppendCurve(a, b, false), nullptr);
  // At curve capacity AppendCurve gives nullptr; at point capacity AppendPoint does, and the curve
  // count stays unchanged.
  EXPECT_EQ(g.AppendCurve(a, b, false), nullptr);
  while (g.PointCount() < TDGeometry::MaxPoints)
    ASSERT_NE(g.AppendPoint(1, 1, 0, TDGeometryPoint::FreePoint), nullptr);
  EXPECT_EQ(g.AppendPoint(1, 1, 0, TDGeometryPoint::FreePoint), nullptr);
  EXPECT_EQ(g.CurveCount(), TDGeometry::MaxCurves);
}

// The points no curve uses are handed over in order and stop being master
// points: a curve given one gets a master point of its own.
TEST(Geometry, LoosePointsAreHandedOverAndTheRestStays) {
  TDGeometry g;
  TDGeometryPoint* free1 = g.AppendPoint(1, 1, 0, TDGeometryPoint::FreePoint);
  TDGeometryPoint* a = g.AppendPoint(2, 0, 0, TDGeometryPoint::FreePoint);
  TDGeometryPoint* b = g.AppendPoint(3, 0, 0, TDGeometryPoint::FreePoint);
  TDGeometryPoint* free2 = g.AppendPoint(4, 1, 0, TDGeometryPoint::FreePoint);
  g.AppendCurve(a, b, false);
  // Only free1 and free2 are used by no curve; they are returned in their order, and a and b keep
  // positions 1 and 2.
  std::vector<std::unique_ptr<TDGeometryPoint>> loose = g.TakeLoosePoints();
  ASSERT_EQ(loose.size(), 2U);
  EXPECT_EQ(std::tuple(loose[0].get(), loose[1].get()), std::tuple(free1, free2));
  ASSERT_EQ(g.PointCount(), 2);
  EXPECT_EQ(std::tuple(g.PointAtIndex(1), g.PointAtIndex(2)), std::tuple(a, b));
  TDGeometryCurve toLoose;
  toLoose.AddPoint(free1);
  toLoose.AddPoint(a);
  // free1 is no longer one of g's points, so the curve gets a new point at (1,1), making 3.
  ASSERT_TRUE(g.AddCurve(&toLoose));
  EXPECT_NE(g.CurveAtIndex(2)->FirstPoint(), free1);
  EXPECT_EQ(g.PointCount(), 3);
  // Every remaining point is now on a curve, so none is loose.
  EXPECT_TRUE(g.TakeLoosePoints().empty());
}

TEST(Geometry, PLLineGetsItsOwnPointsAndSetsDefaults) {
  TDGeometry g;
  AddLine(g, {{0, -5}, {100, -5}});
  AddLine(g, {{0, 0}, {100, 0}});
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, 0);
  // The third argument adds the line as a PL line.
  ASSERT_TRUE(AddLine(g, {{0, 0}, {100, 0}}, true));
  // The PL line gets two points of its own although it lies on boundary 1: 2 + 2 + 2 = 6 points.
  EXPECT_EQ(g.PointCount(), 6);
  EXPECT_EQ(g.CurveCount(), 3);
  const TDGeometryBoundary* pl = g.PLLineAt(1);
  EXPECT_NE(pl->CurveAt(1), g.BoundaryAt(1)->CurveAt(1));
  EXPECT_EQ(pl->FirstPoint()->LineKind, TDGeometryPoint::PLLinePoint);
  const TDGeometryPoint* boundaryPoint = g.BoundaryAt(1)->FirstPoint();
  // Looking up the boundary's point finds the boundary point, not the PL line point at the same
  // place.
  EXPECT_NE(g.PointAtIndex(g.FindEqualPoint(boundaryPoint)), pl->FirstPoint());
  // The first PL line becomes the phreatic line and the top and bottom PL line of every layer.
  EXPECT_EQ(g.PhreaticLine, 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(g.BoundaryAt(i)->PLLineAtTop, 1);
    EXPECT_EQ(g.BoundaryAt(i)->PLLineAtBottom, 1);
  }
  // A second PL line changes no layer's numbers.
  g.BoundaryAt(1)->PLLineAtTop = 2;
  AddLine(g, {{0, -1}, {100, -1}}, true);
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, 2);
  g.DeletePLLineAt(2);
  g.DeletePLLineAt(1);
  // With both PL lines deleted, the layer's top number is back to 0.
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, 0);
}

TEST(Geometry, CapacityRefusalsChangeNothing) {
  TDGeometry g;
  for (int i = 0; i < TDGeometry::MaxPoints; ++i) ASSERT_TRUE(g.AddPoint(i, 0, 0));
  EXPECT_FALSE(g.AddPoint(1, 1, 0));
  // A line needs new points, so it is refused and no curve is left behind.
  EXPECT_FALSE(AddLine(g, {{0, 5}, {100, 5}}));
  EXPECT_EQ(g.CurveCount(), 0);
  EXPECT_EQ(g.PointCount(), TDGeometry::MaxPoints);
  // A curve between existing points still fits.
  TDGeometryCurve curve;
  curve.AddPoint(g.PointAtIndex(1));
  curve.AddPoint(g.PointAtIndex(2));
  // Joining two existing points needs no new point, so the curve still fits.
  EXPECT_TRUE(g.AddCurve(&curve));
}

TEST(Geometry, BoundaryAndPLLineCapacity) {
  TDGeometry g;
  for (int i = 0; i < TDGeometry::MaxBoundaries; ++i) ASSERT_TRUE(AddLine(g, {{0, i}, {100, i}}));
  EXPECT_FALSE(AddLine(g, {{0, 600}, {100, 600}}));
  // Adding MaxBoundaries lines fills the list at 500; 500 boundaries give 499 layers.
  EXPECT_EQ(g.BoundaryCount(), 500);
  EXPECT_EQ(g.LayerCount(), 499);
}

TEST(Geometry, LayerAtAndLayerNames) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  // A point exactly on boundary 1 counts as the layer above it.
  EXPECT_EQ(g.LayerAt(20, -2), 2);  // exactly on boundary 1
  EXPECT_EQ(g.LayerAt(20, -5), 1);
  EXPECT_EQ(g.LayerAt(20, -11), 1);
  EXPECT_EQ(g.LayerAt(50, 3.9995), 2);
  // Above the top boundary the result is 0.
  EXPECT_EQ(g.LayerAt(50, 5), 0);
  EXPECT_EQ(g.LayerMaterialName(2), "Dike material");
  EXPECT_EQ(g.LayerMaterialName(3), "");
  g.SetLayerMaterialName(1, std::string(30, 'x'));
  // Names are cut to 25 characters.
  EXPECT_EQ(g.LayerMaterialName(1), std::string(25, 'x'));
  g.SetLayerMaterialName(3, "nowhere");
  // Naming a layer that does not exist changes nothing.
  EXPECT_EQ(g.LayerMaterialName(3), "");
  EXPECT_TRUE(g.LayerHasThickness(2, 50));
  // The dike layer has thickness at X 50 but none at 80.
  EXPECT_FALSE(g.LayerHasThickness(2, 80));
}

TEST(Geometry, ValidityChecks) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  EXPECT_TRUE(g.IsValid());
  g.SetLayerMaterialName(2, "");
  std::vector<std::string> report;
  EXPECT_FALSE(g.IsValid(&report));
  // The missing material is reported as the last entry in the report.
  EXPECT_EQ(report.back(), "Layer 2 does not contain a material which is not allowed");
  g.SetLayerMaterialName(2, "Sand");
  // A boundary that stops short of the right limit.
  AddLine(g, {{0, 6}, {90, 6}});
  g.SetLayerMaterialName(3, "Sand");
  EXPECT_FALSE(g.IsValid());
}

TEST(Geometry, AssignMakesADeepCopy) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  g.WorldCoordinates = {1, 2, 3, 4};
  g.Create1DProfileAt(50);
  // Create1DProfileAt sets Is2D to false; it is set back so the copy is compared as 2D.
  g.Is2D = true;
  TDGeometry copy(g);
  EXPECT_TRUE(IsSameGeometry(copy, g));
  EXPECT_EQ(copy.WorldCoordinates[3], 4);
  ASSERT_TRUE(copy.Profile1D);
  EXPECT_EQ(copy.Profile1D->LayerCount(), g.Profile1D->LayerCount());
  // The copy holds its own points rather than sharing the source's.
  EXPECT_NE(copy.PointAtIndex(1), g.PointAtIndex(1));
  // Sharing inside the copy is kept: curve 5 of boundary 2 and curve 3 of boundary 1 are one
  // object.
  EXPECT_EQ(copy.BoundaryAt(2)->CurveAt(5), copy.BoundaryAt(1)->CurveAt(3));
  copy.ShiftX(5);
  EXPECT_EQ(g.PointAtIndex(2)->X(), 100);
  // Shifting the copy leaves the source at X 100.
  EXPECT_FALSE(IsSameGeometry(copy, g));
}

TEST(Geometry, ShiftXMovesPointsAndRefusesOneD) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  g.ShiftX(-10);
  EXPECT_EQ(g.PointAtIndex(1)->X(), -10);
  EXPECT_EQ(g.RightLimit(), 90);
  EXPECT_EQ(g.LeftLimit(), -10);
  // An offset that would leave the coordinate grid moves nothing.
  for (double dx : {1e306, -1.7e308}) {
    EXPECT_THROW(g.ShiftX(dx), EGeometryError) << dx;
    EXPECT_EQ(g.PointAtIndex(1)->X(), -10);
  }
  g.Create1DProfileAt(0);
  try {
    g.ShiftX(1);
    FAIL();
  } catch (const EGeometryError& e) {
    // Once a 1D profile exists, shifting throws with this exact message.
    EXPECT_STREQ(e.what(), "Cannot move geometry for 1D-geometrie");
  }
}

TEST(Geometry, ExtendLimits) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  g.ExtendRight(50);  // inside the lines: nothing happens
  EXPECT_EQ(g.RightLimit(), 100);
  g.ExtendRight(120);
  EXPECT_EQ(g.RightLimit(), 120);
  // Extending right moves the PL line's last point to the new limit as well.
  EXPECT_EQ(g.PLLineAt(1)->LastPoint()->X(), 120);
  g.ExtendLeft(-30);
  EXPECT_EQ(g.LeftLimit(), -30);
  // Extending left moves boundary 0's first point to -30.
  EXPECT_EQ(g.BoundaryAt(0)->FirstPoint()->X(), -30);
  EXPECT_TRUE(g.IsValid());
  EXPECT_TRUE(g.IsRightOfLeftLimit(-29.99));
  // -29.9995 lies 0.0005 right of the limit yet does not count as right of it, while -29.99 does.
  EXPECT_FALSE(g.IsRightOfLeftLimit(-29.9995));
  EXPECT_TRUE(g.IsLeftOfRightLimit(119));
  // A point exactly on the right limit is not left of it.
  EXPECT_FALSE(g.IsLeftOfRightLimit(120));
}

TEST(Geometry, SplitBoundaryAt) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  int points = g.PointCount();
  int curves = g.CurveCount();
  // At an existing point: its index, nothing added.
  EXPECT_EQ(g.SplitBoundaryAt(1, 40), 4);
  EXPECT_EQ(g.SplitBoundaryAt(1, 0), 3);
  EXPECT_EQ(g.PointCount(), points);
  // Inside the curve (60,-1.5)-(100,-1.5) shared by boundaries 1 and 2.
  int index = g.SplitBoundaryAt(1, 80);
  EXPECT_EQ(index, points + 1);
  EXPECT_EQ(g.PointCount(), points + 1);
  EXPECT_EQ(g.CurveCount(), curves + 1);
  EXPECT_EQ(g.BoundaryAt(1)->CurveCount(), 4);
  // Both boundaries gain one curve, and their last curve is again one shared object.
  EXPECT_EQ(g.BoundaryAt(2)->CurveCount(), 6);
  EXPECT_EQ(g.BoundaryAt(2)->CurveAt(6), g.BoundaryAt(1)->CurveAt(4));
  EXPECT_EQ(g.PointAtIndex(index)->Y(), -1.5);
  EXPECT_TRUE(g.IsValid());
  // A boundary number that does not exist gives -1.
  EXPECT_EQ(g.SplitBoundaryAt(7, 10), -1);
}

TEST(Geometry, SplitBoundaryWhoseLastCurveIsEmpty) {
  TDGeometry g;
  TDGeometryPoint a(0, 0, 0), b(50, 0, 0);
  TDGeometryCurve whole, empty;
  whole.AddPoint(&a);
  whole.AddPoint(&b);
  TDGeometryBoundary line;
  line.AddCurve(&whole);
  line.AddCurve(&empty);
  ASSERT_TRUE(g.AddBoundary(&line));
  // Without a last point the line has no level: it is not split.
  ASSERT_EQ(g.BoundaryAt(0)->LastPoint(), nullptr);
  const int points = g.PointCount();
  const int curves = g.CurveCount();
  // A boundary without a last point is not split: -1, and no point or curve is added.
  EXPECT_EQ(g.SplitBoundaryAt(0, 25), -1);
  EXPECT_EQ(g.PointCount(), points);
  EXPECT_EQ(g.CurveCount(), curves);
}

TEST(Geometry, SplitAtVerticalStep) {
  TDGeometry g;
  AddLine(g, {{0, 0}, {50, 0}, {50, 2}, {100, 2}});
  // At a vertical step both (50,0) and (50,2) lie at X 50; point 2, the lower and first one, is
  // returned.
  EXPECT_EQ(g.SplitBoundaryAt(0, 50), 2);
  AddLine(g, {{0, 5}, {100, 5}});
  // After a second line is added, the step still gives point 2.
  EXPECT_EQ(g.SplitBoundaryAt(0, 50.0), 2);
}

TEST(Geometry, Create1DProfileSkipsZeroThicknessLayers) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  // No phreatic line, and PL numbers 3 and 4 to see which layer numbers the profile takes over.
  g.PhreaticLine = 0;
  g.BoundaryAt(1)->PLLineAtTop = 3;
  g.BoundaryAt(2)->PLLineAtBottom = 4;
  g.Create1DProfileAt(80);  // the dike layer has no thickness there
  ASSERT_TRUE(g.Profile1D);
  EXPECT_FALSE(g.Is2D);
  const TDGeometry1D& p = *g.Profile1D;
  ASSERT_EQ(p.LayerCount(), 1);
  EXPECT_EQ(p.GetMaterialName(0), "Clay");
  EXPECT_EQ(p.GetTopLevel(0), -1.5);
  EXPECT_EQ(p.BottomLevel, -10);
  EXPECT_EQ(p.GetLayerId(0), "L0");
  EXPECT_FALSE(p.HasPhreaticLevel);
  // Without a phreatic line the level is the bottom level, -10.
  EXPECT_EQ(p.PhreaticLevel, -10);
  EXPECT_EQ(p.GetPlAtTop(0), 3);

  g.Is2D = true;
  g.PhreaticLine = 1;
  g.Create1DProfileAt(50);
  // At X 50 both layers have thickness; index 0 is the top layer, the dike, with its top at 4.
  ASSERT_EQ(g.Profile1D->LayerCount(), 2);
  EXPECT_EQ(g.Profile1D->GetMaterialName(0), "Dike material");
  EXPECT_EQ(g.Profile1D->GetTopLevel(0), 4);
  EXPECT_TRUE(g.Profile1D->HasPhreaticLevel);
  EXPECT_DOUBLE_EQ(g.Profile1D->PhreaticLevel, -1.25);
  EXPECT_EQ(g.Profile1D->GetPlAtBottom(1), 1);
}

TEST(Geometry, DeletingKeepsListsConsistent) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  int shared = 0;
  for (int i = 1; i <= g.CurveCount(); ++i)
    if (g.CurveAtIndex(i) == g.BoundaryAt(1)->LastCurve()) shared = i;
  ASSERT_GT(shared, 0);
  // Deleting the shared curve takes both boundaries using it with it.
  g.DeleteCurveAt(shared);
  EXPECT_EQ(g.BoundaryCount(), 1);
  EXPECT_EQ(g.PLLineCount(), 1);
  EXPECT_EQ(g.LayerMaterialName(1), "");
  const int curves = g.CurveCount();
  g.DeletePointAt(1);  // takes the bottom curve and boundary with it
  // The last boundary goes too, and the count drops to 0, not the -1 of an empty geometry.
  EXPECT_EQ(g.BoundaryCount(), 0);
  EXPECT_EQ(g.CurveCount(), curves - 1);
  g.DeleteAllPLLines();
  EXPECT_EQ(g.PLLineCount(), 0);
  for (int i = 1; i <= g.PointCount(); ++i)
    EXPECT_EQ(g.PointAtIndex(i)->LineKind, TDGeometryPoint::FreePoint) << i;
  // No line is left, so every point is free and goes with its curves.
  g.DeleteFreePoints();
  EXPECT_EQ(g.PointCount(), 0);
  EXPECT_EQ(g.CurveCount(), 0);
  g.ClearGeometry();
  // ClearGeometry returns the boundary count to -1, as in a new geometry.
  EXPECT_EQ(g.BoundaryCount(), -1);
}

TEST(Geometry, LayerCrossesLine) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  // The PL line runs through the dike layer and lies on or above the clay.
  EXPECT_TRUE(g.LayerCrossesLine(g.PLLineAt(1), 2));
  EXPECT_FALSE(g.LayerCrossesLine(g.PLLineAt(1), 1));
  TDGeometry h;
  BuildTwoLayerGeometry(h);
  AddLine(h, {{0, 8}, {100, 8}}, true);
  // A PL line at Y 8 lies above every layer, so it crosses none.
  EXPECT_FALSE(h.LayerCrossesLine(h.PLLineAt(2), 1));
}

TEST(Geometry, LabelPointLiesInsideTheLayer) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  std::unique_ptr<TDGeometryPoint> label = g.LayerLabelPoint(1);  // no shared curve
  ASSERT_TRUE(label);
  EXPECT_EQ(g.LayerAt(label->X(), label->Y()), 1);
  // Layer 3 does not exist, so there is no label point.
  EXPECT_FALSE(g.LayerLabelPoint(3));
  // A lens: the top leaves the bottom line between 30 and 70.
  TDGeometry lens;
  // The bottom line is straight; the top line rises to Y 3 at X 50 between 30 and 70, so layer 1
  // is a lens only there.
  AddLine(lens, {{0, 0}, {30, 0}, {70, 0}, {100, 0}});
  AddLine(lens, {{0, 0}, {30, 0}, {50, 3}, {70, 0}, {100, 0}});
  lens.SetLayerMaterialName(1, "Peat");
  label = lens.LayerLabelPoint(1);
  ASSERT_TRUE(label);
  // The label sits at X 50, the middle of the lens, and lies inside layer 1.
  EXPECT_EQ(label->X(), 50);
  EXPECT_EQ(lens.LayerAt(label->X(), label->Y()), 1);
}
