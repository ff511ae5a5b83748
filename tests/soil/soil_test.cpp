/*
 * Tests the soil record, its setters that work by name or by code, the soil definition that holds
 * which names a soil uses, and the soil list that creates and copies soils. The default tests walk
 * the table from TDSoil::Fields(), where each entry's type tag picks the pointer-to-member to read
 * and the registry getter to compare with. The definition tests compare adding the stability set
 * whole with adding its names one at a time, and check HoldsWritten, asked by write-order place,
 * against Contains. The list tests need a definition set before AddItem and then cover copying by
 * index, colour by position, case-insensitive lookup and AssignList.
 */
#include "soil/soil.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/errors.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "soil/soil_parameters.h"
#include "support/test_text.h"

namespace {

// Returns the shared SoilDefinition() by reference, so tests can compare its address with the
// pointer that soils and lists store.
const TDSoilDefinition& StabilityDefinition() {
  return SoilDefinition();
}

}  // namespace

// Spot-checks a default-constructed soil: no definition, empty name, ID -1 and a sample of field
// values. The colour here equals DefaultSoilColor(1), which is why the registry comparison below
// skips SoilColor.
TEST(SoilTest, NewSoilTakesRegistryDefaults) {
  TDSoil soil;
  EXPECT_EQ(soil.Definition, nullptr);
  EXPECT_EQ(soil.Name, "");
  EXPECT_EQ(soil.ID, -1);
  EXPECT_EQ(soil.SoilColor, 9764853);
  EXPECT_EQ(soil.SoilSoilType, 2);
  EXPECT_DOUBLE_EQ(soil.SoilGamDry, 0.01);
  EXPECT_EQ(soil.SoilStressTableNr, -1);
  EXPECT_EQ(soil.SoilBondStressTableNr, -1);
  EXPECT_EQ(soil.SoilStressTableName, "");
  EXPECT_EQ(soil.SoilBondStressTableName, "");
  EXPECT_TRUE(soil.SoilUseProbDefaults);
  EXPECT_TRUE(soil.SoilUniformCu);
  EXPECT_FALSE(soil.SoilUseLowAndHighValues);
  EXPECT_EQ(soil.SoilDistCu, 3);
  EXPECT_EQ(soil.SoilDistPOP, 2);
  EXPECT_EQ(soil.SoilHorizontalBehaviourType, 2);
  EXPECT_DOUBLE_EQ(soil.SoilAdditionalFactorLEM, 1.0);
  EXPECT_DOUBLE_EQ(soil.SoilXCoorSoilPc, -100.0);
  EXPECT_DOUBLE_EQ(soil.SoilStrengthIncreaseExponent, 0.8);
  EXPECT_EQ(soil.SoilNumberOfTestsCoh, 1);
  EXPECT_DOUBLE_EQ(soil.SoilRRatio, 1.0);
  EXPECT_DOUBLE_EQ(soil.SoilDesignStdCohesion, -1.65);
}

// A new soil's values come from the table's rows; they must be what the
// registry answers by name for every field.
TEST(SoilTest, EveryDefaultIsTheRegistrysDefault) {
  const TDSoil soil;
  const TDParameters& registry = SoilParameters();
  // The name is streamed into each failure message so that a failing field can be identified among
  // all the table's rows.
  for (const TSoilField& field : TDSoil::Fields()) {
    switch (field.Type) {
      case TSoilFieldType::Real:
        EXPECT_EQ(soil.*field.Real, registry.GetDefaultFloat(field.Name)) << field.Name;
        break;
      case TSoilFieldType::Ordinal:
        EXPECT_EQ(soil.*field.Ordinal, registry.GetDefaultInt(field.Name)) << field.Name;
        break;
      case TSoilFieldType::Integer:
        if (field.Name != "SoilColor") {  // a new soil takes the palette's first colour
          EXPECT_EQ(soil.*field.Integer, registry.GetDefaultInt(field.Name)) << field.Name;
        }
        break;
      case TSoilFieldType::Boolean:
        if (field.Name != "SoilUseLowAndHighValues") {  // a new soil never uses them
          EXPECT_EQ(soil.*field.Boolean, registry.GetDefaultBool(field.Name)) << field.Name;
        }
        break;
      // Text defaults go through CutTableName before the comparison, so a soil holds the registry
      // default in its cut form, not word for word.
      case TSoilFieldType::Text:
        EXPECT_EQ(soil.*field.Text, TDSoil::CutTableName(registry.GetDefaultText(field.Name)))
            << field.Name;
        break;
    }
  }
}

TEST(SoilTest, EveryFieldHasARegistryDefinition) {
  // A field without a definition would make every new soil fail; the table
  // must also hold each field exactly once.
  EXPECT_EQ(TDSoil::Fields().size(), 296u);
  // FindField must return the table entry itself, compared by address. If a name appeared twice,
  // the lookup would return the first entry and this check would fail for the second one.
  for (const TSoilField& field : TDSoil::Fields())
    EXPECT_EQ(TDSoil::FindField(field.Name), &field) << field.Name;
  // Names outside the table give nullptr. The lowercase "soilgamdry" shows that FindField matches
  // case exactly, unlike a definition's Contains.
  EXPECT_EQ(TDSoil::FindField("SoilName"), nullptr);
  EXPECT_EQ(TDSoil::FindField("SoilMatType"), nullptr);
  EXPECT_EQ(TDSoil::FindField("soilgamdry"), nullptr);
}

// The palette index wraps modulo sixteen, so index 17 gives the same colour as index 1. A negative
// index does not wrap: it gives a separate fixed value.
TEST(SoilTest, DefaultColorsRepeatEverySixteen) {
  EXPECT_EQ(DefaultSoilColor(0), 7648893);
  EXPECT_EQ(DefaultSoilColor(1), 9764853);
  EXPECT_EQ(DefaultSoilColor(13), 13827451);
  EXPECT_EQ(DefaultSoilColor(15), 6270895);
  EXPECT_EQ(DefaultSoilColor(17), DefaultSoilColor(1));
  EXPECT_EQ(DefaultSoilColor(-1), 536870911);
}

// Each case writes one field of a fresh soil through SetValueByName with a double and reads it
// back as a double. The fresh soil keeps one case's write from changing another case's expected
// default.
TEST(SoilTest, SetValueByNameStoresByFieldType) {
  struct TCase {
    const char* Name;
    int FileVersion;
    double Value;
    std::function<double(const TDSoil&)> Get;
    double Expected;
  };
  // Traces from the cases: an ordinal rounds 3.6 to 4 but 2.5 to 2 (half goes to even); a boolean
  // takes 0.7 as true and 0.4 as false; SoilMaxConeResistType clamps 5 to 1 and -3 to 0;
  // SoilPreconIsotacheType maps 1 to 2 at file version 1000 but keeps 1 from 1001; the name
  // SoilHorizontalBehaviour sets SoilHorizontalBehaviourType.
  const std::vector<TCase> cases{
      {"SoilGamDry", 1008, 18.25, [](const TDSoil& s) { return s.SoilGamDry; }, 18.25},
      {"SoilSoilType", 1008, 3.6, [](const TDSoil& s) { return s.SoilSoilType; }, 4},
      {"SoilSoilType", 1008, 2.5, [](const TDSoil& s) { return s.SoilSoilType; }, 2},
      {"SoilColor", 1008, 255, [](const TDSoil& s) { return s.SoilColor; }, 255},
      {"SoilSoilGroup", 1008, 7.4, [](const TDSoil& s) { return s.SoilSoilGroup; }, 7},
      {"SoilIsAquifer", 1008, 0.7, [](const TDSoil& s) { return s.SoilIsAquifer; }, 1},
      {"SoilUseProbDefaults", 1008, 0.4, [](const TDSoil& s) { return s.SoilUseProbDefaults; }, 0},
      {"SoilLam2", 1008, 1.5, [](const TDSoil& s) { return s.SoilLam2; }, 1.5},
      {"SoilMaxConeResistType", 1008, 5, [](const TDSoil& s) { return s.SoilMaxConeResistType; },
       1},
      {"SoilMaxConeResistType", 1008, -3, [](const TDSoil& s) { return s.SoilMaxConeResistType; },
       0},
      {"SoilPreconIsotacheType", 1000, 1, [](const TDSoil& s) { return s.SoilPreconIsotacheType; },
       2},
      {"SoilPreconIsotacheType", 1001, 1, [](const TDSoil& s) { return s.SoilPreconIsotacheType; },
       1},
      {"SoilHorizontalBehaviour", 1008, 3,
       [](const TDSoil& s) { return s.SoilHorizontalBehaviourType; }, 3},
      // Not taken by name: the table numbers and linear indices, wrong case, blanks.
      {"SoilStressTableNr", 1008, 5, [](const TDSoil& s) { return s.SoilStressTableNr; }, -1},
      {"SoilLinearPriCompIndex", 1008, 5, [](const TDSoil& s) { return s.SoilLinearPriCompIndex; },
       0},
      {"soilgamdry", 1008, 18, [](const TDSoil& s) { return s.SoilGamDry; }, 0.01},
      {"SoilGamDry ", 1008, 18, [](const TDSoil& s) { return s.SoilGamDry; }, 0.01},
  };
  for (const TCase& c : cases) {
    TDSoil soil;
    soil.SetValueByName(c.Name, c.FileVersion, c.Value);
    EXPECT_DOUBLE_EQ(c.Get(soil), c.Expected) << c.Name << " " << c.Value;
  }
}

// A value outside the field's integer range throws EConvertError, for example 300 for an ordinal
// or 1e12 for the colour. The last check shows that the refused value left SoilSoilType at its
// default of 2.
TEST(SoilTest, SetValueByNameRefusesValuesThatDoNotFitTheField) {
  TDSoil soil;
  EXPECT_THROW(soil.SetValueByName("SoilSoilType", 1008, 300), EConvertError);
  EXPECT_THROW(soil.SetValueByName("SoilColor", 1008, 1e12), EConvertError);
  EXPECT_EQ(soil.SoilSoilType, 2);
}

// SetValueFromCode turns an outside code into the stored ordinal. Traced: SoilSoilType takes 7 and
// 0 both to 6, SoilDistCu takes 4 to 3, SoilMatStrengthType takes 9 to 8,
// SoilHorizontalBehaviourType takes 12 to 11, and the isotache codes 1, 2 and 3 give 0, 2 and 1.
TEST(SoilTest, SetValueFromCodeMapsExternalCodesToOrdinals) {
  TDSoil soil;
  soil.SetValueFromCode("SoilSoilType", 7);
  EXPECT_EQ(soil.SoilSoilType, 6);
  soil.SetValueFromCode("SoilSoilType", 0);
  EXPECT_EQ(soil.SoilSoilType, 6);
  soil.SetValueFromCode("SoilDistCu", 4);
  EXPECT_EQ(soil.SoilDistCu, 3);
  soil.SetValueFromCode("SoilMatStrengthType", 9);
  EXPECT_EQ(soil.SoilMatStrengthType, 8);
  soil.SetValueFromCode("SoilHorizontalBehaviourType", 12);
  EXPECT_EQ(soil.SoilHorizontalBehaviourType, 11);
  for (auto [code, ordinal] : {std::pair{1, 0}, {2, 2}, {3, 1}}) {
    soil.SetValueFromCode("SoilPreconIsotacheType", code);
    EXPECT_EQ(soil.SoilPreconIsotacheType, ordinal) << code;
  }
  // An unknown code fails by assertion, and the message names both the code and the field. The
  // three names and codes after this are also refused by assertion.
  EXPECT_EQ(AssertionMessage([&] { soil.SetValueFromCode("SoilSoilType", 6); }),
            "Unknown code 6 for SoilSoilType");
  EXPECT_THROW(soil.SetValueFromCode("SoilRestSlope", 3), EAssertionFailed);
  EXPECT_THROW(soil.SetValueFromCode("SoilDistPhi", 6), EAssertionFailed);
  EXPECT_THROW(soil.SetValueFromCode("SoilGrainType", -1), EAssertionFailed);
}

// Assign copies the name, the definition pointer and the numeric, text and boolean fields, but the
// target keeps its own ID of -1.
TEST(SoilTest, AssignCopiesEverythingButTheID) {
  TDSoil source;
  source.Name = "Peat";
  source.ID = 12;
  source.Definition = &StabilityDefinition();
  source.SoilGamWet = 11.5;
  source.SoilStressTableName = "Table";
  source.SoilSelected = true;
  source.SoilKo4 = 3.25;
  TDSoil copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Peat");
  EXPECT_EQ(copy.ID, -1);
  EXPECT_EQ(copy.Definition, source.Definition);
  EXPECT_DOUBLE_EQ(copy.SoilGamWet, 11.5);
  EXPECT_EQ(copy.SoilStressTableName, "Table");
  EXPECT_TRUE(copy.SoilSelected);
  EXPECT_DOUBLE_EQ(copy.SoilKo4, 3.25);
  // A source that is a TDObject but not a soil is refused by assertion.
  class TNotASoil : public TDObject {};
  EXPECT_THROW(copy.Assign(TNotASoil()), EAssertionFailed);
}

// A name differing only in case is stored once, Contains matches in any case, and an empty name
// fails by assertion.
TEST(SoilDefinitionTest, HoldsNamesOnceIgnoringCase) {
  TDSoilDefinition definition;
  definition.AddName("SoilGamDry");
  definition.AddName("soilgamdry");
  EXPECT_EQ(definition.Names().size(), 1u);
  EXPECT_TRUE(definition.Contains("SOILGAMDRY"));
  EXPECT_FALSE(definition.Contains("SoilGamWet"));
  EXPECT_THROW(definition.AddName(""), EAssertionFailed);
  // Adding the set twice still gives 87 names, and the earlier SoilGamDry stays first. So both a
  // repeated set and a name already present are added only once.
  definition.AddStabilitySet();
  definition.AddStabilitySet();
  EXPECT_EQ(definition.Names().size(), 87u);
  EXPECT_EQ(definition.Names().front(), "SoilGamDry");
  EXPECT_TRUE(definition.Contains("SoilName"));
  EXPECT_TRUE(definition.Contains("SoilRRatio"));
  EXPECT_FALSE(definition.Contains("SoilPermeabKx"));
}

// The set goes into an empty definition whole: it must hold what adding its
// names one by one holds, none of them refused as a case variant of another.
TEST(SoilDefinitionTest, SetAddedWholeHoldsWhatItsNamesAddedOneByOneHold) {
  TDSoilDefinition byName;
  // Reference definition built one name at a time with AddName, which applies the case check to
  // each name.
  for (const TSoilParameter& parameter : StabilitySetParameters())
    byName.AddName(std::string(parameter.Row.Name));
  TDSoilDefinition whole;
  whole.AddStabilitySet();
  // The whole set holds exactly as many names as the set has parameters, so the bulk add dropped
  // none of them.
  EXPECT_EQ(whole.Names().size(), StabilitySetParameters().size());
  EXPECT_EQ(whole.Names(), byName.Names());
  for (const std::string& name : byName.Names()) {
    std::string lower = name;
    // The lowercase form of each name must still be found, which proves that case-insensitive
    // lookup works after the bulk add too.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(whole.Contains(lower)) << name;
  }
  EXPECT_FALSE(whole.Contains("SoilPermeabKx"));
  // HoldsWritten is indexed by place in TDSoil::WriteOrder(); the two definitions must give the
  // same answer at every place.
  const auto order = TDSoil::WriteOrder();
  for (std::size_t place = 0; place < order.size(); ++place)
    EXPECT_EQ(whole.HoldsWritten(place), byName.HoldsWritten(place)) << order[place]->Field.Name;
}

// A soil block asks by place in its write order; the answer must be the
// membership of the name there, also for a name added in another case.
TEST(SoilDefinitionTest, HoldsWrittenAnswersAsContainsForEveryPlace) {
  TDSoilDefinition lowerCase;
  lowerCase.AddName("soilgamdry");
  TDSoilDefinition setAfterNames;  // names of its own, then the set
  setAfterNames.AddName("SoilPermeabKx");
  setAfterNames.AddName("soilname");
  setAfterNames.AddStabilitySet();
  const auto order = TDSoil::WriteOrder();
  int held = 0;
  // Three definitions: the shared one; one holding a single lowercase name; and one whose own
  // names (SoilPermeabKx outside the set, and "soilname", a case variant of a set name) come
  // before the set.
  const TDSoilDefinition* definitions[] = {&SoilDefinition(), &lowerCase, &setAfterNames};
  for (const TDSoilDefinition* definition : definitions)
    for (std::size_t place = 0; place < order.size(); ++place) {
      const bool contains = definition->Contains(order[place]->Field.Name);
      EXPECT_EQ(definition->HoldsWritten(place), contains) << order[place]->Field.Name;
      held += contains ? 1 : 0;
    }
  // A count above one shows that the loop compared real memberships, not only places that are
  // false everywhere.
  EXPECT_GT(held, 1);
  // One place past the end of the write order answers false instead of failing.
  EXPECT_FALSE(lowerCase.HoldsWritten(order.size()));
}

TEST(SoilListTest, AddItemGivesColourAndDefinition) {
  TDSoilList list;
  // AddItem fails by assertion until a definition is set. After that, a new soil at index i gets
  // DefaultSoilColor(i + 1) and the list's definition pointer.
  EXPECT_EQ(AssertionMessage([&] { list.AddItem(-1); }), "Soil list has no soil definition");
  list.SetDefinition(&StabilityDefinition());
  TDSoil* first = list.AddItem(-1);
  EXPECT_EQ(first->SoilColor, DefaultSoilColor(1));
  EXPECT_EQ(first->Definition, &SoilDefinition());
  first->Name = "Clay";
  first->SoilGamDry = 17;
  for (int i = 1; i < 16; ++i) list.AddItem(-1);
  // AddItem(0) copies soil 0 as the 17th item at index 16. Its data comes from the source, but its
  // colour comes from its own place: DefaultSoilColor(17), which wraps to DefaultSoilColor(1).
  TDSoil* copy = list.AddItem(0);
  EXPECT_EQ(list.Count(), 17);
  EXPECT_EQ(copy->Name, "Clay");
  EXPECT_DOUBLE_EQ(copy->SoilGamDry, 17);
  EXPECT_EQ(copy->SoilColor, DefaultSoilColor(1));
  // With 17 items, index 17 is out of range and fails by assertion.
  EXPECT_THROW(list.AddItem(17), EAssertionFailed);
}

TEST(SoilListTest, LookupCopyAndDefinition) {
  TDSoilList list;
  // Sets the public field directly; unlike SetDefinition later, this only stores the pointer on
  // the list.
  list.Definition = &StabilityDefinition();
  list.AddItem(-1)->Name = "Sand";
  list.AddItem(-1)->Name = "Clay";
  // Lookup by name ignores case, and an empty or unknown name gives -1 or nullptr.
  EXPECT_EQ(list.IndexOfSoil("clay"), 1);
  EXPECT_EQ(list.IndexOfSoil(""), -1);
  EXPECT_EQ(list.IndexOfSoil("Peat"), -1);
  EXPECT_EQ(list.SoilByName("SAND"), list.Soils(0));
  EXPECT_EQ(list.SoilByName("Peat"), nullptr);

  // The copy of Clay takes its colour from its new place 2, which gives DefaultSoilColor(3), not
  // Clay's colour.
  list.AddItem(1);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Soils(2)->Name, "Clay");
  EXPECT_EQ(list.Soils(2)->SoilColor, DefaultSoilColor(3));

  TDSoilDefinition other;
  // SetDefinition also points every soil already in the list at the new definition.
  list.SetDefinition(&other);
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Soils(i)->Definition, &other);

  TDSoilList copy;
  // AssignList creates new soil objects, at different addresses, with the copied names and colours
  // and the source list's definition.
  copy.AssignList(&list);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Definition, &other);
  EXPECT_NE(copy.Soils(0), list.Soils(0));
  EXPECT_EQ(copy.Soils(2)->Name, "Clay");
  EXPECT_EQ(copy.Soils(2)->SoilColor, DefaultSoilColor(3));
}
