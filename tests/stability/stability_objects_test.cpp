// The stability objects: their limits, defaults and the text they write.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/keywords.h"
#include "platform/errors.h"
#include "stability/assessment.h"
#include "stability/assessment_parameters.h"
#include "stability/calculation_options.h"
#include "stability/loads.h"
#include "stability/model.h"
#include "stability/nails.h"
#include "stability/reference_level.h"
#include "stability/reinforcements.h"
#include "stability/tree_on_slope.h"
#include "support/test_text.h"

namespace {

// The lines a writer produced, without their CR LF.
template <class TWriter>
std::vector<std::string> Lines(TWriter&& writer) {
  // The writer fills a text file held in memory, which is then split at its line ends.
  TTextFile f = TTextFile::ToMemory();
  writer(f);
  return SplitLines(f.Text());
}

using TLines = std::vector<std::string>;

}  // namespace

TEST(KeywordsTest, EndKeywordInsertsEndOf) {
  // The end keyword inserts "END OF " right after the opening bracket and keeps the rest of the
  // text.
  EXPECT_EQ(EndKeyword("[END SECTION]"), "[END OF END SECTION]");
  EXPECT_EQ(EndKeyword(SectionKeywords().SpencerSlipData2), "[END OF SPENCER SLIP DATA 2]");
  // This alternative keyword keeps a space before its closing bracket.
  EXPECT_EQ(SectionKeywords().UniformLoadsAlternative, "[UNIFORM LOADS ]");
}

TEST(LoadsTest, SettersClampToTheNearerBound) {
  TSTLineLoad line;
  EXPECT_EQ(line.Name, "NoName");
  // Each value out of range is set to the bound it passes: -1 to 0, -100 to -90 and 95 to 90.
  line.SetMagnitude(-1);
  line.SetDirection(-100);
  line.SetDistributionAngle(95);
  EXPECT_EQ(line.Magnitude(), 0);
  EXPECT_EQ(line.Direction(), -90);
  EXPECT_EQ(line.DistributionAngle(), 90);
  // 200000 is above the magnitude's upper bound and becomes 100000, while 45.5 lies within -90 to
  // 90 and is kept.
  line.SetMagnitude(200000);
  line.SetDirection(45.5);
  EXPECT_EQ(line.Magnitude(), 100000);
  EXPECT_EQ(line.Direction(), 45.5);

  TSTUniformLoad uniform;
  // A uniform load may be negative down to -10000, unlike a line load, whose magnitude stops at 0.
  uniform.SetMagnitude(-20000);
  uniform.SetDistributionAngle(-1);
  EXPECT_EQ(uniform.Magnitude(), -10000);
  EXPECT_EQ(uniform.DistributionAngle(), 0);

  TSTEarthquake quake;
  // Accelerations are kept within -10 to 10, and the moment factor at most 1.
  quake.SetHorizontalAcceleration(11);
  quake.SetVerticalAcceleration(-11);
  quake.SetFreeWaterMomentFactor(2);
  EXPECT_EQ(quake.HorizontalAcceleration(), 10);
  EXPECT_EQ(quake.VerticalAcceleration(), -10);
  EXPECT_EQ(quake.FreeWaterMomentFactor(), 1);
}

TEST(LoadsTest, DegreesKeepTheirRanges) {
  TSTDocLayer layers;
  // Layers 1 to 500 hold a degree, 100 by default; an index outside that range reads as -1.
  EXPECT_EQ(layers.Value(1), 100);
  EXPECT_EQ(layers.Value(500), 100);
  EXPECT_EQ(layers.Value(0), -1);
  EXPECT_EQ(layers.Value(501), -1);
  layers.SetValue(3, 150);
  layers.SetValue(4, -5);
  layers.SetValue(501, 7);  // ignored
  layers.SetValue(0, 7);    // ignored
  // Degrees are kept within 0 to 100, so 150 reads as 100 and -5 as 0.
  EXPECT_EQ(layers.Value(3), 100);
  EXPECT_EQ(layers.Value(4), 0);

  TSTConsPerc matrix;
  // The matrix holds only cells whose row is at most their column, each within 1 to 500; any other
  // cell reads as -1.
  EXPECT_EQ(matrix.Value(1, 500), 100.0);
  EXPECT_EQ(matrix.Value(0, 3), -1.0);
  EXPECT_EQ(matrix.Value(3, 2), -1.0);
  EXPECT_EQ(matrix.Value(3, 501), -1.0);
  matrix.SetValue(2, 3, 42.5);
  matrix.SetValue(3, 2, 10);  // below the diagonal: ignored
  // 120 is kept at 100.
  matrix.SetValue(4, 4, 120);
  EXPECT_EQ(matrix.Value(2, 3), 42.5);
  EXPECT_EQ(matrix.Value(4, 4), 100.0);
  EXPECT_EQ(matrix.Value(2, 2), 100.0);
  // Rows are made as they are first set; rows between stay at their default.
  matrix.SetValue(500, 500, 7);
  EXPECT_EQ(matrix.Value(500, 500), 7.0);
  EXPECT_EQ(matrix.Value(499, 500), 100.0);
  EXPECT_EQ(matrix.Value(2, 500), 100.0);
}

TEST(ModelTest, FreshModelWritesEightLinesAndSevenWithoutMeanOrDesign) {
  TSTModel model;
  // A fresh model writes one line per setting, each with its number before its name.
  TLines fresh = {"  1 : Bishop",
                  "  1 : C phi",
                  "  0 : Probabilistic off",
                  "  1 : Mean",
                  "  1 : Geotextiles on",
                  "  1 : Nails on",
                  "  0 : Zone plot off",
                  "  0 : Local measurements"};
  EXPECT_EQ(Lines([&](TTextFile& f) { model.Write(f); }), fresh);

  // MeanOrDesign 0 drops the fourth line, the Mean line, and leaves the other seven unchanged.
  model.MeanOrDesign = 0;
  TLines seven = fresh;
  seven.erase(seven.begin() + 3);
  EXPECT_EQ(Lines([&](TTextFile& f) { model.Write(f); }), seven);

  model.MeanOrDesign = 2;
  model.CalculationModel = TSTModelType::mtUpliftVan;
  model.DefaultShearStrength = TSTShearStrengthModel::ssDefault;
  model.IsProbabilistic = true;
  model.IsGeotextiles = false;
  model.IsNails = false;
  model.IsZonePlot = true;
  model.IsGlobalMeasurements = true;
  // MeanOrDesign 2 writes Design, and each flag writes 0 or 1 with its own on or off wording.
  EXPECT_EQ(Lines([&](TTextFile& f) { model.Write(f); }),
            (TLines{"  4 : Uplift Van", "  6 : Default", "  1 : Probabilistic on", "  2 : Design",
                    "  0 : Geotextiles off", "  0 : Nails off", "  1 : Zone plot on",
                    "  1 : Global measurements"}));
}

TEST(ModelTest, TypeAndStrengthNumbersDifferFromOrdinals) {
  struct Case {
    TSTModelType model;
    std::string text;
  };
  // Each model type writes the number of its own name: Fellenius 2, Spencer 3, Uplift Spencer 5,
  // Bishop Prob. Random Field 6 and Horizontal Balance 7.
  for (const Case& c :
       {Case{TSTModelType::mtFellenius, "  2 : Fellenius"},
        Case{TSTModelType::mtSpencer, "  3 : Spencer"},
        Case{TSTModelType::mtUpliftSpencer, "  5 : Uplift Spencer"},
        Case{TSTModelType::mtBishopRandomField, "  6 : Bishop Prob. Random Field"},
        Case{TSTModelType::mtHorizontalBalance, "  7 : Horizontal Balance calculation"}}) {
    TSTModel model;
    model.CalculationModel = c.model;
    // The first written line holds the calculation model and the second the shear strength.
    EXPECT_EQ(Lines([&](TTextFile& f) { model.Write(f); })[0], c.text);
  }
  struct Strength {
    TSTShearStrengthModel model;
    std::string text;
  };
  for (const Strength& c :
       {Strength{TSTShearStrengthModel::ssStressTables, "  2 : Stress tables"},
        Strength{TSTShearStrengthModel::ssCuCalculated, "  3 : Cu calculated"},
        Strength{TSTShearStrengthModel::ssCuMeasured, "  4 : Cu measured"},
        Strength{TSTShearStrengthModel::ssPseudoValues, "  5 : Pseudo values"},
        Strength{TSTShearStrengthModel::ssCuGradient, "  7 : Cu gradient"},
        Strength{TSTShearStrengthModel::ssMeasuredYieldStress, "  8 : Measured yield stress"},
        Strength{TSTShearStrengthModel::ssCalculatedSuDOV, "  9 : Calculated Su DOV"}}) {
    TSTModel model;
    model.DefaultShearStrength = c.model;
    EXPECT_EQ(Lines([&](TTextFile& f) { model.Write(f); })[1], c.text);
  }
}

TEST(ModelTest, SoilResistanceAndCalculationOptionLines) {
  TSTModel model;
  // Option sets written with version 1009 give key=value lines, one per option.
  EXPECT_EQ(Lines([&](TTextFile& f) { model.SoilResistance->SafeWrite(f, 1009); }),
            (TLines{"SoilResistanceDowelAction=1", "SoilResistancePullOut=1"}));
  TSTCalculationOptions options;
  EXPECT_EQ(Lines([&](TTextFile& f) { options.SafeWrite(f, 1009); }),
            (TLines{"MoveCalculationGrid=1", "ProbCalculationType=2", "SearchMethod=0"}));
}

TEST(GeneticAlgorithmOptionsTest, SetsDifferPerModelAndNeedKeywords) {
  TSTCalculationOptions options;
  TDGeneticAlgorithmOptions& spencer = *options.GeneticAlgorithmOptionsSpencer;
  TTextFile scratch = TTextFile::ToMemory();
  // Writing a set whose keywords were never given throws.
  EXPECT_THROW(spencer.SafeWrite(scratch, 1009), EAssertionFailed);
  spencer.BeginKeyword = "[GENETIC ALGORITHM OPTIONS SPENCER]";
  spencer.EndKeyword = "[END OF GENETIC ALGORITHM OPTIONS SPENCER]";
  // The set is framed by its keywords, and its fractions are written with three decimals.
  EXPECT_EQ(Lines([&](TTextFile& f) { spencer.SafeWrite(f, 1009); }),
            (TLines{"[GENETIC ALGORITHM OPTIONS SPENCER]", "PopulationCount=50",
                    "GenerationCount=50", "EliteCount=2", "MutationRate=0.300",
                    "CrossOverScatterFraction=0.000", "CrossOverSinglePointFraction=0.700",
                    "CrossOverDoublePointFraction=0.300", "MutationJumpFraction=0.000",
                    "MutationCreepFraction=0.900", "MutationInverseFraction=0.100",
                    "MutationCreepReduction=0.050", "[END OF GENETIC ALGORITHM OPTIONS SPENCER]"}));

  TDGeneticAlgorithmOptions& bishop = *options.GeneticAlgorithmOptionsBishop;
  bishop.BeginKeyword = "[B]";
  bishop.EndKeyword = "[END OF B]";
  // The Bishop set has its own defaults; index 4 is the mutation rate because index 0 holds the
  // begin keyword.
  TLines lines = Lines([&](TTextFile& f) { bishop.SafeWrite(f, 1009); });
  EXPECT_EQ(lines[1], "PopulationCount=30");
  EXPECT_EQ(lines[2], "GenerationCount=30");
  EXPECT_EQ(lines[4], "MutationRate=0.200");
  EXPECT_EQ(options.GeneticAlgorithmOptionsLiftVan->PopulationCount, 40);
  EXPECT_EQ(options.GeneticAlgorithmOptionsLiftVan->MutationRate, 0.25);

  // Copies take the values, never the keywords.
  TSTCalculationOptions copy;
  options.SearchMethod = 3;
  options.GeneticAlgorithmOptionsBishop->EliteCount = 7;
  // Assign copies the search method and the values of each nested set, but the target's keywords
  // stay empty.
  copy.Assign(options);
  EXPECT_EQ(copy.SearchMethod, 3);
  EXPECT_EQ(copy.GeneticAlgorithmOptionsBishop->EliteCount, 7);
  EXPECT_EQ(copy.GeneticAlgorithmOptionsBishop->BeginKeyword, "");
  EXPECT_EQ(copy.GeneticAlgorithmOptionsSpencer->CrossOverSinglePointFraction, 0.7);
  // A bare genetic options set cannot be assigned to calculation options and throws.
  EXPECT_THROW(copy.Assign(spencer), EAssertionFailed);
}

TEST(ReferenceLevelTest, WritesPointsAndRefusesThe1002nd) {
  TSTReferenceLevel level;
  // 1001 points are accepted; the next one is refused and the count stays at 1001.
  for (int i = 0; i < 1001; ++i) ASSERT_TRUE(level.AddPoint({double(i), 0}));
  EXPECT_FALSE(level.AddPoint({0, 0}));
  EXPECT_EQ(level.Count(), 1001);

  TSTReferenceLevel small;
  small.AddPoint({-1.5, 2.25});
  // The two excavation unit weights, 16 and 18 by default, come before the point count, and points
  // are written with three decimals.
  EXPECT_EQ(Lines([&](TTextFile& f) { small.Write(f); }),
            (TLines{"  16.000    Excavation gamma above freatic level",
                    "  18.000    Excavation gamma below freatic level",
                    "       1    number of points", "      -1.500          2.250    x   y "}));
}

TEST(AssessmentTest, ModelFactorDefaults) {
  TSTModelFactor factor;
  EXPECT_EQ(
      Lines([&](TTextFile& f) { factor.Write(f); }),
      (TLines{"            1.00 = Limit value stability factor",
              "            0.08 = Standard deviation for limit value stability factor",
              "            0.00 = Reference standard deviation for degree of consolidation",
              "          100.00 = Length of the section", "    0 = Use contribution of end section",
              "            0.00 = Lateral stress ratio",
              "            0.25 = Coefficient of variation contribution edge of section"}));
}

TEST(AssessmentTest, ZonePlotWritesTheAbsoluteWidthAndLeavesTheObject) {
  TSTZoneAreas zones;
  zones.WidthTopRestProfile = -3.5;
  zones.StabilitySide = 0;
  zones.IsOvertoppingAtMost01 = false;
  TLines lines = Lines([&](TTextFile& f) { zones.Write(f); });
  // The zone plot writes 17 lines; the width is written without its sign while the field keeps
  // -3.5.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[1], "        3.50 = Width top rest profile [m]");
  EXPECT_EQ(zones.WidthTopRestProfile, -3.5);
  EXPECT_EQ(lines[5], "        1.19 = Required safety in zone 1a");
  EXPECT_EQ(lines[13], "   0    Stability calculation at left side");
  EXPECT_EQ(lines[16], "   0    Overtopping condition more then 0.1 l/m/s");

  zones.StabilitySide = 7;  // no side line for an unknown side
  // A side other than the known ones writes no side line, which leaves 16 lines.
  EXPECT_EQ(Lines([&](TTextFile& f) { zones.Write(f); }).size(), 16u);
}

TEST(AssessmentTest, ProbabilisticDefaultsAndHorizontalBalanceLines) {
  TSTProbabilisticDefaults defaults;
  // The defaults write 42 key=value lines, and reading a key that does not exist throws.
  TLines lines = Lines([&](TTextFile& f) { defaults.SafeWrite(f, 1009); });
  ASSERT_EQ(lines.size(), 42u);
  EXPECT_EQ(lines[0], "CohesionVariationTotal=0.25");
  EXPECT_EQ(lines[3], "CohesionDistribution=3");
  EXPECT_EQ(lines[31], "ConsolidationCoefDistribution=2");
  EXPECT_EQ(lines[41], "LimitValueVanDistribution=3");
  EXPECT_THROW(defaults.Value("Nonsense"), EAssertionFailed);

  TSTHorizontalBalance balance;
  // SetByKey ignores an unknown key, and the interval count 4.6 is written rounded as 5.
  balance.SetByKey("HorizontalBalanceNYInterval", 4.6);
  balance.SetByKey("HorizontalBalanceXLeft", -12.5);
  balance.SetByKey("Unknown", 99);
  EXPECT_EQ(Lines([&](TTextFile& f) { balance.Write(f); }),
            (TLines{"HorizontalBalanceXLeft=-12.500", "HorizontalBalanceXRight=0.000",
                    "HorizontalBalanceYTop=0.00", "HorizontalBalanceYBottom=0.00",
                    "HorizontalBalanceNYInterval=5"}));
}

TEST(TreeOnSlopeTest, WritesFiveValueLines) {
  TSTTreeOnSlope tree;
  tree.WindForce = 12.5;
  // The tree writes five lines: the wind force with two decimals, its default root zone width 10
  // and an angle with one decimal.
  TLines lines = Lines([&](TTextFile& f) { tree.SafeWrite(f, 1009); });
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "12.50 = WindForce");
  EXPECT_EQ(lines[3], "10.00 = width of root zone");
  EXPECT_EQ(lines[4], "0.0 = AngleOfDistribution");
}

TEST(ReinforcementsTest, ItemNumbersComeFromDecimalNames) {
  struct Case {
    std::string name;
    int position, expected;
  };
  // A name that is a whole decimal number, negative included, gives that number. Anything else
  // gives the position: a letter, an empty name, a value too large such as 99999999999, or a
  // fraction such as 1.5.
  for (const Case& c : {Case{"7", 1, 7}, Case{"B3", 2, 2}, Case{"5", 3, 5}, Case{"", 4, 4},
                        Case{"-2", 5, -2}, Case{"99999999999", 6, 6}, Case{"1.5", 7, 7}})
    EXPECT_EQ(ItemNumber(c.name, c.position), c.expected) << c.name;

  TSTGeoTextile geotextile;
  // Tensile strength is kept within 0 to 1000000.
  geotextile.SetTensileStrength(2e6);
  EXPECT_EQ(geotextile.TensileStrength(), 1e6);
  geotextile.SetTensileStrength(-1);
  EXPECT_EQ(geotextile.TensileStrength(), 0);
}

TEST(NailsTest, NailTypeDefaultsWriteSevenParameterLines) {
  TSTNailType defaults;
  // A default nail type writes zeros, with the bending stiffness in exponent form.
  EXPECT_EQ(
      Lines([&](TTextFile& f) { defaults.SafeWrite(f, 1009); }),
      (TLines{"NailTypeLengthNail=0.00", "NailTypeDiameterNail=0.00", "NailTypeDiameterGrout=0.00",
              "NailTypeYieldForceNail=0.00", "NailTypePlasticMomentNail=0.00",
              "NailTypeBendingStiffnessNail=0.00E+00", "NailTypeUseFacingOrBearingPlate=0"}));
}

TEST(NailsTest, NailListWritesEachNailWithItsBlocks) {
  TSTNailList nails;
  TSTNail* nail = nails.AddItem(-1);
  nail->Name = "Nail 1";
  nail->Inclination = 12.5;
  TSTNailList copy;
  // The copy's nail is filled through Assign, so the written text shows what Assign carries over.
  copy.AddItem(-1)->Assign(*nail);
  // The list writes the critical angle and item count first. Each nail then follows in a NAIL
  // block holding its name, its parameters, a nested NAIL TYPE block and stress blocks, and ends
  // with END OF NAIL.
  TLines lines = Lines([&](TTextFile& f) { copy.WriteToText(f, 1009); });
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "NailsCriticalAngle=5.00");
  EXPECT_EQ(lines[1], "    1 = number of items");
  EXPECT_EQ(lines[2], "[NAIL]");
  EXPECT_EQ(lines[3], "Nail 1");
  EXPECT_EQ(lines[7], "NailInclination=12.50");
  EXPECT_EQ(lines[8], "NailUseNailTypeDefaults=1");
  EXPECT_EQ(lines[9], "[NAIL TYPE]");
  EXPECT_EQ(lines[17], "[END OF NAIL TYPE]");
  EXPECT_EQ(lines[18], "[LATERAL STRESS]");
  EXPECT_EQ(lines.back(), "[END OF NAIL]");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "[END OF SHEAR STRESS]"), lines.end());
}
