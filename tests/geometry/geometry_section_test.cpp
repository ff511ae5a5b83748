/*
 * Tests how a geometry writes and reads its text section. Written captures WriteGeometrySection
 * output in memory, SectionBody drops the header line, and ReadSection feeds text back through
 * ReadGeometrySection. Round trips then compare the read-back geometry with its source through the
 * same_geometry helpers. Golden-file, layout, keyword, damaged-input and capacity cases fix the
 * format and the exact message a failing read throws. One test goes through ReadGeometryFile on
 * real files in a temporary folder: a 2D section after a soil collection, a 1D section, a file
 * with neither, and a missing file.
 */
#include <gtest/gtest.h>

#include "support/same_geometry.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry_fixtures.h"
#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "platform/text_file.h"
#include "soil/soil_list.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace {

// Returns the whole written text, header line included; the expected strings in these tests show
// every line ending in "\r\n".
std::string Written(TDGeometry& g) {
  TTextFile f = TTextFile::ToMemory();
  g.WriteGeometrySection(f);
  return f.Text();
}

// Reads a section given without its "[GEOMETRY DATA]" line.
void ReadSection(TDGeometry& g, const std::string& text) {
  TTextFile f = TTextFile::FromText(text);
  // Whatever the reader throws reaches the caller; DamagedSectionsFail relies on this to catch
  // EGeometryError per case.
  g.ReadGeometrySection(f);
}

// The written section of a geometry, without its first line, ready to read.
std::string SectionBody(TDGeometry& g) {
  std::string text = Written(g);
  // If the text had no newline, find returns npos and npos + 1 wraps to 0, so the whole text would
  // be returned.
  return text.substr(text.find('\n') + 1);
}

}  // namespace

TEST(GeometrySection, WritesTheReviewedLayout) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  std::string golden = ReadBytes(TestDataDir() + "/geometry/two_layer_section.txt");
  ASSERT_FALSE(golden.empty());
  // Compared byte for byte, so any change in spacing, line ends or number format fails this test.
  EXPECT_EQ(Written(g), golden);
}

TEST(GeometrySection, SmallLayouts) {
  TDGeometry g;
  g.AddPoint(1.5, -2.25, 0);
  std::string text = Written(g);
  // One point row: the index right-aligned in 8 columns, then X, Y and Z each in 15 columns with
  // three decimals; Z is 0.000 because AddPoint got 0.
  EXPECT_NE(text.find("[POINTS]\r\n      1  - Number of geometry points -\r\n"
                      "       1          1.500         -2.250          0.000\r\n"),
            std::string::npos);
  // Never a boundary: the counts are written as stored.
  EXPECT_NE(text.find("[BOUNDARIES]\r\n  -1 - Number of boundaries -\r\n[END OF BOUNDARIES]"),
            std::string::npos);
  // With no boundary at all, -2 is the layer count expected in the written text.
  EXPECT_NE(text.find("[LAYERS]\r\n  -2 - Number of layers -\r\n[END OF LAYERS]"),
            std::string::npos);
}

TEST(GeometrySection, LongCurveListsBreakAfterTenNumbers) {
  TDGeometry g;
  std::vector<std::pair<double, double>> xy;
  // Thirteen points at X = 0, 10, ..., 120 make one boundary of 12 curves.
  for (int i = 0; i <= 12; ++i) xy.push_back({i * 10.0, 0});
  AddLine(g, xy);
  std::string text = Written(g);
  // The curve numbers wrap after ten per line, each in a field 6 wide, so 11 and 12 start a second
  // line.
  EXPECT_NE(text.find("  12 - number of curves on boundary, next line(s) are curvenumbers\r\n"
                      "         1     2     3     4     5     6     7     8     9    10\r\n"
                      "        11    12\r\n"),
            std::string::npos);
  TDGeometry back;
  // The wrapped list must read back into an equal geometry.
  ReadSection(back, SectionBody(g));
  EXPECT_TRUE(IsSameGeometry(back, g));
}

TEST(GeometrySection, RoundTripKeepsEverything) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  // A nonzero Z, checked below to show it is not read back.
  g.PointAtIndex(3)->SetZ(7.5);
  g.BoundaryAt(1)->UseProbabilisticDefaults = false;
  g.BoundaryAt(1)->StandardDeviation = 0.125;
  g.BoundaryAt(2)->Distribution = 3;
  g.BoundaryAt(2)->PLLineAtBottom = 99;
  g.WorldCoordinates = {1.25, -2.5, 100, 30};
  // A second PL line, so PhreaticLine = 2 refers to an existing line and is kept on writing.
  AddLine(g, {{0, -3}, {100, -3}}, true);
  g.PhreaticLine = 2;
  TDGeometry back;
  ReadSection(back, SectionBody(g));
  EXPECT_TRUE(IsSameGeometry(back, g));
  EXPECT_TRUE(SamePoints(back, g));
  EXPECT_TRUE(SameCurves(back, g));
  EXPECT_TRUE(SameBoundaries(back, g));
  EXPECT_TRUE(SamePLLines(back, g));
  EXPECT_TRUE(SameLayerNames(back, g));
  EXPECT_EQ(back.PointAtIndex(3)->Z(), 0);  // Z is written, never read
  EXPECT_EQ(back.WorldCoordinates, g.WorldCoordinates);
  EXPECT_EQ(back.PhreaticLine, 2);
  EXPECT_EQ(back.BoundaryAt(2)->PLLineAtBottom, 99);
  EXPECT_TRUE(back.Is2D);
  // The read geometry comes back as 2D and passes the validity check.
  EXPECT_TRUE(back.IsValid());
  // With Z back to 0 the source matches what was read, so both must now write the same text.
  g.PointAtIndex(3)->SetZ(0);
  EXPECT_EQ(Written(back), Written(g));
}

TEST(GeometrySection, PhreaticLineIsCappedOnWriteOnly) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  AddLine(g, {{0, -3}, {100, -3}}, true);
  // Only two PL lines exist here, so 3 is out of range.
  g.PhreaticLine = 3;
  std::string text = Written(g);
  // Written as 2, the number of PL lines, while the stored value stays 3.
  EXPECT_NE(text.find("   2 - Number of the piezometric level line"), std::string::npos);
  EXPECT_EQ(g.PhreaticLine, 3);  // writing leaves the geometry as it is
  // A second write gives the same text, so the first write changed nothing.
  EXPECT_EQ(Written(g), text);
  TDGeometry back;
  // Reading takes the number as given: 3 is kept although no PL line exists.
  ReadSection(back, "[PHREATIC LINE]\n   3 - phreatic\n[END OF PHREATIC LINE]\n");
  EXPECT_EQ(back.PhreaticLine, 3);
}

TEST(GeometrySection, KeywordRules) {
  const std::string points = "  1 - count\n 1 2.5 3.5 0.0\n";
  TDGeometry lower;
  // A lowercase keyword is still recognised.
  ReadSection(lower, "[points]\n" + points);
  EXPECT_EQ(lower.PointCount(), 1);
  TDGeometry indented;
  ReadSection(indented, " [POINTS]\n" + points);
  // A keyword that does not start in the first column is not recognised, so its point list is
  // skipped.
  EXPECT_EQ(indented.PointCount(), 0);
  // Nothing is read past the end keyword.
  TDGeometry ended;
  ReadSection(ended, "[END OF GEOMETRY DATA]\n[POINTS]\n" + points);
  EXPECT_EQ(ended.PointCount(), 0);
}

TEST(GeometrySection, ReadingDetails) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  g.SetLayerMaterialName(1, "Clay");
  std::string text = SectionBody(g);
  // The accuracy value is never read; a long material name is cut to 25.
  text.replace(text.find("0.0010"), 6, "9.9999");
  // "       Clay" is 11 characters (7 spaces and the name); it becomes 3 spaces and a 30-letter
  // name, which is read back as 25 letters.
  text.replace(text.find("       Clay"), 11, "   " + std::string(30, 'M'));
  TDGeometry back;
  ReadSection(back, text);
  EXPECT_EQ(back.LayerMaterialName(1), std::string(25, 'M'));
  EXPECT_TRUE(SamePoints(back, g));

  // Numbers spread over lines, commas nowhere, a point numbered unlike its
  // position (the position counts).
  TDGeometry spread;
  // Traced: count 2; the first point is numbered 7 yet lands at position 1 with X 1.0 and Y 2.0,
  // and the 9.9 after Y on its line is left unused; the second point has X 3.0 and Y 4.0.
  ReadSection(spread, "[POINTS]\n2\n7\n 1.0\n 2.0 9.9\n 2 3.0 4.0\n[END OF POINTS]\n");
  ASSERT_EQ(spread.PointCount(), 2);
  EXPECT_EQ(spread.PointAtIndex(1)->Y(), 2.0);
  EXPECT_EQ(spread.PointAtIndex(2)->X(), 3.0);
  // Points only: the limits follow the points.
  EXPECT_EQ(spread.RightLimit(), 3.0);
  EXPECT_EQ(spread.LeftLimit(), 1.0);
}

TEST(GeometrySection, DamagedSectionsFail) {
  TDGeometry good;
  BuildTwoLayerGeometry(good);
  const std::string body = SectionBody(good);
  // Builds a damaged copy of the body; the EXPECT names any search string that no longer occurs in
  // the written layout.
  auto replaced = [&body](const std::string& from, const std::string& to) {
    std::string text = body;
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Each case holds its label, the damaged text, and the section keyword the error message must
  // name.
  struct Case {
    std::string name, text, keyword;
  } cases[] = {
      {"truncated in the points", body.substr(0, body.find("       7")), "[POINTS]"},
      {"truncated in the curves", body.substr(0, body.find("     5 - Curve")), "[CURVES]"},
      {"truncated in the layers", body.substr(0, body.find("       Dike")), "[LAYERS]"},
      {"huge point count", replaced("     14  - Number", "2000000000 - Number"), "[POINTS]"},
      {"huge curve count", replaced("  11 - Number of curves", "99999999 - N"), "[CURVES]"},
      {"huge layer count", replaced("   2 - Number of layers", "1000000 - N"), "[LAYERS]"},
      {"huge boundary list", replaced("       1 - number of curves on boundary", "  900000000 - n"),
       "[BOUNDARIES]"},
      {"point position beyond the list", replaced("         3     4", "         3    15"),
       "[CURVES]"},
      {"point position zero", replaced("         3     4", "         0     4"), "[CURVES]"},
      {"negative point position", replaced("         3     4", "        -3     4"), "[CURVES]"},
      {"point position beyond capacity", replaced("         3     4", "         3 16000"),
       "[CURVES]"},
      {"lowest integer as point position", replaced("         3     4", "         3 -2147483648"),
       "[CURVES]"},
      {"lowest integer as curve position",
       replaced("         2     3     4", "         2 -2147483648     4"), "[BOUNDARIES]"},
      {"curve of one point",
       replaced("       2 - number of points on curve,  next line(s) are "
                "pointnumbers\r\n         1     2",
                "       1 - n\r\n         1"),
       "[CURVES]"},
      {"curve position beyond the list",
       replaced("         2     3     4", "         2    12     4"), "[BOUNDARIES]"},
      {"PL curve position missing", replaced("         9    10    11", "         9    10    40"),
       "[PIEZO LINES]"},
      {"letters for a coordinate",
       replaced("        100.000        -10.000", "        1OO.000        -10.000"), "[POINTS]"},
      {"coordinate beyond the grid", replaced("        100.000        -10.000", "  1e306 -10.000"),
       "[POINTS]"},
      {"letters for a count", replaced("  11 - Number of curves", "  ab - Number of curves"),
       "[CURVES]"},
      {"letters for a PL number",
       replaced("       1 - Piezometric level line at top",
                "       x - Piezometric level line at top"),
       "[LAYERS]"},
      {"integer out of range", replaced("  11 - Number of curves", "  99999999999 - N"),
       "[CURVES]"},
      {"entries for missing boundaries",
       replaced("   3 - Number of boundaries -\r\n     0",
                "   1 - Number of boundaries -\r\n     0"),
       "[USE PROBABILISTIC DEFAULTS BOUNDARIES]"},
      {"layer without boundary", replaced("   2 - Number of layers", "   3 - Number of layers"),
       "[LAYERS]"},
      {"stdv for a missing boundary",
       replaced("[STDV BOUNDARIES]\r\n   3", "[STDV BOUNDARIES]\r\n   4"), "[STDV BOUNDARIES]"},
      {"letters for a world co-ordinate", replaced("0.000 - Y world 2", "abc - Y world 2"),
       "[WORLD CO-ORDINATES]"},
      {"truncated world co-ordinates", "[WORLD CO-ORDINATES]\n1\n2\n", "[WORLD CO-ORDINATES]"},
  };
  // Every case must throw EGeometryError whose message names the section, with "\n\r" in that
  // order; a read that succeeds is recorded as a failure under the case name.
  for (const Case& c : cases) {
    TDGeometry g;
    try {
      ReadSection(g, c.text);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EGeometryError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Error reading " + c.keyword + "\n\rPlease select other file.")
          << c.name;
    }
  }
}

TEST(GeometrySection, ExtremePLLineNumbersAreReadAndRejectedByTheCheck) {
  TDGeometry good;
  BuildTwoLayerGeometry(good);
  std::string text = SectionBody(good);
  const std::string top = "       1 - Piezometric level line at top of layer";
  // The first 8 characters ("       1") are replaced, leaving the rest of the line intact.
  text.replace(text.find(top), 8, "-2147483648");
  TDGeometry g;
  ReadSection(g, text);
  // -2147483647 - 1 is the lowest int written without a literal too large for int.
  EXPECT_EQ(g.BoundaryAt(1)->PLLineAtTop, -2147483647 - 1);
  std::vector<std::string> report;
  // The reader accepts the value; only the validity check rejects it, quoting the number in its
  // report.
  EXPECT_FALSE(g.IsValid(&report));
  EXPECT_NE(std::find(report.begin(), report.end(),
                      "Piezometric level line (-2147483648) defined for top of layer is invalid."),
            report.end());
}

TEST(GeometrySection, EndOfFileEndsTheSectionQuietly) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  std::string body = SectionBody(g);
  TDGeometry back;
  // Cut just before the layers: end of input between sections ends the read without error, unlike
  // the truncated lists in DamagedSectionsFail.
  ReadSection(back, body.substr(0, body.find("[LAYERS]")));
  // The three boundaries read before the cut remain, but no layer name is set.
  EXPECT_EQ(back.BoundaryCount(), 3);
  EXPECT_EQ(back.LayerMaterialName(1), "");
  TDGeometry empty;
  // Empty input reads nothing and throws nothing.
  ReadSection(empty, "");
  EXPECT_EQ(empty.PointCount(), 0);
}

TEST(GeometryFile, ReadsTheFirstGeometryAndTheSoils) {
  TTempFolder folder;
  TDGeometry source;
  BuildTwoLayerGeometry(source);
  const std::string fileName = folder.Path() + "/profile.sti";
  {
    TTextFile f = TTextFile::CreateWrite(fileName);
    f.WriteLn("Some header");
    f.WriteLn("[SOIL COLLECTION]");
    f.WriteLn("    0 = number of items");
    f.WriteLn("[END OF SOIL COLLECTION]");
    // At file level the header is found in lowercase and with spaces around it, unlike section
    // keywords, which must start in the first column.
    f.WriteLn("  [geometry data]  ");
    TTextFile mem = TTextFile::ToMemory();
    source.WriteGeometrySection(mem);
    // The section header was written by hand above, so only the body is copied.
    f.Write(mem.Text().substr(mem.Text().find('\n') + 1));
    // A 1D header after the 2D section does not change the result: the geometry read stays 2D with
    // no 1D profile.
    f.WriteLn("[GEOMETRY 1D DATA]");
    f.Close();
  }
  TDGeometry g;
  TDSoilList soils;
  // The soil collection ahead of the geometry is read into soils, here with no items.
  EXPECT_TRUE(g.ReadGeometryFile(fileName, &soils));
  EXPECT_TRUE(IsSameGeometry(g, source));
  EXPECT_TRUE(g.Is2D);
  EXPECT_FALSE(g.Profile1D);
  EXPECT_EQ(soils.Count(), 0);

  const std::string oneD = folder.Path() + "/profile.geo";
  {
    TTextFile f = TTextFile::CreateWrite(oneD);
    f.WriteLn("[GEOMETRY 1D DATA]");
    // One 1D block; the test checks only that the material reads as Sand and the bottom level as
    // -12.
    for (const char* line : {"1", "2.5", "Sand", "0", "0", "-12", "0", "0"}) f.WriteLn(line);
    f.Close();
  }
  TDGeometry h;
  // A null soil list is accepted.
  EXPECT_TRUE(h.ReadGeometryFile(oneD, nullptr));
  EXPECT_FALSE(h.Is2D);
  ASSERT_TRUE(h.Profile1D);
  EXPECT_EQ(h.Profile1D->GetMaterialName(0), "Sand");
  EXPECT_EQ(h.Profile1D->BottomLevel, -12);
  // A 1D geometry refuses to be shifted.
  EXPECT_THROW(h.ShiftX(1), EGeometryError);

  const std::string none = folder.Path() + "/none.txt";
  {
    TTextFile f = TTextFile::CreateWrite(none);
    f.WriteLn("[GEOMETRY OTHER]");
    f.Close();
  }
  TDGeometry k;
  // A file without any geometry header gives false; a missing file throws EInOutError instead.
  EXPECT_FALSE(k.ReadGeometryFile(none, nullptr));
  EXPECT_THROW(k.ReadGeometryFile(folder.Path() + "/missing.sti", nullptr), EInOutError);
}

TEST(GeometrySection, ListsBeyondCapacityAreRefusedQuietly) {
  // Every list at (or past) its capacity: one point more than fits, and PL
  // lines that would need curves of their own when the curve list is full.
  std::string text = "[POINTS]\n15001\n";
  // Point i lies at (i, i).
  for (int i = 1; i <= 15001; ++i) text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
  text += "[CURVES]\n15000\n";
  for (int i = 1; i <= 15000; ++i)
    text += "c\n2\n" + std::to_string(i) + " " + std::to_string(i % 15000 + 1) + "\n";
  for (const char* keyword : {"[BOUNDARIES]\n501\n", "[PIEZO LINES]\n3\n"}) {
    text += keyword;
    // keyword[1] is 'B' only for "[BOUNDARIES]", giving 501 boundaries there and 3 PL lines
    // otherwise.
    for (int b = 0; b < (keyword[1] == 'B' ? 501 : 3); ++b) {
      text += "b\n30\n";
      // Boundary b uses curves (b % 500) * 30 + 1 to (b % 500) * 30 + 30; b = 499 ends at curve
      // 15000, and b = 500 wraps back to curves 1 to 30.
      for (int i = 1; i <= 30; ++i) text += std::to_string((b % 500) * 30 + i) + " ";
      text += "\n";
    }
  }
  TDGeometry g;
  ReadSection(g, text);
  // Each list stops at its capacity and the read still succeeds.
  EXPECT_EQ(g.PointCount(), TDGeometry::MaxPoints);
  EXPECT_EQ(g.CurveCount(), TDGeometry::MaxCurves);
  EXPECT_EQ(g.BoundaryCount(), TDGeometry::MaxBoundaries);
  EXPECT_EQ(g.PLLineCount(), 0);
  // With no PL line read, the phreatic line number stays 0.
  EXPECT_EQ(g.PhreaticLine, 0);
}
