/*
 * Checks the soil parameter registry that SoilParameters() returns: its defaults, limits,
 * name=value texts, display lengths and captions; the order, kinds and flags of its 310
 * definitions; the codes and captions of its enumerations and the string info of stress table
 * names; and the value formats the curve and yield stress blocks use. A fresh TDSoilParameters is
 * used to show that an enumeration without set info is refused, while a plain TDParameters accepts
 * one.
 */
#include "soil/soil_parameters.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Lists the codes of a named enumeration in the registry's item order, not sorted, so an order
// like 1, 3, 2 shows up in a test. GetSetInfo and AsSet are dereferenced unchecked, so pass only
// names of enumerations that carry set info.
std::vector<std::int32_t> Codes(const std::string& name) {
  std::vector<std::int32_t> codes;
  for (const auto& item : SoilParameters().GetSetInfo(name)->AsSet()->Items)
    codes.push_back(item.Value);
  return codes;
}

}  // namespace

TEST(SoilParametersTest, StabilitySetExamples) {
  const TDSoilParameters& p = SoilParameters();
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("SoilGamDry"), 0.01);
  EXPECT_EQ(p.GetDefaultInt("SoilStressTableNr"), -1);
  EXPECT_TRUE(p.GetDefaultBool("SoilUseProbDefaults"));
  // Each definition formats by its own registry format: a fixed kind prints 18.0 with two
  // decimals, an exponent kind prints 0.0 as 0.00E+00, and a byte or a bool prints as an integer,
  // true as 1.
  EXPECT_EQ(p.NameValueText("SoilGamDry", 18.0), "SoilGamDry=18.00");
  EXPECT_EQ(p.NameValueText("SoilPc", 0.0), "SoilPc=0.00E+00");
  EXPECT_EQ(p.NameValueText("SoilSoilType", std::uint8_t{4}), "SoilSoilType=4");
  EXPECT_EQ(p.NameValueText("SoilUseProbDefaults", true), "SoilUseProbDefaults=1");
  EXPECT_EQ(p.NameValueText("SoilRRatio", 1.0), "SoilRRatio=1.0000000");
  EXPECT_EQ(p.NameValueText("SoilXCoorSoilPc", -100.0), "SoilXCoorSoilPc=-100.000");
  EXPECT_EQ(p.NameValueText("SoilColor", 9764853), "SoilColor=9764853");
  EXPECT_EQ(p.NameValueText("SoilStressTableName", "Klei"), "SoilStressTableName=Klei");
  EXPECT_EQ(p.GetDisplayLength("SoilGamDry"), 15);
  EXPECT_EQ(p.GetDisplayLength("SoilStressTableNr"), 3);
  EXPECT_DOUBLE_EQ(p.GetMaximumFloat("SoilCohesion"), 1e9);
  EXPECT_DOUBLE_EQ(p.GetMinimumFloat("SoilRRatio"), 1e-7);
  EXPECT_EQ(p.GetDefaultInt("SoilSoilType"), 2);  // Loam, code 3
  EXPECT_EQ(p.GetDefaultInt("SoilDistPOP"), 2);
  EXPECT_EQ(p.GetDefaultInt("SoilDistCohesion"), 3);
  EXPECT_EQ(p.GetCaption("SoilGamDry", 1), "Gamma-unsat");
}

TEST(SoilParametersTest, OrderKindsAndFlags) {
  const TDSoilParameters& p = SoilParameters();
  ASSERT_EQ(p.Count(), 310);
  EXPECT_EQ(p.Parameter(0).Name, "SoilName");
  EXPECT_EQ(p.Parameter(4).Name, "SoilGamDry");
  EXPECT_EQ(p.Parameter(86).Name, "SoilRRatio");

  // The stability set holds 7 flagged definitions, the others 86.
  std::map<TParameterKind, int> otherKinds;
  int stabilityFlags = 0;
  int otherFlags = 0;
  for (int i = 0; i < p.Count(); ++i) {
    std::string_view name = p.Parameter(i).Name;
    int flag = p.GetFlag(name);
    EXPECT_TRUE(flag == 0 || flag == 1) << name;
    // Indices 0 to 86 are the stability set, so SoilRRatio at index 86 is its last definition; the
    // other 223 are counted by kind, and 4 + 14 + 47 + 57 + 101 = 223.
    if (i < 87) {
      stabilityFlags += flag;
    } else {
      otherFlags += flag;
      ++otherKinds[p.GetKind(name)];
    }
  }
  EXPECT_EQ(stabilityFlags, 7);
  EXPECT_EQ(otherFlags, 86);
  EXPECT_EQ(otherKinds[TParameterKind::Integer], 4);
  EXPECT_EQ(otherKinds[TParameterKind::Boolean], 14);
  EXPECT_EQ(otherKinds[TParameterKind::Enumeration], 47);
  EXPECT_EQ(otherKinds[TParameterKind::Exponent], 57);
  EXPECT_EQ(otherKinds[TParameterKind::Fixed], 101);

  // Names are matched exactly: "SoilPermeabilityVer m/s" is a definition of its own with flag 1,
  // while "SoilPermeabilityVer" has flag 0.
  for (const char* name :
       {"SoilUseSoilType", "SoilStressTableNr", "SoilProbInputValues", "SoilPermeabilityVer m/s",
        "SoilCompRatio", "SoilLambdaType", "SoilKo4", "SoilDefaultElasticity"})
    EXPECT_EQ(p.GetFlag(name), 1) << name;
  for (const char* name : {"SoilGamDry", "SoilPermeabilityVer", "SoilSelected", "SoilStdPc"})
    EXPECT_EQ(p.GetFlag(name), 0) << name;
}

TEST(SoilParametersTest, EnumerationValuesAndTableNames) {
  const TDSoilParameters& p = SoilParameters();
  // Codes need not be contiguous: SoilSoilType has no code 6, and SoilMatStrengthType keeps code 7
  // after 9.
  EXPECT_EQ(Codes("SoilSoilType"), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 7}));
  EXPECT_EQ(Codes("SoilMatStrengthType"), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 9, 7}));
  EXPECT_EQ(Codes("SoilPreconIsotacheType"), (std::vector<std::int32_t>{1, 3, 2}));
  EXPECT_EQ(Codes("SoilDistCswIndex"), (std::vector<std::int32_t>{1, 3, 4}));
  // Item 5 is code 7 because items follow the order listed above, and caption 1 is its display
  // text.
  EXPECT_EQ(p.GetSetInfo("SoilSoilType")->AsSet()->Items[5].Captions[1], "Sandy loam");
  EXPECT_EQ(p.GetSetInfo("SoilMatStrengthType")->AsSet()->Items[8].Captions[1], "Su gradient");

  EXPECT_EQ(p.GetFormat("SoilStressTableName"), "25s");
  EXPECT_EQ(p.GetWidth("SoilBondStressTableName"), 25);
  // The string info of a table name holds a text: "ST" for the stress table name and an empty text
  // for the bond stress table name.
  EXPECT_EQ(p.GetSetInfo("SoilStressTableName")->AsString()->Text, "ST");
  EXPECT_EQ(p.GetSetInfo("SoilBondStressTableName")->AsString()->Text, "");
  EXPECT_EQ(p.GetCaption("SoilDefaultElasticity", 0), "SoilDefaultElasticity");
}

TEST(SoilParametersTest, EnumerationWithoutValuesIsRefused) {
  TDSoilParameters p;
  try {
    p.AddSet("SoilSoilType", "2", "t", nullptr);
    FAIL() << "no error";
  } catch (const EParameters& e) {
    EXPECT_STREQ(e.what(), "Parameter SoilSoilType of type set must have an infopointer");
  }
  EXPECT_EQ(p.FindParameter("SoilSoilType"), -1);
  // The base registry does not check enumerations.
  TDParameters base;
  EXPECT_NO_THROW(base.AddSet("SearchMethod", "0", "t", nullptr));
}

// The curve and yield stress blocks take their value formats from these
// definitions: two decimals in eight digits for the curve values, three
// decimals for yield stresses, a plain integer for the number of tests.
TEST(SoilParametersTest, CurveAndYieldStressValueFormats) {
  const TDSoilParameters& p = SoilParameters();
  for (const char* name : {"SoilStressTableSigma", "SoilStressTableTau",
                           "SoilStressTableTauCharacteristic", "SoilStressTableTauMean",
                           "SoilBondStressTableSigmaUltimate", "SoilBondStressTableTauUltimate"})
    EXPECT_EQ(p.GetFormat(name), "8.2f") << name;
  for (const char* name :
       {"SoilYieldStressTableX", "SoilYieldStressTableY", "SoilYieldStressTableYieldStress"})
    EXPECT_EQ(p.GetFormat(name), "12.3f") << name;
  EXPECT_EQ(p.GetFormat("SoilStressTableNumberOfTests"), "3d");
  // Eight significant digits, then two decimals.
  EXPECT_EQ(p.NameValueText("SoilStressTableTau", 1234567.891), "SoilStressTableTau=1234567.90");
}
