/*
 * Checks the shared table returned by GeometryParameters: its 14 entries in order, default,
 * minimum and maximum lookups by name, the kind of a text parameter, the values of the
 * LayerDistribution set, and dot-decimal formatting with three decimals, so 12.3456 prints as
 * 12.346.
 */
#include "geometry/geometry_parameters.h"

#include <gtest/gtest.h>

TEST(GeometryParametersTest, LayerDefaultsAndFormats) {
  const TDGeometryParameters& p = GeometryParameters();
  ASSERT_EQ(p.Count(), 14);
  EXPECT_EQ(p.Parameter(0).Name, "XRDCoordinate");
  EXPECT_EQ(p.Parameter(13).Name, "1DBottomLevel");
  EXPECT_TRUE(p.GetDefaultBool("LayerUseProbDefaults"));
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("LayerStandardDeviation"), 0.0);
  EXPECT_EQ(p.GetDefaultInt("LayerDistribution"), 0);
  EXPECT_EQ(p.GetDefaultInt("PLAtTop"), 0);
  EXPECT_EQ(p.GetMinimumInt("PLAtBottom"), -90);
  EXPECT_EQ(p.GetMaximumInt("PointIndex"), 1001);
  EXPECT_EQ(p.GetKind("MaterialName"), TParameterKind::Text);
  const TParameterSetInfoType* set = p.GetSetInfo("LayerDistribution")->AsSet();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->Count(), 5);
  // The set items carry their own values, which differ from their indices: item 0 holds 1 and item
  // 2 holds 3.
  EXPECT_EQ(set->Items[0].Value, 1);
  EXPECT_EQ(set->Items[2].Value, 3);
  EXPECT_EQ(p.FormatValueDot("XRDCoordinate", 12.3456), "12.346");
}
