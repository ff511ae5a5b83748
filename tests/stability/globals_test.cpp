// The stability model: its adders and setters and the section writers.
#include "stability/globals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "stability/section_writers.h"
#include "stability/stability_test_support.h"

using TLines = std::vector<std::string>;

// Each adder returns true while its list has room and false once it is full: ten line loads, ten
// uniform loads, ten geotextiles, ten forbidden lines and a hundred soil groups. A refused item
// leaves the count where it was.
TEST(GlobalsTest, AddersStopAtTheirLimits) {
  TSTGlobals model;
  TSTLineLoad line;
  for (int i = 1; i <= 10; ++i) {
    line.Name = "L" + std::to_string(i);
    EXPECT_TRUE(model.AddLineLoad(line));
  }
  EXPECT_FALSE(model.AddLineLoad(line));
  EXPECT_EQ(model.LineLoadCount(), 10);
  // Line loads are fetched by a 1-based index: 10 is the last one held, and 11, past the end,
  // gives null instead of failing.
  EXPECT_EQ(model.LineLoad(10)->Name, "L10");
  EXPECT_EQ(model.LineLoad(11), nullptr);

  TSTUniformLoad uniform;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(model.AddUniformLoad(uniform));
  EXPECT_FALSE(model.AddUniformLoad(uniform));
  // Uniform loads use the same 1-based indexing, so 0 gives null just as 11 does.
  EXPECT_EQ(model.UniformLoad(0), nullptr);
  EXPECT_NE(model.UniformLoad(10), nullptr);
  EXPECT_EQ(model.UniformLoad(11), nullptr);

  for (int i = 0; i < 10; ++i) EXPECT_TRUE(model.AddGeotextile(TSTGeoTextile()));
  EXPECT_FALSE(model.AddGeotextile(TSTGeoTextile()));
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(model.AddForbiddenLine(TSTForbiddenLine()));
  EXPECT_FALSE(model.AddForbiddenLine(TSTForbiddenLine()));

  TSTGroup group;
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(model.AddSoilGroup(group));
  EXPECT_FALSE(model.AddSoilGroup(group));
  EXPECT_EQ(model.SoilGroupCount(), 100);
}

// Adders and setters store their own copies: changing the local object afterwards does not reach
// the model, and a second set replaces the first.
TEST(GlobalsTest, AddersAndSettersKeepCopies) {
  TSTGlobals model;
  TSTLineLoad line;
  line.Name = "Traffic";
  line.SetMagnitude(13);
  model.AddLineLoad(line);
  line.Name = "Changed";
  EXPECT_EQ(model.LineLoad(1)->Name, "Traffic");
  EXPECT_EQ(model.LineLoad(1)->Magnitude(), 13);

  {
    // Both lift objects are destroyed when this block ends, so the checks below pass only if the
    // model holds its own copy of b rather than a pointer to either object.
    auto a = std::make_unique<TSTSlipLift>();
    a->SetLeftGrid({1, 2, 0, 1, 1, 1});
    auto b = std::make_unique<TSTSlipLift>();
    b->SetLeftGrid({2, 3, 0, 1, 1, 1});
    b->TangentLevels = {-3, -4};
    model.SetSlipLift(*a);
    model.SetSlipLift(*b);
  }
  ASSERT_NE(model.FSlipLift, nullptr);
  EXPECT_EQ(model.FSlipLift->LeftGrid().XLeft, 2);
  EXPECT_EQ(model.FSlipLift->TangentLevels, (std::vector<double>{-3, -4}));

  TSTZoneAreas zones;
  zones.DikeTableHeight = 4;
  model.SetZoneAreas(zones);
  zones.DikeTableHeight = 5;
  EXPECT_EQ(model.FZoneAreas->DikeTableHeight, 4);
}

// IndexOfSoilGroup matches by address, not by content, and numbers groups from 1; 0 means no
// match, and null also gives 0. Two equal groups are added so that only the address can tell them
// apart.
TEST(GlobalsTest, IndexOfSoilGroupLooksForThatVeryObject) {
  TSTGlobals model;
  TSTGroup group;
  group.Name = "Clay";
  model.AddSoilGroup(group);
  model.AddSoilGroup(group);
  EXPECT_EQ(model.IndexOfSoilGroup(&group), 0);  // equal, but not the held copy
  EXPECT_EQ(model.IndexOfSoilGroup(nullptr), 0);
  EXPECT_EQ(model.IndexOfSoilGroup(model.SoilGroup(2)), 2);
  EXPECT_EQ(model.SoilGroup(2)->Name, "Clay");
}

// A geometry without layers still gives each degree section its keyword lines: the consolidation
// section writes a layer count of 0, the other two write a line of 11 blanks with no values, and
// the capillary flags write 0.
TEST(GlobalsSectionsTest, DegreeSectionsWithoutLayers) {
  TSTGlobals model;
  model.SetGeometry(std::make_unique<TDGeometry>());
  EXPECT_EQ(SectionLines(model, &WriteDegreeOfConsolidation),
            (TLines{"[DEGREE OF CONSOLIDATION]", "   0 Number of layers ",
                    "  0    capillary water not included", "[END OF DEGREE OF CONSOLIDATION]"}));
  EXPECT_EQ(SectionLines(model, &WriteDegreeTemporaryLoads),
            (TLines{"[DEGREE TEMPORARY LOADS]", std::string(11, ' '),
                    "  0    capillary water not included", "[END OF DEGREE TEMPORARY LOADS]"}));
  EXPECT_EQ(SectionLines(model, &WriteDegreeEarthquake),
            (TLines{"[DEGREE EARTH QUAKE]", std::string(11, ' '), "[END OF DEGREE EARTH QUAKE]"}));
  // Missing objects are written as defaults; writing leaves the model as it is.
  EXPECT_EQ(model.FConsolidationDegrees, nullptr);
  EXPECT_EQ(model.FEarthquakeDegrees, nullptr);
}

// Consolidation degrees are written as a triangle: row i holds layers j = 12 down to i. Each value
// is rounded and right-aligned in four columns after a six-column row number and five blanks, and
// unset degrees are written as 100.
TEST(GlobalsSectionsTest, ConsolidationRowsWrapAfterTenValues) {
  TSTGlobals model;
  auto geometry = LayeredGeometry(12);
  model.SetGeometry(std::move(geometry));
  TSTConsPerc degrees;
  degrees.SetValue(1, 12, 40.5);  // rounds half to even
  degrees.SetValue(1, 11, 41.5);
  degrees.SetValue(12, 12, 7);
  model.SetConsolidationDegrees(degrees);
  model.FIsCapillaryConsolidation = true;
  TLines lines = SectionLines(model, &WriteDegreeOfConsolidation);
  const std::string hundred = " 100";
  // Keyword, count, 12 rows, continuation lines of rows 2 and 1, capillary line, end.
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[1], "  12 Number of layers ");
  // Rows run from the last layer up, so row 12 has only j = 12, the 7 set above.
  EXPECT_EQ(lines[2], "    12        7");
  EXPECT_EQ(lines[3], "    11     " + hundred + hundred);
  // Row 2 has eleven values, so the eleventh, j = 2, spills onto a continuation line that starts
  // with 11 blanks.
  EXPECT_EQ(lines[13], std::string(11, ' ') + hundred);
  // Row 1: j = 12 down to 1, ten values, then two on a line that starts with 11 blanks.
  EXPECT_EQ(lines[14], "     1       40  42" + hundred + hundred + hundred + hundred + hundred +
                           hundred + hundred + hundred);
  EXPECT_EQ(lines[15], std::string(11, ' ') + hundred + hundred);
  EXPECT_EQ(lines[16], "  1    capillary water included");
}

// Earthquake values are written as a three-column number and a blank, ten to a line after 11
// blanks. Exactly ten layers give no empty continuation line.
TEST(GlobalsSectionsTest, DegreeLineWrapsOnlyWhenMoreLayersFollow) {
  struct Case {
    int layers;
    TLines body;
  };
  const std::string v = "100 ";
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += v;
  for (const Case& c : {Case{10, {std::string(11, ' ') + ten}},
                        Case{11, {std::string(11, ' ') + ten, std::string(11, ' ') + v}}}) {
    TSTGlobals model;
    auto geometry = LayeredGeometry(c.layers);
    model.SetGeometry(std::move(geometry));
    TLines lines = SectionLines(model, &WriteDegreeEarthquake);
    TLines body(lines.begin() + 1, lines.end() - 1);
    EXPECT_EQ(body, c.body) << c.layers;
  }
  TSTGlobals model;
  auto geometry = LayeredGeometry(3);
  model.SetGeometry(std::move(geometry));
  // The temporary load degrees already exist here and are changed in place; layer 2 becomes the
  // middle value 55 between two defaults of 100.
  model.FTemporaryLoadDegrees->SetValue(2, 55);
  model.FIsCapillaryTemporaryLoads = true;
  EXPECT_EQ(SectionLines(model, &WriteDegreeTemporaryLoads),
            (TLines{"[DEGREE TEMPORARY LOADS]", std::string(11, ' ') + "100  55 100 ",
                    "  1    capillary water included", "[END OF DEGREE TEMPORARY LOADS]"}));
}

// Loads are written with two decimals in fixed columns: magnitude 12.346 becomes 12.35, and the
// direction and the distribution angle share one line.
TEST(GlobalsSectionsTest, LoadSections) {
  TSTGlobals model;
  TSTLineLoad line;
  line.Name = "Point";
  line.SetMagnitude(12.346);
  line.XCoordinate = -3;
  line.YCoordinate = 4.5;
  line.SetDirection(-10);
  line.SetDistributionAngle(30);
  model.AddLineLoad(line);
  EXPECT_EQ(SectionLines(model, &WriteLineLoads),
            (TLines{"[LINE LOADS]", "  1    =  number of items", "Point", "  12.35  = magnitude",
                    "  -3.00       4.50     = x and y co-ordinate ",
                    " -10.00      30.00     = direction & distr angle", "[END OF LINE LOADS]"}));

  TSTUniformLoad permanent;
  permanent.Name = "Traffic";
  permanent.SetMagnitude(13);
  permanent.XStart = 10;
  permanent.XEnd = 12.5;
  // A copy that differs only in IsTemporary, so the two written items differ only in their last
  // line: 1 for a permanent load and 2 for a temporary one.
  TSTUniformLoad temporary = permanent;
  temporary.IsTemporary = true;
  model.AddUniformLoad(permanent);
  model.AddUniformLoad(temporary);
  EXPECT_EQ(
      SectionLines(model, &WriteUniformLoads),
      (TLines{"[UNIFORM LOADS]", "  2     = number of items", "Traffic", "  13.00 = magnitude ",
              "  10.00      12.50 = xstart and xend ", "   0.00 = distribution angle ",
              "      1 = permanent load ", "Traffic", "  13.00 = magnitude ",
              "  10.00      12.50 = xstart and xend ", "   0.00 = distribution angle ",
              "      2 = temporary load ", "[END OF UNIFORM LOADS]"}));
}

// The external water levels write one pl-top and pl-bottom line for each layer of the attached
// geometry, 0 and 0 by default, after a single water data item.
TEST(GlobalsSectionsTest, ExternalWaterLevelsFollowTheGeometry) {
  TSTGlobals model;
  auto geometry = LayeredGeometry(2);
  model.SetGeometry(std::move(geometry));
  EXPECT_EQ(
      SectionLines(model, &WriteExternalWaterLevels),
      (TLines{"[EXTERNAL WATER LEVELS]", "     0      = No water data used ",
              "  0.00      = Design level ", "  0.30      = Decimate height ",
              "    1     norm = 1/10000 ", "    1 = number of items", "Water data (1)",
              "     1 = Phreatic line  ", "  0.00 = Level ", " Piezo lines ",
              "   2 - Number of layers ", "       0         0 = Pl-top and pl-bottom ",
              "       0         0 = Pl-top and pl-bottom ", "[END OF EXTERNAL WATER LEVELS]"}));
  // Entries beyond the layers are dropped.
  auto smaller = LayeredGeometry(1);
  model.SetGeometry(std::move(smaller));
  // Entry 10 holds the layer count, now 1, because the second geometry replaced the first.
  EXPECT_EQ(SectionLines(model, &WriteExternalWaterLevels)[10], "   1 - Number of layers ");
  // Without a geometry the section cannot be written, and says which it is.
  model.SetGeometry(nullptr);
  // The writer must throw EInputFileWriteError with a message that starts with the section
  // keyword; ADD_FAILURE records the case where it returns normally.
  TTextFile f = TTextFile::ToMemory();
  try {
    WriteExternalWaterLevels(model, f);
    ADD_FAILURE() << "no error";
  } catch (const EInputFileWriteError& e) {
    EXPECT_EQ(e.Message().rfind("Could not write [EXTERNAL WATER LEVELS]: ", 0), 0u) << e.Message();
  }
}

// SetGrid takes the x bounds, the y bounds, then the x and y counts: {10, 20.5, 2, 5, 11, 3} is
// written as X-direction 10.000 20.500 11 and Y-direction 2.000 5.000 3. The fixed point writes
// its x, a y of 0 and a 1 for used.
TEST(GlobalsSectionsTest, SlipPlaneSections) {
  TSTGlobals model;
  TSTSlipCircle circle;
  circle.SetGrid({10, 20.5, 2, 5, 11, 3});
  circle.TangentLineTop = 1;
  circle.TangentLineBottom = -4;
  circle.SetTangentLineCount(6);
  circle.IsFixedPointUsed = true;
  circle.FixedPointX = 15;
  model.SetSlipCircle(circle);
  EXPECT_EQ(
      SectionLines(model, &WriteCircles),
      (TLines{"[CIRCLES]", "       10.000           20.500      11    X-direction",
              "        2.000            5.000       3    Y-direction",
              "        1.000           -4.000       6    Tangent lines",
              "       15.000            0.000       1    fixed point used ", "[END OF CIRCLES]"}));

  TSTSlipLift lift;
  lift.IsAutomaticTangents = true;
  lift.IsMultipleTangents = true;
  lift.TangentLevels = {-2, -3.5};
  model.SetSlipLift(lift);
  // With multiple tangents, the lift section nests a [MULTIPLE LIFT TANGENTS] block (a count, then
  // one level per line) just before its own end line, making 13 lines in all.
  TLines lines = SectionLines(model, &WriteLiftSlipData);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[5], "        0.000            0.000       1    Y-direction tangent lines");
  EXPECT_EQ(lines[6], "            1" + std::string(28, ' ') + " Automatic grid calculation (1)");
  EXPECT_EQ(lines[7], "[MULTIPLE LIFT TANGENTS]");
  EXPECT_EQ(lines[8], "            2    Number of tangentlines");
  EXPECT_EQ(lines[9], "       -2.000");
  EXPECT_EQ(lines[11], "[END OF MULTIPLE LIFT TANGENTS]");
  EXPECT_EQ(lines[12], "[END OF LIFT SLIP DATA]");

  TSTSlipSpencer plane;
  plane.AddPoint({1, -2});
  TTextFile f = TTextFile::ToMemory();
  // WriteSpencerSlipData writes a point count and then one line per point, with CR LF line ends;
  // for null it writes a count of 0 and nothing else.
  WriteSpencerSlipData(f, &plane);
  WriteSpencerSlipData(f, nullptr);
  EXPECT_EQ(f.Text(),
            "            1    Number of points\r\n        1.000           -2.000\r\n"
            "            0    Number of points\r\n");
}

// Each forbidden line takes three lines: its number, its start and its end. A numeric name is
// written as that number, duplicates included, while B3 is written as 1.
TEST(GlobalsSectionsTest, ForbiddenLinesAndGeotextilesAreNumberedByName) {
  TSTGlobals model;
  for (const char* name : {"B3", "7", "5", "5"}) {
    TSTForbiddenLine line;
    line.Name = name;
    line.XStart = 1;
    line.YStart = -2;
    line.XEnd = 3.25;
    line.YEnd = 4;
    model.AddForbiddenLine(line);
  }
  TLines lines = SectionLines(model, &WriteForbiddenLines);
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[1], "  4  - Forbidden lines");
  EXPECT_EQ(lines[2], "      1");
  EXPECT_EQ(lines[3], "      1.00     -2.00    - X1 Y1 ");
  EXPECT_EQ(lines[4], "      3.25      4.00    - X2 Y2");
  EXPECT_EQ(lines[5], "      7");
  EXPECT_EQ(lines[8], "      5");
  EXPECT_EQ(lines[11], "      5");

  TSTGeoTextile geotextile;
  geotextile.Name = "G";
  geotextile.SetTensileStrength(250);
  geotextile.XEnd = 8;
  geotextile.ReductionZone = 0.5;
  model.AddGeotextile(geotextile);
  // The name G is written as 1, and the start and the y end stay 0.00 because they were never set.
  EXPECT_EQ(SectionLines(model, &WriteGeotextiles),
            (TLines{"[GEOTEXTILES]", "  1     = number of items", "      1",
                    "      0.00       0.00   = x and y start ",
                    "      8.00       0.00   = x and y end    ",
                    "    250.00   = effective tensile strength ", "      0.50   = reduction zone ",
                    "[END OF GEOTEXTILES]"}));
}

TEST(GlobalsSectionsTest, AssessmentSections) {
  TSTGlobals model;
  model.FZonePenalty = 0.5;
  EXPECT_EQ(SectionLines(model, &WriteZonePenalty),
            (TLines{"[ZONE PENALTY]", "          0.500 : Penalty for satbility outside zone 1",
                    "[END OF ZONE PENALTY]"}));
  model.FPartialFactorUnitWeight = 1.002;
  EXPECT_EQ(SectionLines(model, &WritePartialFactorUnitWeight)[1],
            "          1.002 : PartialFactor Unit weight");
  model.FEndSectionHalfLength = 25;
  model.FIsEndSectionFrictionUsed = true;
  EXPECT_EQ(SectionLines(model, &WriteEndSection),
            (TLines{"[END SECTION]", "          25.000 = Half length of the section",
                    "          1  Use friction end section ", "[END OF END SECTION]"}));

  TSTGroup group;
  // A thirty-character name is written cut to its first 25 characters.
  group.Name = std::string(25, 'a') + "bcdef";
  model.AddSoilGroup(group);
  EXPECT_EQ(SectionLines(model, &WriteSoilGroups),
            (TLines{"[SOILGROUPS]", "  1    - Number of soilgroups", std::string(25, 'a'),
                    "[END OF SOILGROUPS]"}));

  auto settings = std::make_unique<TDProjectSettings>();
  // Only the first three of the seven texts are written as run titles.
  settings->Texts = {"One", "Two", "Three", "Id", "", "", ""};
  model.SetProjectSettings(std::move(settings));
  EXPECT_EQ(SectionLines(model, &WriteRunIdentificationTitles),
            (TLines{"[RUN IDENTIFICATION TITLES]", "One", "Two", "Three",
                    "[END OF RUN IDENTIFICATION TITLES]"}));
}

// Attached objects are moved into the model, and the model keeps those very objects, as their
// unchanged addresses show.
TEST(GlobalsTest, ModelOwnsWhatIsAttached) {
  auto model = std::make_unique<TSTGlobals>();
  auto geometry = LayeredGeometry(3);
  TDGeometry* geometryAddress = geometry.get();
  auto soils = std::make_unique<TDSoilList>();
  TDSoilList* soilsAddress = soils.get();
  // The geometry refers to the soil list by a raw pointer while the model owns both, so replacing
  // the list has to update that pointer.
  geometry->SoilList = soilsAddress;
  model->SetSoilList(std::move(soils));
  model->SetGeometry(std::move(geometry));
  model->SetProjectSettings(std::make_unique<TDProjectSettings>());
  EXPECT_EQ(model->FGeometry.get(), geometryAddress);
  EXPECT_EQ(model->FSoilList.get(), soilsAddress);
  EXPECT_NE(model->FProjectSettings, nullptr);
  // The external water levels follow the geometry attached.
  EXPECT_EQ(SectionLines(*model, &WriteExternalWaterLevels)[10], "   3 - Number of layers ");
  // A replaced soil list takes the geometry's reference along instead of
  // leaving it dangling; a replaced geometry is followed by the water levels.
  model->SetSoilList(std::make_unique<TDSoilList>());
  EXPECT_EQ(model->FGeometry->SoilList, model->FSoilList.get());
  model->SetGeometry(LayeredGeometry(1));
  EXPECT_EQ(SectionLines(*model, &WriteExternalWaterLevels)[10], "   1 - Number of layers ");
  model.reset();  // the sanitizer checks that everything attached is freed once
}
