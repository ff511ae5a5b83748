/*
 * Tests the stability and load parameter registries: how values are formatted when they are
 * written, and lookups of defaults, limits, formats, captions and flags.
 */
#include "soil/stability_parameters.h"

#include <gtest/gtest.h>

#include "core/tolerances.h"
#include "platform/numbers.h"

TEST(StabilityParametersTest, ValueLinesAndOpenLimits) {
  const TSTParameters& p = StabilityParameters();
  TTextFile f = TTextFile::ToMemory();
  // WriteValueLine writes "value = name" and WriteNameValue writes "name=value", each followed by
  // CRLF. Each parameter's own format sets the decimals or exponent form.
  p.WriteValueLine(f, "WindForce", 12.5);
  p.WriteValueLine(f, "width of root zone", 10);
  p.WriteValueLine(f, "NailXCoordinateHead", -3.25);
  p.WriteValueLine(f, "NailTypeBendingStiffnessNail", 0);
  p.WriteValueLine(f, "DegreeOfConsolidation", 100);
  p.WriteNameValue(f, "XEntryMin", -99999999.999);
  p.WriteNameValue(f, "IsMinXEntryUsed", false);
  p.WriteNameValue(f, "SearchMethod", std::uint8_t{0});
  // Traced: 12.5 is written with two decimals, -3.25 with three, 0 in exponent form and 100 with
  // none. -99999999.999 with two decimals rounds to -100000000.00, and false and a zero byte are
  // both written as 0.
  EXPECT_EQ(f.Text(),
            "12.50 = WindForce\r\n"
            "10.00 = width of root zone\r\n"
            "-3.250 = NailXCoordinateHead\r\n"
            "0.00E+00 = NailTypeBendingStiffnessNail\r\n"
            "100 = DegreeOfConsolidation\r\n"
            "XEntryMin=-100000000.00\r\n"
            "IsMinXEntryUsed=0\r\n"
            "SearchMethod=0\r\n");

  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("NailXCoordinateHead"), 0.0);
  // Limits come back as text exactly as the table holds them, while GetMaximumFloat returns the
  // same limit as a number.
  EXPECT_EQ(p.GetMinimumText("NailXCoordinateHead"), "-99999999.999");
  EXPECT_EQ(p.GetMaximumText("NailXCoordinateHead"), "99999999.999");
  EXPECT_EQ(p.GetFormat("HorizontalBalanceXRight"), "13.3f");
  // The open limits are literals in the table; they are the geometry limit
  // written as their format writes it.
  for (const char* name : {"NailYCoordinateHead", "HorizontalBalanceXLeft", "XEntryMax"}) {
    // Each open limit must equal GeometryLimit, or its negation, formatted with the width and
    // decimals parsed from NailXCoordinateHead's format.
    TParameterFormat format = TDParameters::ParseFormat(p.GetFormat("NailXCoordinateHead"));
    EXPECT_EQ(p.GetMaximumText(name),
              FloatToStrF(GeometryLimit, TFloatFormat::Fixed, format.Width, format.Decimals));
    EXPECT_EQ(p.GetMinimumText(name),
              FloatToStrF(-GeometryLimit, TFloatFormat::Fixed, format.Width, format.Decimals));
  }
  EXPECT_DOUBLE_EQ(p.GetMaximumFloat("XEntryMax"), 99999999.999);
  EXPECT_EQ(p.GetDefaultInt("SoilResistancePullOut"), 1);
  EXPECT_EQ(p.GetDefaultInt("ProbCalculationType"), 2);
  EXPECT_TRUE(p.GetDefaultBool("MoveCalculationGrid"));
  EXPECT_EQ(p.GetDefaultInt("HorizontalBalanceNYInterval"), 1);
  // A parameter without set information gives nullptr, while an unknown key throws
  // EParameterError.
  EXPECT_EQ(p.GetSetInfo("SearchMethod"), nullptr);
  EXPECT_THROW(p.GetDefaultFloat("NoSuchKey"), EParameterError);
}

TEST(StabilityParametersTest, CaptionsAndFlags) {
  const TSTParameters& p = StabilityParameters();
  // The stability table has 79 parameters in a fixed order, none of them flagged, and 52 of them
  // have captions.
  ASSERT_EQ(p.Count(), 79);
  EXPECT_EQ(p.Parameter(0).Name, "IsEndSectionFrictionUsed");
  EXPECT_EQ(p.Parameter(78).Name, "XEntryMax");
  int captioned = 0;
  for (int i = 0; i < p.Count(); ++i) {
    EXPECT_EQ(p.GetFlag(p.Parameter(i).Name), 0);
    captioned += p.Parameter(i).HasCaptions ? 1 : 0;
  }
  EXPECT_EQ(captioned, 42 + 3 + 7);
  // A caption is looked up by name and index: WindForce gives the text shown here, built around
  // its name, and NailTypeLengthNail gives a plain caption.
  EXPECT_EQ(p.GetCaption("WindForce", 1), "N??WindForce??");
  EXPECT_EQ(p.GetCaption("NailTypeLengthNail", 1), "Length nail");
}

// The load table has 11 parameters, with LoadTime and LoadTop flagged 1, and every one has
// captions. FormatValueDot writes LoadTop with three decimals.
TEST(LoadParametersTest, DefinitionsAndFlags) {
  const TDLoadParameters& p = LoadParameters();
  ASSERT_EQ(p.Count(), 11);
  EXPECT_EQ(p.GetFlag("LoadTime"), 1);
  EXPECT_EQ(p.GetFlag("LoadTop"), 1);
  EXPECT_EQ(p.GetFlag("LoadMagnitude"), 0);
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("LoadTop"), 0.001);
  EXPECT_EQ(p.GetDefaultInt("LoadTimeType"), 1);
  EXPECT_EQ(p.FormatValueDot("LoadTop", 2.0), "2.000");
  for (int i = 0; i < p.Count(); ++i) EXPECT_TRUE(p.Parameter(i).HasCaptions);
}
