/*
 * Checks how soils and soil lists turn into text and back: the exact block a default soil writes
 * under the stability definition, which lines a smaller definition selects, a round trip of
 * distinct values, how leniently one soil block is read, which damaged blocks raise errors, and
 * how LoadFromFile merges the collections of a file into a list while dropping soils whose name is
 * already there in any letter case. SetDistinctValues and ExpectSameValues walk TDSoil::Fields(),
 * a table of member pointers tagged by type, so both reach every field without naming each one.
 * ReadSoil reads one block into a new soil through SafeRead and returns the list that owns that
 * soil.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/errors.h"
#include "platform/temp_folder.h"
#include "platform/text_file.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "support/test_text.h"

namespace {

// Returns the object SoilDefinition gives, the same one the round trip compares the read soils'
// Definition against by address.
const TDSoilDefinition& StabilityDefinition() {
  return SoilDefinition();
}

// Writes one object with the soil list file version; single soils go through here, and without a
// definition their write fails.
std::string Written(const TDObject& object) {
  TTextFile f = TTextFile::ToMemory();
  object.WriteToText(f, TDSoilList::FileVersion);
  return f.Text();
}

std::string Written(const TDSoilList& list) {
  TTextFile f = TTextFile::ToMemory();
  list.WriteToText(f, TDSoilList::FileVersion);
  return f.Text();
}

// Reads one soil block into a new soil of a bound list.
std::unique_ptr<TDSoilList> ReadSoil(const std::vector<std::string>& block,
                                     int fileVersion = 1008) {
  // The soil is added to a list that already holds the stability definition, so SafeRead sees a
  // bound soil; the list is returned because it owns the soil the caller inspects. The block must
  // start with its begin line, and 1008 is the version unless a test passes an older one.
  auto list = std::make_unique<TDSoilList>();
  list->SetDefinition(&StabilityDefinition());
  TDSoil* soil = list->AddItem(-1);
  TTextFile f = TTextFile::FromText(JoinLines(block));
  soil->SafeRead(f, fileVersion);
  return list;
}

// The default block of a soil named Clay, every value by the registry's
// defaults and formats.
const std::vector<std::string> DefaultClayBlock{"[SOIL]",
                                                "Clay",
                                                "SoilColor=9764853",
                                                "SoilSoilType=2",
                                                "SoilUseSoilType=0",
                                                "SoilGamDry=0.01",
                                                "SoilGamWet=0.01",
                                                "SoilRestSlope=0",
                                                "SoilCohesion=0.00",
                                                "SoilPhi=0.00",
                                                "SoilDilatancy=0.00",
                                                "SoilCuTop=0.00",
                                                "SoilCuBottom=0.00",
                                                "SoilCuGradient=0.00",
                                                "SoilStressTableName=",
                                                "SoilBondStressTableName=",
                                                "SoilMatStrengthType=0",
                                                "SoilProbInputValues=0",
                                                "SoilRatioCuPc=0.22",
                                                "SoilStrengthIncreaseExponent=0.80",
                                                "SoilPOPTop=0.00",
                                                "SoilPOPBottom=0.00",
                                                "SoilAdditionalFactorLEM=1.00",
                                                "SoilPc=0.00E+00",
                                                "SoilPOP=0.00",
                                                "SoilRheologicalCoefficient=0.00",
                                                "SoilXCoorSoilPc=-100.000",
                                                "SoilYCoorSoilPc=-100.000",
                                                "SoilIsPopCalculated=0",
                                                "SoilIsOCRCalculated=0",
                                                "SoilIsAquifer=0",
                                                "SoilUseProbDefaults=1",
                                                "SoilStdCohesion=0.00",
                                                "SoilStdPhi=0.00",
                                                "SoilStdRatioCuPc=0.00",
                                                "SoilStdRatioCuPcPassive=0.00",
                                                "SoilStdRatioCuPcActive=0.00",
                                                "SoilStdCu=0.00",
                                                "SoilStdCuTop=0.00",
                                                "SoilStdCuGradient=0.00",
                                                "SoilStdPn=0.20",
                                                "SoilDistCohesion=3",
                                                "SoilDistPhi=3",
                                                "SoilDistStressTable=3",
                                                "SoilDistRatioCuPc=3",
                                                "SoilDistRatioCuPcPassive=3",
                                                "SoilDistRatioCuPcActive=3",
                                                "SoilDistCu=3",
                                                "SoilDistCuTop=3",
                                                "SoilDistCuGradient=3",
                                                "SoilDistPn=3",
                                                "SoilCorrelationCPhi=0.00",
                                                "SoilRatioCuPcPassive=0.00",
                                                "SoilRatioCuPcActive=0.00",
                                                "SoilCuPassiveTop=0.00",
                                                "SoilCuPassiveBottom=0.00",
                                                "SoilCuActiveTop=0.00",
                                                "SoilCuActiveBottom=0.00",
                                                "SoilUniformRatioCuPc=1",
                                                "SoilUniformCu=1",
                                                "SoilDesignPartialCohesion=1.25",
                                                "SoilDesignStdCohesion=-1.65",
                                                "SoilDesignPartialPhi=1.10",
                                                "SoilDesignStdPhi=-1.65",
                                                "SoilDesignPartialStressTable=1.15",
                                                "SoilDesignStdStressTable=-1.65",
                                                "SoilDesignPartialRatioCuPc=1.15",
                                                "SoilDesignStdRatioCuPc=-1.65",
                                                "SoilDesignPartialCu=1.15",
                                                "SoilDesignStdCu=-1.65",
                                                "SoilDesignPartialPOP=1.10",
                                                "SoilDesignStdPOP=-1.65",
                                                "SoilDesignPartialRRatio=1.00",
                                                "SoilDesignStdRRatio=0.00",
                                                "SoilSoilGroup=0",
                                                "SoilStdPOP=0.00",
                                                "SoilDistPOP=2",
                                                "SoilHorFluctScaleCoh=50.00",
                                                "SoilVertFluctScaleCoh=0.25",
                                                "SoilNumberOfTestsCoh=1",
                                                "SoilVarianceRatioCoh=0.75",
                                                "SoilHorFluctScalePhi=50.00",
                                                "SoilVertFluctScalePhi=0.25",
                                                "SoilNumberOfTestsPhi=1",
                                                "SoilVarianceRatioPhi=0.75",
                                                "SoilRRatio=1.0000000",
                                                "SoilDistCu=3",
                                                "SoilDistCuTop=3",
                                                "SoilDistCuGradient=3",
                                                "[END OF SOIL]"};

// Gives every parameter of the stability set a value other than its default
// that its format writes without loss.
void SetDistinctValues(TDSoil& soil, int seed) {
  // The counter i starts at the seed and grows once per written field, so with seeds 0, 100 and
  // 200 no two soils share a value; at seed 100 the first written field gets i = 101, and SoilPc
  // at i = 101 is 22400, which the 0.00E+00 format writes as 2.24E+04 without loss.
  const TDSoilDefinition& definition = StabilityDefinition();
  int i = seed;
  for (const TSoilField& field : TDSoil::Fields()) {
    std::string name(field.Name);
    // The table numbers belong to the set but are never written.
    if (!definition.Contains(name) || name == "SoilStressTableNr" ||
        name == "SoilBondStressTableNr")
      continue;
    ++i;
    switch (field.Type) {
      case TSoilFieldType::Real:
        // Each special value has no more decimals than the field's format in DefaultClayBlock:
        // three for the coordinates, seven for SoilRRatio; other reals get i + 0.25, exact under a
        // two-decimal format such as 0.00.
        if (name == "SoilPc")
          soil.*field.Real = 12300 + 100 * i;
        else if (name == "SoilRheologicalCoefficient")
          soil.*field.Real = 0.57;
        else if (name == "SoilXCoorSoilPc" || name == "SoilYCoorSoilPc")
          soil.*field.Real = -12.345 - i;
        else if (name == "SoilRRatio")
          soil.*field.Real = 0.1234567;
        else
          soil.*field.Real = i + 0.25;
        break;
      case TSoilFieldType::Ordinal:
        // Ordinals step one past their current value within the int8_t range, and booleans flip,
        // so each differs from a new soil.
        soil.*field.Ordinal = static_cast<std::int8_t>(soil.*field.Ordinal + 1);
        break;
      case TSoilFieldType::Boolean:
        soil.*field.Boolean = !(soil.*field.Boolean);
        break;
      case TSoilFieldType::Integer:
        soil.*field.Integer = 40 + i;
        break;
      case TSoilFieldType::Text:
        // The bond table name is exactly 25 characters, the length the reader keeps, so it
        // survives the read whole.
        soil.*field.Text =
            name == "SoilStressTableName" ? "Clay table (1)" : "Bond 25 characters long..";
        break;
    }
  }
}

// Compares the name and every field of the table, including the table numbers and fields outside
// the definition; SetDistinctValues leaves those at their defaults, so the read soils must hold
// the same values there.
void ExpectSameValues(const TDSoil& expected, const TDSoil& actual) {
  EXPECT_EQ(actual.Name, expected.Name);
  for (const TSoilField& field : TDSoil::Fields()) {
    switch (field.Type) {
      case TSoilFieldType::Real:
        EXPECT_EQ(actual.*field.Real, expected.*field.Real) << field.Name;
        break;
      case TSoilFieldType::Ordinal:
        EXPECT_EQ(actual.*field.Ordinal, expected.*field.Ordinal) << field.Name;
        break;
      case TSoilFieldType::Boolean:
        EXPECT_EQ(actual.*field.Boolean, expected.*field.Boolean) << field.Name;
        break;
      case TSoilFieldType::Integer:
        EXPECT_EQ(actual.*field.Integer, expected.*field.Integer) << field.Name;
        break;
      case TSoilFieldType::Text:
        EXPECT_EQ(actual.*field.Text, expected.*field.Text) << field.Name;
        break;
    }
  }
}

}  // namespace

TEST(SoilSectionTest, DefaultSoilWritesTheStabilityBlock) {
  TDSoilList list;
  list.SetDefinition(&StabilityDefinition());
  list.AddItem(-1)->Name = "Clay";
  // One default soil named Clay must write the collection header, the default block and the end
  // line, and nothing else.
  std::vector<std::string> lines = SplitLines(Written(list));
  // The count line pads the number to five characters, as in "    1".
  std::vector<std::string> expected{"[SOIL COLLECTION]", "    1 = number of items"};
  expected.insert(expected.end(), DefaultClayBlock.begin(), DefaultClayBlock.end());
  expected.push_back("[END OF SOIL COLLECTION]");
  EXPECT_EQ(lines, expected);
  // 90 lines: begin, name and end lines plus 87 parameter lines, so a parameter added to or
  // dropped from the stability set fails here as well as in the line comparison.
  EXPECT_EQ(DefaultClayBlock.size(), 3u + 87u);
}

TEST(SoilSectionTest, EmptyListAndUnboundSoil) {
  TDSoilList list;
  // An empty list writes only its header with a zero count and its end line, even without a
  // definition.
  EXPECT_EQ(Written(list),
            "[SOIL COLLECTION]\r\n    0 = number of items\r\n[END OF SOIL COLLECTION]\r\n");
  TDSoil soil;
  // A soil with no definition cannot be written and raises EAssertionFailed.
  EXPECT_THROW(Written(soil), EAssertionFailed);
  // A definition decides which lines appear; the name line is always there.
  TDSoilDefinition small;
  small.AddName("SoilGamWet");
  small.AddName("SoilName");
  soil.Definition = &small;
  soil.Name = "Peat";
  // The small set names SoilGamWet and SoilName, so the block holds only the name and the wet
  // weight at its default 0.01.
  EXPECT_EQ(Written(soil), "[SOIL]\r\nPeat\r\nSoilGamWet=0.01\r\n[END OF SOIL]\r\n");
}

TEST(SoilSectionTest, InvalidConeResistTypeIsWrittenAsZeroAndKept) {
  TDSoilDefinition small;
  small.AddName("SoilMaxConeResistType");
  TDSoil soil;
  soil.Definition = &small;
  soil.Name = "Peat";
  soil.SoilMaxConeResistType = 3;
  // A stored 3 is written as 0, while a valid 1 is written as it is.
  EXPECT_EQ(Written(soil), "[SOIL]\r\nPeat\r\nSoilMaxConeResistType=0\r\n[END OF SOIL]\r\n");
  EXPECT_EQ(soil.SoilMaxConeResistType, 3);  // writing leaves the soil as it is
  soil.SoilMaxConeResistType = 1;
  EXPECT_EQ(Written(soil), "[SOIL]\r\nPeat\r\nSoilMaxConeResistType=1\r\n[END OF SOIL]\r\n");
}

TEST(SoilSectionTest, CollectionReadsBackEveryValue) {
  TDSoilList list;
  list.SetDefinition(&StabilityDefinition());
  for (int k = 0; k < 3; ++k) {
    TDSoil* soil = list.AddItem(-1);
    SetDistinctValues(*soil, 100 * k);
    soil->Name = "Soil " + std::to_string(k);
  }
  std::string text = Written(list);

  TDSoilList read;
  read.SetDefinition(&StabilityDefinition());
  // After the read the list holds exactly the three written soils, without this placeholder.
  read.AddItem(-1);  // replaced by the read
  TTextFile f = TTextFile::FromText(text);
  // ReadFromText starts after the keyword line and stops before the end line, so the test reads
  // and checks both itself.
  ASSERT_EQ(f.ReadLine(), "[SOIL COLLECTION]");
  int version = TDSoilList::FileVersion;
  read.ReadFromText(f, version);
  EXPECT_EQ(f.ReadLine(), "[END OF SOIL COLLECTION]");
  ASSERT_EQ(read.Count(), 3);
  for (int k = 0; k < 3; ++k) {
    ExpectSameValues(*list.Soils(k), *read.Soils(k));
    // Read soils are numbered 0, 1 and 2 in file order and bound to the shared definition, and
    // writing them again gives the same text byte for byte.
    EXPECT_EQ(read.Soils(k)->ID, k);
    EXPECT_EQ(read.Soils(k)->Definition, &SoilDefinition());
  }
  EXPECT_EQ(Written(read), text);
}

TEST(SoilSectionTest, ReaderIsTolerant) {
  // Each line tries one leniency: the name is trimmed, a decimal comma reads as a point, a name
  // with a blank before the equals sign and an unknown name are skipped, SoilHorizontalBehaviour
  // fills SoilHorizontalBehaviourType, an empty line is passed over, a later SoilPhi line wins,
  // and the end line may carry blanks.
  auto list = ReadSoil({"[SOIL]", "  Sandy clay  ", "SoilCohesion=1,5", "SoilGamDry = 18",
                        "SoilHorizontalBehaviour=3", "UnknownName=4", "soilphi=30", "",
                        "SoilStressTableName=abcdefghijklmnopqrstuvwxyz0123",
                        "SoilBondStressTableName= not a number", "SoilPhi=20", "SoilPhi=25",
                        " [END OF SOIL] "});
  const TDSoil& soil = *list->Soils(0);
  EXPECT_EQ(soil.Name, "Sandy clay");
  EXPECT_DOUBLE_EQ(soil.SoilCohesion, 1.5);
  EXPECT_DOUBLE_EQ(soil.SoilGamDry, 0.01);  // the name carries a blank
  EXPECT_EQ(soil.SoilHorizontalBehaviourType, 3);
  EXPECT_DOUBLE_EQ(soil.SoilPhi, 25);
  // The 30-character table name is cut to its first 25 characters, while the text after the equals
  // sign of the bond name keeps its leading blank.
  EXPECT_EQ(soil.SoilStressTableName, "abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(soil.SoilBondStressTableName, " not a number");
  // No colour line was read, so the colour stays at DefaultSoilColor(1).
  EXPECT_EQ(soil.SoilColor, DefaultSoilColor(1));
}

TEST(SoilSectionTest, IsotacheTypeDependsOnTheFileVersion) {
  // The same stored 1 reads as 2 under version 1000 and as 1 under 1001.
  EXPECT_EQ(ReadSoil({"[SOIL]", "A", "SoilPreconIsotacheType=1", "[END OF SOIL]"}, 1000)
                ->Soils(0)
                ->SoilPreconIsotacheType,
            2);
  EXPECT_EQ(ReadSoil({"[SOIL]", "A", "SoilPreconIsotacheType=1", "[END OF SOIL]"}, 1001)
                ->Soils(0)
                ->SoilPreconIsotacheType,
            1);
}

TEST(SoilSectionTest, ReaderFailsCleanly) {
  // Not a number (also under an ignored name), no begin line, cut off by the
  // end of the file.
  EXPECT_THROW(ReadSoil({"[SOIL]", "A", "SoilGamDry=abc", "[END OF SOIL]"}), EConvertError);
  EXPECT_THROW(ReadSoil({"[SOIL]", "A", "SoilGamDry =x", "[END OF SOIL]"}), EConvertError);
  // A line of three blanks is an error, though the empty line in ReaderIsTolerant is not.
  EXPECT_THROW(ReadSoil({"[SOIL]", "A", "   ", "[END OF SOIL]"}), EConvertError);
  // A wrong begin line is an assertion failure rather than a conversion error.
  EXPECT_THROW(ReadSoil({"[MATERIAL]", "A", "[END OF SOIL]"}), EAssertionFailed);
  try {
    // Without an end line the read ends in an EError whose message is InputFile ReadError.
    ReadSoil({"[SOIL]", "A", "SoilGamDry=12"});
    FAIL() << "no error";
  } catch (const EError& e) {
    EXPECT_EQ(e.Message(), "InputFile ReadError");
  }
  // A header announcing more soils than the text holds.
  TDSoilList list;
  list.SetDefinition(&StabilityDefinition());
  // ReadFromText starts at the count line here; a count of 5 against one block fails with an
  // EError.
  TTextFile f = TTextFile::FromText("    5 = number of items\r\n" + JoinLines(DefaultClayBlock));
  int version = 1008;
  EXPECT_THROW(list.ReadFromText(f, version), EError);
}

TEST(SoilListFileTest, LoadFromFileKeepsTheFirstSoilOfAName) {
  TTempFolder folder;
  std::string fileName = folder.File("model.sti");
  {
    std::ofstream out(fileName, std::ios::binary);
    // The version block sets the soil version to 1000, and the collection keyword is found despite
    // the text around it. Of the five soils in two collections, sand and CLAY match Sand and Clay
    // and Peat matches the soil already in the list, each in any letter case, so only Sand and
    // Clay are added.
    out << "[VERSION]\r\nSoil=1000\r\n[END OF VERSION]\r\n\r\n"
        << "xx [SOIL COLLECTION] xx\r\n    3 = number of items\r\n"
        << "[SOIL]\r\nSand\r\nSoilGamDry=17\r\nSoilPreconIsotacheType=1\r\n[END OF SOIL]\r\n"
        << "[SOIL]\r\nsand\r\nSoilGamDry=19\r\n[END OF SOIL]\r\n"
        << "[SOIL]\r\nClay\r\n[END OF SOIL]\r\n"
        << "[END OF SOIL COLLECTION]\r\n"
        << "[SOIL COLLECTION]\r\n    2 = number of items\r\n"
        << "[SOIL]\r\nPeat\r\n[END OF SOIL]\r\n"
        << "[SOIL]\r\nCLAY\r\n[END OF SOIL]\r\n"
        << "[END OF SOIL COLLECTION]\r\n";
  }
  TDSoilList list;
  list.SetDefinition(&StabilityDefinition());
  list.AddItem(-1)->Name = "Peat";
  list.LoadFromFile(fileName);
  ASSERT_EQ(list.Count(), 3);
  // The soil already in the list stays first and new soils follow in file order; of Sand and sand
  // the first, with SoilGamDry 17, is kept.
  EXPECT_EQ(list.Soils(0)->Name, "Peat");
  EXPECT_EQ(list.Soils(1)->Name, "Sand");
  EXPECT_DOUBLE_EQ(list.Soils(1)->SoilGamDry, 17);
  // The file's own soil version applies: 1000 still numbered isotache types by offer.
  EXPECT_EQ(list.Soils(1)->SoilPreconIsotacheType, 2);
  EXPECT_EQ(list.Soils(2)->Name, "Clay");

  // A missing file raises EInOutError.
  EXPECT_THROW(list.LoadFromFile(folder.File("missing.sti")), EInOutError);
}

TEST(SoilListFileTest, LoadFromFileDropsManyInterleavedNamesakes) {
  // Every second soil repeats an earlier name (in other letter case), within
  // the collection and across two collections; namesakes are found through a
  // set of names, so a file of many soils loads in linear time.
  TTempFolder folder;
  std::string fileName = folder.File("many.sti");
  const int count = 2000;
  {
    std::ofstream out(fileName, std::ios::binary);
    for (int part = 0; part < 2; ++part) {
      out << "[SOIL COLLECTION]\r\n" << count << " = number of items\r\n";
      for (int i = 0; i < count; ++i) {
        // number runs 0 to 999 in the first collection and 1000 to 1999 in the second, each used
        // twice: i = 6 and 7 of the second give Soil 1003 and SOIL 1003.
        const int number = part * count / 2 + i / 2;
        out << "[SOIL]\r\n"
            << (i % 2 == 0 ? "Soil " : "SOIL ") << number << "\r\n[END OF SOIL]\r\n";
      }
      out << "[END OF SOIL COLLECTION]\r\n";
    }
  }
  TDSoilList list;
  list.SetDefinition(&StabilityDefinition());
  // The existing soil 0 blocks the file's Soil 0 and SOIL 0 and keeps its own lowercase name; the
  // other 1999 names come from their first, Soil spelling, giving 2000 soils.
  list.AddItem(-1)->Name = "soil 0";
  list.LoadFromFile(fileName);
  ASSERT_EQ(list.Count(), count);
  EXPECT_EQ(list.Soils(0)->Name, "soil 0");
  for (int i = 1; i < count; ++i) ASSERT_EQ(list.Soils(i)->Name, "Soil " + std::to_string(i));
}
