/*
 * Round-trip tests for stress curves, bond stress diagrams, the lateral and shear variants, their
 * lists and yield stress tables in the bracketed text format. The helpers write an object or list
 * to an in-memory text file at version 1000 and split it into lines, or join lines and pass them
 * to SafeRead. The tests pin the exact written layout and defaults, the reader's tolerance for
 * case, comma decimals and unknown names, and the split of read failures into assertion errors and
 * conversion errors. They also cover Assign between curve classes and the lists' checks on item
 * class.
 */
#include "soil/stress_curve.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "soil/yield_stress.h"
#include "support/test_text.h"

namespace {

std::vector<std::string> Written(const TDObject& object) {
  TTextFile f = TTextFile::ToMemory();
  object.WriteToText(f, 1000);
  return SplitLines(f.Text());
}

std::vector<std::string> Written(const TDList& list) {
  TTextFile f = TTextFile::ToMemory();
  list.WriteToText(f, 1000);
  return SplitLines(f.Text());
}

// The version is a local variable because SafeRead takes it by reference.
template <class T>
void Read(T& object, const std::vector<std::string>& lines) {
  TTextFile f = TTextFile::FromText(JoinLines(lines));
  int version = 1000;
  object.SafeRead(f, version);
}

// Reference layout: begin tag, name, point count, a block of four named values for each point,
// then the number of tests and the end tag.
const std::vector<std::string> ClayACurve{"[STRESS CURVE]",
                                          "Clay A",
                                          "2",
                                          "[POINT]",
                                          "SoilStressTableSigma=0.00",
                                          "SoilStressTableTau=5.00",
                                          "SoilStressTableTauCharacteristic=4.00",
                                          "SoilStressTableTauMean=6.00",
                                          "[END OF POINT]",
                                          "[POINT]",
                                          "SoilStressTableSigma=100.00",
                                          "SoilStressTableTau=40.50",
                                          "SoilStressTableTauCharacteristic=35.00",
                                          "SoilStressTableTauMean=45.00",
                                          "[END OF POINT]",
                                          "SoilStressTableNumberOfTests=3",
                                          "[END OF STRESS CURVE]"};

}  // namespace

// Builds a curve and compares what it writes with the reference. It then reads the reference back
// and writes it again, which must give the same lines.
TEST(StressCurveTest, WritesTheExampleCurveLineForLine) {
  TDStressCurve curve;
  curve.Name = "Clay A";
  curve.SetPoint(0, {0, 5, 4, 6});
  curve.SetPoint(1, {100, 40.5, 35, 45});
  curve.NumberOfTests = 3;
  EXPECT_EQ(Written(curve), ClayACurve);

  TDStressCurve read;
  Read(read, ClayACurve);
  EXPECT_EQ(read.Name, "Clay A");
  ASSERT_EQ(read.PointCount(), 2);
  EXPECT_DOUBLE_EQ(read.GetPoint(1).Tau, 40.5);
  EXPECT_DOUBLE_EQ(read.GetPoint(1).TauMean, 45);
  EXPECT_EQ(read.NumberOfTests, 3);
  EXPECT_EQ(Written(read), ClayACurve);
}

TEST(StressCurveTest, DefaultsOfTheFamily) {
  // A default curve is named "Curve (1)", has two zero points and writes 0 tests.
  EXPECT_EQ(Written(TDStressCurve()),
            (std::vector<std::string>{
                "[STRESS CURVE]", "Curve (1)", "2", "[POINT]", "SoilStressTableSigma=0.00",
                "SoilStressTableTau=0.00", "SoilStressTableTauCharacteristic=0.00",
                "SoilStressTableTauMean=0.00", "[END OF POINT]", "[POINT]",
                "SoilStressTableSigma=0.00", "SoilStressTableTau=0.00",
                "SoilStressTableTauCharacteristic=0.00", "SoilStressTableTauMean=0.00",
                "[END OF POINT]", "SoilStressTableNumberOfTests=0", "[END OF STRESS CURVE]"}));
  TDBondStressDiagram bond;
  // Point 1 is given four values, but the bond diagram writes only sigma and tau under its own
  // names and has no line for the number of tests.
  bond.SetPoint(1, {12.5, 3, 7, 8});
  EXPECT_EQ(Written(bond),
            (std::vector<std::string>{
                "[STRESS CURVE]", "Curve (1)", "2", "[POINT]",
                "SoilBondStressTableSigmaUltimate=0.00", "SoilBondStressTableTauUltimate=0.00",
                "[END OF POINT]", "[POINT]", "SoilBondStressTableSigmaUltimate=12.50",
                "SoilBondStressTableTauUltimate=3.00", "[END OF POINT]", "[END OF STRESS CURVE]"}));
  TSTLateralStress lateral;
  EXPECT_EQ(lateral.PointCount(), 1);
  EXPECT_EQ(lateral.MinimumPointCount, 1);
  EXPECT_EQ(lateral.Settings, (std::array<std::uint8_t, 4>{1, 0, 1, 1}));
  // Three significant digits, two decimals.
  lateral.SetPoint(0, {1.5, 22.25, 0, 0});
  // Traced: 22.25 rounds to 22.3 at three significant digits and is then written as 22.30.
  EXPECT_EQ(Written(lateral),
            (std::vector<std::string>{"[STRESS CURVE]", "Curve (1)", "1", "[POINT]",
                                      "DistanceNailHead=1.50", "SigmaUltimate=22.30",
                                      "[END OF POINT]", "[END OF STRESS CURVE]"}));
  TSTShearStress shear;
  EXPECT_EQ(shear.SigmaName, "DistanceNailHead");
  // The shear curve shares the lateral curve's sigma name and registry pointer.
  EXPECT_EQ(shear.Registry, lateral.Registry);
}

TEST(StressCurveTest, ReaderAcceptsCaseCommasAndPartialPoints) {
  TDStressCurve curve;
  // The begin tag, name and count are trimmed of blanks, value names ignore case, a comma decimal
  // is read as a point, and unknown names are skipped. The third point, counted but with no block,
  // stays at zero.
  Read(curve, {" [STRESS CURVE] ", "  Clay B ", " 3", "[POINT]", "soilstresstabletau=12,5",
               "SoilStressTableSigma = 99", "UnknownValue=7", "[END OF POINT]", "[POINT]",
               "SOILSTRESSTABLESIGMA=1.5", "[END OF POINT]", "SoilStressTableNumberOfTests=2.5",
               "[END OF STRESS CURVE]"});
  EXPECT_EQ(curve.Name, "Clay B");
  ASSERT_EQ(curve.PointCount(), 3);
  EXPECT_DOUBLE_EQ(curve.GetPoint(0).Tau, 12.5);
  EXPECT_DOUBLE_EQ(curve.GetPoint(0).Sigma, 0);  // the name carries a blank
  EXPECT_DOUBLE_EQ(curve.GetPoint(1).Sigma, 1.5);
  EXPECT_DOUBLE_EQ(curve.GetPoint(2).Sigma, 0);
  // Counts of tests round half to even: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(curve.NumberOfTests, 2);

  Read(curve,
       {"[STRESS CURVE]", "C", "1", "SoilStressTableNumberOfTests=3.5", "[END OF STRESS CURVE]"});
  EXPECT_EQ(curve.NumberOfTests, 4);
  // Reading into the same object replaces its point count with the new count of 1.
  EXPECT_EQ(curve.PointCount(), 1);

  // A bond stress diagram ignores values it does not write.
  TDBondStressDiagram bond;
  Read(bond, {"[STRESS CURVE]", "B", "2", "[POINT]", "SoilStressTableTauMean=6",
              "SoilBondStressTableTauUltimate=4", "[END OF POINT]",
              "SoilStressTableNumberOfTests=9", "[END OF STRESS CURVE]"});
  // The bond diagram reads only its own names, so TauMean and the number of tests stay at zero.
  EXPECT_DOUBLE_EQ(bond.GetPoint(0).TauMean, 0);
  EXPECT_DOUBLE_EQ(bond.GetPoint(0).Tau, 4);
  EXPECT_EQ(bond.NumberOfTests, 0);
}

TEST(StressCurveTest, ReaderFailsCleanly) {
  struct TCase {
    std::vector<std::string> Lines;
    const char* Why;
  };
  // A begin tag that differs in any way, a negative count, a value outside a point block, and a
  // point block past the declared count all fail by assertion.
  const std::vector<TCase> assertions{
      {{"[STRESS CURVES]", "A", "1", "[END OF STRESS CURVE]"}, "wrong begin line"},
      {{"[stress curve]", "A", "1", "[END OF STRESS CURVE]"}, "begin line in other case"},
      {{"[STRESS CURVE]", "A", "-1", "[END OF STRESS CURVE]"}, "negative count"},
      {{"[STRESS CURVE]", "A", "1", "SoilStressTableTau=1", "[END OF STRESS CURVE]"},
       "value before the first point"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "[END OF POINT]", "[POINT]", "SoilStressTableTau=1",
        "[END OF POINT]", "[END OF STRESS CURVE]"},
       "point beyond the count"},
  };
  for (const TCase& c : assertions) {
    TDStressCurve curve;
    EXPECT_THROW(Read(curve, c.Lines), EAssertionFailed) << c.Why;
  }
  // Conversion errors: a count or value that does not parse, even for an ignored name; an empty
  // line; a file cut off; and any count larger than the lines that follow could back.
  const std::vector<TCase> conversions{
      {{"[STRESS CURVE]", "A", "2 points", "[END OF STRESS CURVE]"}, "count with text"},
      {{"[STRESS CURVE]", "A", "", "[END OF STRESS CURVE]"}, "empty count"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "SoilStressTableTau=x", "[END OF POINT]",
        "[END OF STRESS CURVE]"},
       "value not a number"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "Ignored =x", "[END OF POINT]",
        "[END OF STRESS CURVE]"},
       "ignored value not a number"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "", "[END OF POINT]", "[END OF STRESS CURVE]"},
       "empty line"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "SoilStressTableTau=1"}, "cut off in a point"},
      {{"[STRESS CURVE]", "A", "1", "[POINT]", "[END OF POINT]"}, "cut off after a point"},
      {{"[STRESS CURVE]", "A", "2000000000", "[END OF STRESS CURVE]"}, "absurd count"},
      // Within the largest count, but without the lines to back it: a list of
      // such curves would take gigabytes of memory from a few kilobytes of file.
      {{"[STRESS CURVE]", "A", "1000000", "[END OF STRESS CURVE]"}, "count without lines"},
      {{"[STRESS CURVE]", "A", "300", "[POINT]", "SoilStressTableTau=1", "[END OF POINT]",
        "[END OF STRESS CURVE]"},
       "count far beyond its point blocks"},
  };
  for (const TCase& c : conversions) {
    TDStressCurve curve;
    EXPECT_THROW(Read(curve, c.Lines), EConvertError) << c.Why;
  }
}

// Assign works across curve classes. The stress curve takes the bond diagram's name, points,
// SigmaName, WriteNumberOfTests and Reserved, but keeps ID -1.
TEST(StressCurveTest, AssignCopiesPointsAndNames) {
  TDBondStressDiagram source;
  source.Name = "Nail soil";
  source.ID = 4;
  source.SetPointCount(5);
  source.SetPoint(4, {1, 2, 3, 4});
  source.Reserved = true;
  TDStressCurve curve;
  curve.Assign(source);
  EXPECT_EQ(curve.Name, "Nail soil");
  EXPECT_EQ(curve.ID, -1);
  ASSERT_EQ(curve.PointCount(), 5);
  EXPECT_DOUBLE_EQ(curve.GetPoint(4).TauMean, 4);
  EXPECT_EQ(curve.SigmaName, "SoilBondStressTableSigmaUltimate");
  EXPECT_FALSE(curve.WriteNumberOfTests);
  EXPECT_TRUE(curve.Reserved);
  // A yield stress is not an accepted source, index 5 of 5 points is out of range, and a negative
  // count fails by assertion.
  EXPECT_THROW(curve.Assign(TDYieldStress()), EAssertionFailed);
  EXPECT_THROW(curve.GetPoint(5), EAssertionFailed);
  EXPECT_THROW(curve.SetPointCount(-1), EAssertionFailed);
  // SetMinimumPointCount only grows the count: 7 raises it, and 2 leaves it at 7.
  curve.SetMinimumPointCount(7);
  EXPECT_EQ(curve.PointCount(), 7);
  curve.SetMinimumPointCount(2);
  EXPECT_EQ(curve.PointCount(), 7);
}

TEST(StressCurveListTest, ItemClassesAndCopies) {
  TDStressCurveList curves;
  // An empty list writes only its count line, padded to width five.
  EXPECT_EQ(Written(curves), std::vector<std::string>{"    0 = number of items"});
  try {
    // A list accepts only its own item class; the message is checked exactly.
    curves.Add(std::make_unique<TDBondStressDiagram>());
    FAIL() << "no error";
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "Incompatible item classes");
  }
  TDBondStressDiagramList bonds;
  EXPECT_THROW(bonds.Add(std::make_unique<TDStressCurve>()), EAssertionFailed);
  EXPECT_FALSE(bonds.WriteExtraValues);
  EXPECT_EQ(bonds.SigmaName, "SoilBondStressTableSigmaUltimate");

  // AddItem(-1) makes a new curve, and AddItem(i) adds a separate copy of item i.
  TDStressCurve* first = curves.AddItem(-1);
  first->Name = "Clay";
  curves.AddItem(0)->Name = "Peat";
  curves.AddItem(1);
  ASSERT_EQ(curves.Count(), 3);
  EXPECT_EQ(curves.Curves(1)->Name, "Peat");
  EXPECT_NE(curves.Curves(1), curves.Curves(2));
  EXPECT_EQ(curves.CurveByName("PEAT"), curves.Curves(1));
  EXPECT_EQ(curves.CurveByName("Sand"), nullptr);
  // AddOrCreate with null adds at index 3, and Add(nullptr) adds index 4. Asking to copy that
  // index gives nullptr without changing the count.
  EXPECT_EQ(curves.AddOrCreate(nullptr), 3);
  curves.Add(nullptr);
  EXPECT_EQ(curves.AddItem(4), nullptr);
  EXPECT_EQ(curves.Count(), 5);

  // Each copy takes the target list's item class, which the typeid check confirms.
  bonds.AppendCopies(curves);  // the copies become bond stress diagrams
  ASSERT_EQ(bonds.Count(), 5);
  EXPECT_EQ(typeid(*bonds.Curves(0)), typeid(TDBondStressDiagram));
  EXPECT_EQ(bonds.Curves(0)->Name, "Clay");
  // The last source entry, added as null, still gives a bond diagram with the default name.
  EXPECT_EQ(bonds.Curves(4)->Name, "Curve (1)");
}

TEST(StressCurveListTest, ListsReadIntoTheirItemClass) {
  TDBondStressDiagramList bonds;
  bonds.AddItem(-1)->Name = "First";
  bonds.AddItem(-1)->Name = "Second";
  bonds.Curves(1)->SetPoint(0, {1.25, 2.5, 0, 0});
  std::vector<std::string> lines = Written(bonds);
  // A list writes its count line first, then each curve.
  EXPECT_EQ(lines.front(), "    2 = number of items");

  TDBondStressDiagramList read;
  TTextFile f = TTextFile::FromText(JoinLines(lines));
  int version = TDBondStressDiagramList::FormatVersion;
  read.ReadFromText(f, version);
  ASSERT_EQ(read.Count(), 2);
  // Items read back get their position as ID, and writing them again gives the same lines.
  EXPECT_EQ(read.Curves(1)->ID, 1);
  EXPECT_DOUBLE_EQ(read.Curves(1)->GetPoint(0).Tau, 2.5);
  EXPECT_EQ(Written(read), lines);
}

TEST(YieldStressTest, WritesAndReadsPointBlocks) {
  TDYieldStress empty;
  // Yield stress tables have no name line; an empty table writes only its tags and a zero count.
  EXPECT_EQ(Written(empty), (std::vector<std::string>{"[YIELD STRESSES]", "    0 = number of items",
                                                      "[END OF YIELD STRESSES]"}));
  TDYieldStress yieldStress;
  yieldStress.SetPointCount(2);
  yieldStress.SetPoint(0, {10, -2.5, 35.125});
  yieldStress.SetPoint(1, {20.75, -4, 50});
  // Each point value is written with three decimals.
  const std::vector<std::string> expected{"[YIELD STRESSES]",
                                          "    2 = number of items",
                                          "[YIELD STRESS POINT]",
                                          "SoilYieldStressTableX=10.000",
                                          "SoilYieldStressTableY=-2.500",
                                          "SoilYieldStressTableYieldStress=35.125",
                                          "[END OF YIELD STRESS POINT]",
                                          "[YIELD STRESS POINT]",
                                          "SoilYieldStressTableX=20.750",
                                          "SoilYieldStressTableY=-4.000",
                                          "SoilYieldStressTableYieldStress=50.000",
                                          "[END OF YIELD STRESS POINT]",
                                          "[END OF YIELD STRESSES]"};
  EXPECT_EQ(Written(yieldStress), expected);

  TDYieldStress read;
  read.Name = "kept";
  Read(read, expected);
  // The read leaves Name untouched, because the format carries no name.
  EXPECT_EQ(read.Name, "kept");  // no name line
  ASSERT_EQ(read.PointCount(), 2);
  EXPECT_DOUBLE_EQ(read.GetPoint(0).YieldStress, 35.125);
  EXPECT_EQ(Written(read), expected);

  // An unpadded count line is accepted, and point values update the points already there.
  Read(read, {"[YIELD STRESSES]", "1 = number of items", "[YIELD STRESS POINT]",
              "soilyieldstresstabley=1,5", "Other=2", "[END OF YIELD STRESS POINT]",
              "[END OF YIELD STRESSES]"});
  ASSERT_EQ(read.PointCount(), 1);
  EXPECT_DOUBLE_EQ(read.GetPoint(0).Y, 1.5);
  EXPECT_DOUBLE_EQ(read.GetPoint(0).X, 10);  // kept from before: no line for it

  TDYieldStress copy;
  copy.Assign(yieldStress);
  EXPECT_EQ(Written(copy), expected);
}

TEST(YieldStressTest, ReaderFailsCleanly) {
  TDYieldStress y;
  // A wrong begin tag and point blocks past the count fail by assertion. A count that is not a
  // number gives an EError with the message shown. A file cut off inside a point, or a count of a
  // million with no lines behind it, gives a conversion error.
  EXPECT_THROW(Read(y, {"[YIELD STRESS]", "0", "[END OF YIELD STRESSES]"}), EAssertionFailed);
  try {
    Read(y, {"[YIELD STRESSES]", "many = number of items", "[END OF YIELD STRESSES]"});
    FAIL() << "no error";
  } catch (const EError& e) {
    EXPECT_EQ(e.Message(), "InputFile ReadError");
  }
  EXPECT_THROW(Read(y, {"[YIELD STRESSES]", "1", "[YIELD STRESS POINT]"}), EConvertError);
  EXPECT_THROW(Read(y, {"[YIELD STRESSES]", "0", "[YIELD STRESS POINT]", "SoilYieldStressTableX=1",
                        "[END OF YIELD STRESS POINT]", "[END OF YIELD STRESSES]"}),
               EAssertionFailed);
  EXPECT_THROW(Read(y, {"[YIELD STRESSES]", "-2", "[END OF YIELD STRESSES]"}), EAssertionFailed);
  EXPECT_THROW(Read(y, {"[YIELD STRESSES]", "1000000", "[END OF YIELD STRESSES]"}), EConvertError);
}
