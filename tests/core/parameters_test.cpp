/*
 * Tests the parameter registry, TDParameters. They cover how a format string is parsed into a
 * kind, width and decimals, and how definitions are added one by one or as ready rows. They also
 * check lookup by exact name, the error messages for refused input, value formatting by kind,
 * captions and hints, flags, set information and capacity. Most tests build a fresh
 * TTestParameters, whose constructor registers ten definitions at positions 0 to 9. MessageOf
 * turns a thrown error of the chosen type into its text so that messages can be compared directly.
 */
#include "core/parameters.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/parameter_rows.h"

namespace {

// Runs the action and returns the what() text of an E it throws. An exception of any other type is
// not caught here and leaves the test.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  // A fixed marker, so that a missing error shows up as a readable mismatch in EXPECT_EQ instead
  // of an empty string.
  return "(no error)";
}

// A small registry with one definition of each kind, named after the real
// definitions whose texts the stability input file carries.
class TTestParameters : public TDParameters {
 public:
  // The arguments of AddNumber are name, minimum, maximum, default and format; AddPlain takes
  // name, default and format. The order of the calls sets the positions, so SoilGamDry is 0 and
  // Count() is 10, which later tests rely on.
  TTestParameters() {
    AddNumber("SoilGamDry", "0.01", "100.00", "0.01", "12.2f");
    AddNumber("SoilPc", "0", "1e99", "0", "3.2e");
    AddNumber("SoilStressTableNr", "-1", "100", "-1", "3d");
    AddPlain("SoilUseProbDefaults", "1", "b");
    AddPlain("SoilName", "", "25s");
    AddSet("SoilSoilType", "2", "t", nullptr);
    AddNumber("WindForce", "-100000", "100000", "0", "7.2f");
    // A name with blanks inside, used to show that WriteValueLine writes such a name as it is.
    AddNumber("width of root zone", "0.20", "1000", "10", "5.2f");
    AddNumber("Mean", "0", "100", "0", "g");
    AddNumber("Coordinate", "-1e99", "1e99", "-100", "12.3f");
  }
};

}  // namespace

// Blanks anywhere are ignored, a missing width or decimals count gives 0, and an empty or blank
// string gives the Integer kind.
TEST(ParameterFormatTest, ParsesKindWidthAndDecimals) {
  struct TCase {
    const char* format;
    TParameterKind kind;
    int width;
    int decimals;
  };
  // In "1.2.3f" the second point does not end the decimals, so the digits 2 and 3 join into 23
  // while the width stays 1.
  const TCase cases[] = {
      {"12.2f", TParameterKind::Fixed, 12, 2},
      {" 1 2 . 2 f ", TParameterKind::Fixed, 12, 2},
      {"3.2e", TParameterKind::Exponent, 3, 2},
      {"g", TParameterKind::General, 0, 0},
      {"12d", TParameterKind::Integer, 12, 0},
      {"b", TParameterKind::Boolean, 0, 0},
      {"25s", TParameterKind::Text, 25, 0},
      {"t", TParameterKind::Enumeration, 0, 0},
      {".3f", TParameterKind::Fixed, 0, 3},
      {"1.2.3f", TParameterKind::Fixed, 1, 23},  // a second point keeps collecting decimals
      {"", TParameterKind::Integer, 0, 0},
      {"   ", TParameterKind::Integer, 0, 0},
  };
  // Each failure is reported with the format string that caused it.
  for (const TCase& c : cases) {
    TParameterFormat format = TDParameters::ParseFormat(c.format);
    EXPECT_EQ(format.Kind, c.kind) << c.format;
    EXPECT_EQ(format.Width, c.width) << c.format;
    EXPECT_EQ(format.Decimals, c.decimals) << c.format;
  }
}

// Refused are text after the kind letter, an upper-case or unknown letter, a minus sign, a second
// kind letter and a width as large as 99999.
TEST(ParameterFormatTest, RejectsIllegalCharacters) {
  for (const char* format : {"12.2fx", "12.2f3", "12.2x", "12.2F", "-3d", "f f", "99999d"}) {
    EXPECT_EQ(MessageOf<EParameterError>([&] { TDParameters::ParseFormat(format); }),
              "Illegal character in FormatString")
        << format;
  }
}

TEST(ParametersTest, GivesBoundsDefaultsAndDisplayLengths) {
  TTestParameters p;
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("SoilGamDry"), 0.01);
  EXPECT_DOUBLE_EQ(p.GetMaximumFloat("SoilGamDry"), 100.0);
  EXPECT_EQ(p.GetMaximumText("SoilGamDry"), "100.00");
  EXPECT_DOUBLE_EQ(p.GetMaximumFloat("SoilPc"), 1e99);
  EXPECT_EQ(p.GetDefaultInt("SoilStressTableNr"), -1);
  EXPECT_EQ(p.GetMinimumInt("SoilStressTableNr"), -1);
  EXPECT_EQ(p.GetMaximumInt("SoilStressTableNr"), 100);
  EXPECT_TRUE(p.GetDefaultBool("SoilUseProbDefaults"));
  EXPECT_EQ(p.GetDefaultInt("SoilSoilType"), 2);
  EXPECT_EQ(p.GetKind("SoilSoilType"), TParameterKind::Enumeration);
  EXPECT_EQ(p.GetDisplayLength("SoilGamDry"), 15);
  EXPECT_EQ(p.GetDisplayLength("SoilStressTableNr"), 3);
  EXPECT_EQ(p.GetDisplayLength("SoilName"), 25);
  // A definition added after construction is found at once.
  p.AddNumber("Exp", "0", "1", "0", "6.2e");
  EXPECT_EQ(p.GetDisplayLength("Exp"), 11);
  EXPECT_EQ(p.GetWidth("SoilGamDry"), 12);
  EXPECT_EQ(p.GetDecimals("SoilGamDry"), 2);
  EXPECT_EQ(p.GetFormat("SoilPc"), "3.2e");
}

// An empty default is no number, so GetDefaultFloat fails with the registry's own message while
// the integer conversions throw EConvertError.
TEST(ParametersTest, ConversionsOfTextThatIsNoNumberFail) {
  TTestParameters p;
  // The text parameter has an empty default: no real, no integer.
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.GetDefaultFloat("SoilName"); }),
            "Invalid floating point value");
  EXPECT_THROW(p.GetDefaultInt("SoilName"), EConvertError);
  // "0.01" is a valid real but not an integer, so the integer getter refuses the minimum.
  EXPECT_THROW(p.GetMinimumInt("SoilGamDry"), EConvertError);  // "0.01"
}

// Names are matched with letter case. In the not-found message a quote in the name is doubled. An
// empty name fails with "Empty search string", but GetFlag and GetCaption fail an assertion
// instead, and GetFlag trims blanks before it looks the name up.
TEST(ParametersTest, LookupsFailWithTheirMessages) {
  TTestParameters p;
  EXPECT_EQ(p.FindParameter("SoilGamDry"), 0);
  EXPECT_EQ(p.FindParameter("soilgamdry"), -1);  // letter case counts
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.GetDefaultText("soilgamdry"); }),
            "Parameter name 'soilgamdry' not found");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.GetFormat("it's"); }),
            "Parameter name 'it''s' not found");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.FindParameter(""); }), "Empty search string");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.GetMinimumText(""); }), "Empty search string");
  EXPECT_EQ(MessageOf<EAssertionFailed>([&] { p.GetFlag("  "); }), "Assertion failure");
  EXPECT_EQ(MessageOf<EAssertionFailed>([&] { p.GetCaption("", 0); }), "Assertion failure");
  // The trimming operations find a name written with blanks around it.
  EXPECT_EQ(p.GetFlag("  SoilGamDry "), 0);
}

// Each refused definition must leave the registry as it was: same Count(), no entry for the name,
// and no leftover position.
TEST(ParametersTest, RefusesBadDefinitions) {
  TTestParameters p;
  const int count = p.Count();
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.AddPlain("SoilGamDry", "0", "b"); }),
            "Parameter already exists");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.AddPlain("  ", "0", "b"); }),
            "Parameter name '  ' not found");
  EXPECT_EQ(MessageOf<EAssertionFailed>([&] { p.AddPlain("X", "0", " "); }), "Assertion failure");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.AddPlain("X", "0", "12.2q"); }),
            "Illegal character in FormatString");
  EXPECT_EQ(MessageOf<EParameterError>([&] { p.AddNumber("X", "low", "1", "0", "12.2f"); }),
            "Invalid floating point value");
  EXPECT_EQ(p.FindParameter("X"), -1);  // a refused definition is not kept
  EXPECT_EQ(p.Count(), count);
  // Nor does it leave a stale position behind: the name can be added afterwards.
  p.AddPlain("X", "1", "b");
  // X takes the next free position, count, which shows that none of the refused calls kept a slot.
  EXPECT_EQ(p.FindParameter("X"), count);
  EXPECT_EQ(p.Parameter(count).Name, "X");
  EXPECT_TRUE(p.GetDefaultBool("X"));
}

// Rows given with their places in name order are found by name, and a
// duplicate or a place out of order is refused with nothing kept.
TEST(ParametersTest, RowsInNameOrderAreTakenAsTheyAre) {
  // parameter_rows::Plain takes name, format and default; Alpha's default "0" reads back as 0
  // below.
  static constexpr TParameterData a = parameter_rows::Plain("Alpha", "b", "0");
  static constexpr TParameterData b = parameter_rows::Plain("Beta", "b", "1");
  static constexpr TParameterData b2 = parameter_rows::Plain("Beta", "b", "2");
  const TParameterData* rows[] = {&b, &a};
  // byName lists row positions in name order: Alpha, at position 1, comes before Beta, at position
  // 0. FindParameter returns the row position.
  const std::uint16_t byName[] = {1, 0};
  TDParameters p;
  p.AddRows(rows, byName);
  EXPECT_EQ(p.FindParameter("Alpha"), 1);
  EXPECT_EQ(p.FindParameter("Beta"), 0);
  EXPECT_EQ(p.GetDefaultInt("Alpha"), 0);

  // Two rows with the same name are refused as a whole, so Beta is not found afterwards.
  const TParameterData* twice[] = {&b, &b2};
  const std::uint16_t inOrder[] = {0, 1};
  TDParameters duplicate;
  EXPECT_EQ(MessageOf<EParameterError>([&] { duplicate.AddRows(twice, inOrder); }),
            "Parameter already exists");
  EXPECT_EQ(duplicate.FindParameter("Beta"), -1);
  // The rows are Beta then Alpha, but inOrder claims Beta sorts first; this fails an assertion and
  // keeps nothing.
  TDParameters misordered;
  EXPECT_EQ(MessageOf<EAssertionFailed>([&] { misordered.AddRows(rows, inOrder); }),
            "Assertion failure");
  EXPECT_EQ(misordered.FindParameter("Beta"), -1);
}

// A default must lie within the bounds, ends included. The bounds and the default may not have
// more decimals than the format gives, so "1e-7" passes with 7 decimals. For -1.5 with 12.0f and
// minimum 0, the range error is reported rather than the precision error; -0.5 within -10..10 gets
// the precision error.
TEST(ParametersTest, ValidatesFixedPointDefinitions) {
  struct TCase {
    const char* minimum;
    const char* maximum;
    const char* defaultValue;
    const char* format;
    const char* message;  // empty: accepted
  };
  const TCase cases[] = {
      {"0", "10", "0", "12.2f", ""},     // default on the lower bound
      {"0", "10", "10", "12.2f", ""},    // default on the upper bound
      {"1e-7", "10", "1", "12.7f", ""},  // one step exactly
      {"0", "10", "-0.01", "12.2f", "Default value of parameter P is out of range"},
      {"0", "10", "10.01", "12.2f", "Default value of parameter P is out of range"},
      {"0.001", "10", "1", "12.2f", "Precision of minimum value of parameter P is too high"},
      {"0", "10.005", "1", "12.2f", "Precision of maximum value of parameter P is too high"},
      {"0", "10", "-1.5", "12.0f", "Default value of parameter P is out of range"},
      {"-10", "10", "-0.5", "12.0f", "Precision of default value of parameter P is too high"},
      {"0", "10", "1.5", "12.2f", ""},
  };
  for (const TCase& c : cases) {
    TDParameters p;
    std::string message = MessageOf<EParameters>(
        [&] { p.AddNumber("P", c.minimum, c.maximum, c.defaultValue, c.format); });
    // An empty expected message means the definition is accepted, so the helper's "(no error)"
    // marker is expected.
    EXPECT_EQ(message, *c.message ? c.message : "(no error)")
        << c.minimum << " " << c.maximum << " " << c.defaultValue << " " << c.format;
  }
}

// Fixed output is not padded to the width, rounds 0.125 to 0.13, and writes -0.001 as "0.00" with
// no sign. Exponent output has an upper-case E and a signed two-digit exponent. Integer output
// rounds halves to the even neighbour, and general output gives up to 15 significant digits.
// Boolean, text and set kinds give "NAN".
TEST(ParametersTest, FormatsValuesByKind) {
  TTestParameters p;
  struct TCase {
    const char* name;
    double value;
    const char* text;
  };
  const TCase cases[] = {
      {"SoilGamDry", 18, "18.00"},
      {"SoilGamDry", 0.125, "0.13"},  // a tie at the last digit rounds away from zero
      {"SoilGamDry", -0.125, "-0.13"},
      {"SoilGamDry", -0.001, "0.00"},
      {"SoilGamDry", 1e9, "1000000000.00"},
      {"Coordinate", -100, "-100.000"},
      {"SoilPc", 0, "0.00E+00"},
      {"SoilPc", 10, "1.00E+01"},
      {"SoilPc", 1234.5, "1.23E+03"},
      {"SoilPc", -0.00125, "-1.25E-03"},
      {"SoilStressTableNr", 2.5, "2"},  // halves go to the even neighbour
      {"SoilStressTableNr", 3.5, "4"},
      {"SoilStressTableNr", -1, "-1"},
      {"Mean", 0.1, "0.1"},
      {"Mean", 1.0 / 3.0, "0.333333333333333"},
      {"SoilUseProbDefaults", 1, "NAN"},
      {"SoilName", 1, "NAN"},
      {"SoilSoilType", 1, "NAN"},
      {"WindForce", 12.5, "12.50"},
  };
  for (const TCase& c : cases) {
    // Both formatting calls must give the same text for every case.
    EXPECT_EQ(p.FormatValueDot(c.name, c.value), c.text) << c.name << " " << c.value;
    EXPECT_EQ(p.FormatValue(c.name, c.value), c.text) << c.name << " " << c.value;
  }
}

// The value's C++ type must match the kind. A double or an int is taken for a fixed kind (18 gives
// "18.00"), an int for an integer kind, a uint8_t for a set, a bool for a boolean (written 1 or 0)
// and a string for text.
TEST(ParametersTest, NameValueTextWritesEachKind) {
  TTestParameters p;
  EXPECT_EQ(p.NameValueText("SoilGamDry", 18.0), "SoilGamDry=18.00");
  EXPECT_EQ(p.NameValueText("SoilGamDry", 18), "SoilGamDry=18.00");
  EXPECT_EQ(p.NameValueText("SoilPc", 0.0), "SoilPc=0.00E+00");
  EXPECT_EQ(p.NameValueText("SoilStressTableNr", -1), "SoilStressTableNr=-1");
  EXPECT_EQ(p.NameValueText("SoilSoilType", std::uint8_t{4}), "SoilSoilType=4");
  EXPECT_EQ(p.NameValueText("SoilUseProbDefaults", true), "SoilUseProbDefaults=1");
  EXPECT_EQ(p.NameValueText("SoilUseProbDefaults", false), "SoilUseProbDefaults=0");
  EXPECT_EQ(p.NameValueText("SoilName", "Clay"), "SoilName=Clay");
  EXPECT_EQ(p.NameValueText("SoilName", std::string()), "SoilName=");

  // A value of the wrong type for the kind is a broken precondition.
  EXPECT_THROW(p.NameValueText("SoilGamDry", true), EAssertionFailed);
  EXPECT_THROW(p.NameValueText("SoilGamDry", "18"), EAssertionFailed);
  EXPECT_THROW(p.NameValueText("SoilSoilType", 4), EAssertionFailed);
  EXPECT_THROW(p.NameValueText("SoilUseProbDefaults", 1), EAssertionFailed);
  EXPECT_THROW(p.NameValueText("SoilName", 1.0), EAssertionFailed);
  EXPECT_THROW(p.NameValueText("Unknown", 1.0), EParameterError);
}

// WriteNameValue writes "name=value" and WriteValueLine writes "value = name"; each line ends with
// CR LF.
TEST(ParametersTest, WritesNameValueAndValueLines) {
  TTestParameters p;
  TTextFile f = TTextFile::ToMemory();
  p.WriteNameValue(f, "SoilGamDry", 18.0);
  p.WriteValueLine(f, "WindForce", 12.5);
  p.WriteValueLine(f, "WindForce", 0);
  p.WriteValueLine(f, "width of root zone", 10);
  EXPECT_EQ(f.Text(),
            "SoilGamDry=18.00\r\n"
            "12.50 = WindForce\r\n"
            "0.00 = WindForce\r\n"
            "10.00 = width of root zone\r\n");
}

TEST(ParametersTest, CaptionsHintsAndKeys) {
  TTestParameters p;
  EXPECT_EQ(p.GetCaption("SoilGamDry", 1), "N??SoilGamDry??");
  EXPECT_THROW(p.GetHint("SoilGamDry", 1), EAssertionFailed);

  p.SetCaptions("SoilGamDry", MakeTSL("Gamma-&droog@", "Gamma-&unsat@"), MakeTSL("kN/m3"),
                MakeTSL("@hint"));
  EXPECT_EQ(p.GetCaption("SoilGamDry", 0), "Gamma-&droog@");
  EXPECT_EQ(p.GetCaption("SoilGamDry", 1), "Gamma-&unsat@");
  EXPECT_EQ(p.GetCaptionClean("SoilGamDry", 1), "Gamma-&unsat");  // ampersands kept
  EXPECT_EQ(p.GetCaptionPlain("SoilGamDry", 1), "Gamma-unsat");
  EXPECT_EQ(p.GetHint("SoilGamDry", 1), "hint");

  // A label serves every caption index, here 4, and leaves the hint empty.
  p.SetLabel("WindForce", MakeTSL("Wind"));
  EXPECT_EQ(p.GetCaption("WindForce", 4), "Wind");
  EXPECT_EQ(p.GetHint("WindForce", 4), "");

  // With caption keys the key itself is the caption, and the hint key "Soil@PcHint" comes back
  // with its '@' removed.
  p.SetCaptionKeys("SoilPc", "SoilPcKey", "SoilPcUnit", "Soil@PcHint");
  EXPECT_EQ(p.GetCaption("SoilPc", 1), "SoilPcKey");
  EXPECT_EQ(p.GetHint("SoilPc", 1), "SoilPcHint");
  EXPECT_THROW(p.SetLabel("Unknown", MakeTSL("x")), EParameterError);
}

// A new definition has flag 0, and a number definition has no set information.
TEST(ParametersTest, FlagsSetInformationAndDistributions) {
  TTestParameters p;
  EXPECT_EQ(p.GetFlag("SoilGamDry"), 0);
  p.SetFlag("SoilGamDry", 1);
  EXPECT_EQ(p.GetFlag("SoilGamDry"), 1);
  EXPECT_EQ(p.GetSetInfo("SoilGamDry"), nullptr);

  // AddDistribution makes a set definition with format "t", the given default and three items of
  // values 1, 3 and 4, each with captions at indexes 0 and 1. IndexOfValue maps a value to its
  // item index, or -1 when no item has it.
  p.AddDistribution("SoilDistPhi", "3");
  const TParameterSetInfoType* set = p.GetSetInfo("SoilDistPhi")->AsSet();
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->Count(), 3);
  EXPECT_EQ(set->Items[0].Value, 1);
  EXPECT_EQ(set->Items[0].Captions[1], "None");
  EXPECT_EQ(set->Items[1].Value, 3);
  EXPECT_EQ(set->Items[1].Captions[0], "Normaal");
  EXPECT_EQ(set->Items[2].Value, 4);
  EXPECT_EQ(set->Items[2].Captions[1], "Log normal");
  EXPECT_EQ(set->IndexOfValue(4), 2);
  EXPECT_EQ(set->IndexOfValue(2), -1);
  EXPECT_EQ(p.GetFormat("SoilDistPhi"), "t");
  EXPECT_EQ(p.GetDefaultInt("SoilDistPhi"), 3);

  // AddParameter takes its information object by unique_ptr; a string information object answers
  // AsString and not AsSet.
  p.AddParameter("SoilStressTableName", "", "", "", "25s", 0,
                 std::make_unique<TParameterStringInfoType>("ST"));
  ASSERT_NE(p.GetSetInfo("SoilStressTableName")->AsString(), nullptr);
  EXPECT_EQ(p.GetSetInfo("SoilStressTableName")->AsString()->Text, "ST");
  EXPECT_EQ(p.GetSetInfo("SoilStressTableName")->AsSet(), nullptr);
}

// Capacity starts at 10 and grows by 10 when the eleventh definition is added. Parameter(i)
// asserts for i not below Count(). Clear goes back to count 0, capacity 10 and KeepAmpersand true.
TEST(ParametersTest, ClearEmptiesTheRegistryAndCapacityGrowsInTens) {
  TTestParameters p;
  EXPECT_EQ(p.Count(), 10);
  EXPECT_EQ(p.Capacity(), 10);
  p.AddPlain("Eleventh", "0", "b");
  EXPECT_EQ(p.Capacity(), 20);
  EXPECT_EQ(p.Parameter(10).Name, "Eleventh");
  EXPECT_THROW(p.Parameter(11), EAssertionFailed);
  p.Clear();
  EXPECT_EQ(p.Count(), 0);
  EXPECT_EQ(p.Capacity(), 10);
  EXPECT_TRUE(p.KeepAmpersand());
  EXPECT_EQ(p.FindParameter("SoilGamDry"), -1);
}
