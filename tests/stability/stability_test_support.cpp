/*
 * Builds test geometries of horizontal boundaries running from x 0 to 100 and turns a model
 * section writer's output into lines. LayeredGeometry spaces the boundaries 2 apart from -20
 * upward, and LayeredGeometryAt takes them as given.
 */
#include "stability/stability_test_support.h"

#include <gtest/gtest.h>

#include "geometry/geometry_boundary.h"
#include "geometry/geometry_curve.h"
#include "geometry/geometry_point.h"

std::unique_ptr<TDGeometry> LayeredGeometry(int layers) {
  std::vector<double> levels;
  // layers + 1 boundaries: 4 layers give -20, -18, -16, -14 and -12.
  for (int i = 0; i <= layers; ++i) levels.push_back(-20.0 + 2.0 * i);
  return LayeredGeometryAt(levels);
}

std::unique_ptr<TDGeometry> LayeredGeometryAt(const std::vector<double>& levels) {
  auto geometry = std::make_unique<TDGeometry>();
  for (double y : levels) {
    TDGeometryPoint left(0.0, y, 0.0);
    TDGeometryPoint right(100.0, y, 0.0);
    TDGeometryCurve curve;
    curve.AddPoint(&left);
    curve.AddPoint(&right);
    TDGeometryBoundary boundary;
    boundary.AddCurve(&curve);
    // A boundary the geometry refuses fails the running test, and the geometry is still returned
    // with the boundaries it took.
    EXPECT_TRUE(geometry->AddBoundary(&boundary));
  }
  return geometry;
}

std::vector<std::string> SectionLines(const TSTGlobals& model,
                                      void (*writer)(const TSTGlobals&, TTextFile&)) {
  TTextFile f = TTextFile::ToMemory();
  writer(model, f);
  return SplitLines(f.Text());
}
