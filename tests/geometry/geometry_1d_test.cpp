/*
 * Unit tests of the one-dimensional soil profile, covering the defaults of a new profile, the
 * bounds checks on the layer accessors, resizing, lookup by layer id, Assign and reading the
 * profile text block. A new profile holds one default layer. Every test builds its own profile, so
 * nothing carries over between tests. An out-of-range layer index throws EAssertionFailed, and
 * damaged text throws an error of the EError family.
 */
#include "geometry/geometry_1d.h"

#include <gtest/gtest.h>

#include "geometry/geometry_base.h"
#include "platform/errors.h"
#include "platform/text_file.h"

TEST(Geometry1D, NewProfileHoldsOneDefaultLayer) {
  TDGeometry1D p;
  ASSERT_EQ(p.LayerCount(), 1);
  EXPECT_EQ(p.GetLayerId(0), "L0");
  EXPECT_EQ(p.GetTopLevel(0), 0.0);
  EXPECT_EQ(p.GetMaterialName(0), "Onbepaald");
  EXPECT_EQ(p.GetOCRValue(0), 1.0);
  EXPECT_EQ(p.BottomLevel, -10.0);
  EXPECT_EQ(p.GetBottomOfLayer(0), -10.0);
  EXPECT_EQ(p.Name, "New Profile");
  EXPECT_EQ(p.SoilList, nullptr);
  EXPECT_EQ(p.InBetweenSandLayer, 0);
}

TEST(Geometry1D, TopLevelPullsBottomDown) {
  TDGeometry1DBase p;
  // Raising layer 0 to 2 leaves the bottom at -10; setting it to -12, below the bottom, pulls
  // BottomLevel down to -12 as well.
  p.SetTopLevel(0, 2.0);
  EXPECT_EQ(p.BottomLevel, -10.0);
  p.SetTopLevel(0, -12.0);
  EXPECT_EQ(p.BottomLevel, -12.0);
  // There is only one layer, so index 1 on a setter and -1 or 3 on a getter all throw.
  EXPECT_THROW(p.SetTopLevel(1, 0), EAssertionFailed);
  EXPECT_THROW(p.GetMaterialName(-1), EAssertionFailed);
  EXPECT_THROW(p.GetOCRValue(3), EAssertionFailed);
}

TEST(Geometry1D, LayerCountKeepsAndZeroes) {
  TDGeometry1DBase p;
  // Growing from one layer to three keeps layer 0's values and gives the new layers empty names,
  // zero OCR and zero bottoms.
  p.SetLayerCount(3);
  EXPECT_EQ(p.GetMaterialName(0), "Onbepaald");
  EXPECT_EQ(p.GetMaterialName(2), "");
  EXPECT_EQ(p.GetOCRValue(2), 0.0);
  EXPECT_EQ(p.GetBottomOfLayer(1), 0.0);
  // New layers have empty ids until RenumberLayerIds gives each one "L" plus its index.
  p.RenumberLayerIds();
  EXPECT_EQ(p.GetLayerId(2), "L2");
  // With no layers, GetLayerId returns an empty string for any index instead of throwing.
  p.SetLayerCount(0);
  EXPECT_EQ(p.GetLayerId(0), "");
  EXPECT_EQ(p.GetLayerId(-1), "");
}

TEST(Geometry1D, LayerIndexById) {
  TDGeometry1DBase p;
  p.SetLayerCount(2);
  p.RenumberLayerIds();
  // The lookup ignores case, so "l1" finds L1; an unknown id or an empty one gives -1.
  EXPECT_EQ(p.LayerIndexById("l1"), 1);
  EXPECT_EQ(p.LayerIndexById("L7"), -1);
  EXPECT_EQ(p.LayerIndexById(""), -1);
  p.SetLayerId(0, "Sand");
  p.SetLayerId(1, "SAND");
  EXPECT_EQ(p.LayerIndexById("Clay"), -1);
  // When two ids match regardless of case, the lookup throws EGeometryError naming the id as it
  // was asked for, instead of returning either index.
  try {
    p.LayerIndexById("sand");
    FAIL();
  } catch (const EGeometryError& e) {
    EXPECT_STREQ(e.what(), "Duplicate Layer Id \"sand\"");
  }
}

TEST(Geometry1D, AssignCopiesAllButIds) {
  TDGeometry1DBase source;
  source.SetLayerCount(2);
  source.SetLayerId(1, "Peat");
  source.SetTopLevel(1, -3);
  source.SetMaterialName(1, "Peat");
  source.SetPlAtTop(1, 2);
  source.SetOCRValue(1, 1.5);
  source.SetBottomLevel(-20);
  source.PhreaticLevel = -1;
  source.HasPhreaticLevel = true;
  source.BottomSandLayer = 1;
  source.Name = "P1";
  TDGeometry1D target;
  // Assign copies levels, materials, PL numbers, OCR and profile settings but not ids: the target
  // keeps its own L0, and its new second layer stays without an id.
  target.Assign(source);
  ASSERT_EQ(target.LayerCount(), 2);
  EXPECT_EQ(target.GetLayerId(0), "L0");
  EXPECT_EQ(target.GetLayerId(1), "");
  EXPECT_EQ(target.GetMaterialName(1), "Peat");
  EXPECT_EQ(target.GetPlAtTop(1), 2);
  EXPECT_EQ(target.GetOCRValue(1), 1.5);
  EXPECT_EQ(target.BottomLevel, -20);
  EXPECT_TRUE(target.HasPhreaticLevel);
  EXPECT_EQ(target.BottomSandLayer, 1);
  EXPECT_EQ(target.Name, "P1");
  TDObject other;
  // Assigning from an object that is not a 1D profile fails with EAssertionFailed.
  EXPECT_THROW(target.Assign(other), EAssertionFailed);
}

TEST(Geometry1D, ReadProfileTextByFormatCode) {
  // The count comes first, then a level line and a name line for each layer, then the format code,
  // the phreatic level, the bottom level, X and Y. The text after 1.5 on the level line is
  // ignored. Code 0 still reads the phreatic level but leaves HasPhreaticLevel false.
  TTextFile plain = TTextFile::FromText("2\n  1.5 top\n Clay\n-2\nSand\n0\n-0.5\n-8\n10\n20\n");
  TDGeometry1D p;
  p.ReadProfileText(plain, 0);
  ASSERT_EQ(p.LayerCount(), 2);
  EXPECT_EQ(p.GetTopLevel(0), 1.5);
  EXPECT_EQ(p.GetMaterialName(0), " Clay");  // a name is the whole line
  EXPECT_EQ(p.GetMaterialName(1), "Sand");
  EXPECT_FALSE(p.HasPhreaticLevel);
  EXPECT_EQ(p.PhreaticLevel, -0.5);
  EXPECT_EQ(p.BottomLevel, -8);
  EXPECT_EQ(p.XCoordinate, 10);
  EXPECT_EQ(p.YCoordinate, 20);
  EXPECT_EQ(p.GetPlAtTop(0), 0);
  EXPECT_EQ(p.GetOCRValue(0), 1.0);  // kept from the reset layer
  EXPECT_EQ(p.GetOCRValue(1), 0.0);

  // With format code 5, after X and Y each layer gives PL at top, PL at bottom, two excess pore
  // pressures (the second at the bottom) and OCR, and the phreatic level counts as present.
  TTextFile full = TTextFile::FromText(
      "1\r\n3.25\r\nPeat\r\n5\r\n1.0\r\n-15\r\n0\r\n0\r\n2\r\n3\r\n0.1\r\n0.2\r\n1.7\r\n");
  TDGeometry1D q;
  q.ReadProfileText(full, 0);
  EXPECT_TRUE(q.HasPhreaticLevel);
  EXPECT_EQ(q.GetTopLevel(0), 3.25);
  EXPECT_EQ(q.BottomLevel, -15);
  EXPECT_EQ(q.GetPlAtTop(0), 2);
  EXPECT_EQ(q.GetPlAtBottom(0), 3);
  EXPECT_EQ(q.GetExcessPorePressureAtBottom(0), 0.2);
  EXPECT_EQ(q.GetOCRValue(0), 1.7);
}

TEST(Geometry1D, DamagedProfileBlocksFail) {
  const char* damaged[] = {
      "",                                   // empty
      "x\n",                                // letters for the count
      "-1\n",                               // negative count
      "2000000000\n1.0\nClay\n",            // count larger than the data
      "1\n1.0\n",                           // ends before the name
      "1\n1.0\nClay\n0\n0\n-5\n",           // ends in the trailing values
      "1\n1.0\nClay\n3\n0\n-5\n0\n0\n1\n",  // ends in the PL numbers
      "1\nabc\nClay\n0\n0\n-5\n0\n0\n",     // letters for a level
  };
  // Every damaged block must end in an exception of the EError family; the huge count must fail on
  // the missing data rather than succeed.
  for (const char* text : damaged) {
    TTextFile f = TTextFile::FromText(text);
    TDGeometry1D p;
    EXPECT_THROW(p.ReadProfileText(f, 0), EError) << text;
  }
}
