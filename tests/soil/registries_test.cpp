#include <gtest/gtest.h>

#include <map>

#include "core/parameter_rows.h"
#include "geometry/geometry_parameters.h"
#include "soil/soil_parameters.h"
#include "soil/stability_parameters.h"
#include "stability/genetic_algorithm_parameters.h"

namespace {

struct TRegistry {
  const char* name;
  const TDParameters* parameters;
  int count;
};

std::vector<TRegistry> AllRegistries() {
  return {{"soil", &SoilParameters(), 310},
          {"stability", &StabilityParameters(), 79},
          {"load", &LoadParameters(), 11},
          {"genetic algorithm", &GeneticAlgorithmParameters(), 11},
          {"geometry", &GeometryParameters(), 14}};
}

// The default of a definition read the way its users read it.
void ReadDefault(const TDParameters& p, std::string_view name) {
  switch (p.GetKind(name)) {
    case TParameterKind::Integer:
      p.GetDefaultInt(name);
      p.GetDefaultFloat(name);
      break;
    case TParameterKind::Fixed:
    case TParameterKind::Exponent:
    case TParameterKind::General:
      p.GetDefaultFloat(name);
      p.GetMinimumFloat(name);
      p.GetMaximumFloat(name);
      break;
    case TParameterKind::Boolean:
      p.GetDefaultBool(name);
      break;
    case TParameterKind::Enumeration:
      p.GetDefaultInt(name);
      break;
    case TParameterKind::Text:
      p.GetDefaultText(name);
      break;
  }
}

}  // namespace

// Building every registry is what the process does first; a wrong definition
// would throw here.
TEST(RegistriesTest, AllRegistriesFillAndEveryDefaultReads) {
  for (const TRegistry& r : AllRegistries()) {
    ASSERT_EQ(r.parameters->Count(), r.count) << r.name;
    for (int i = 0; i < r.parameters->Count(); ++i) {
      std::string_view name = r.parameters->Parameter(i).Name;
      EXPECT_NO_THROW(ReadDefault(*r.parameters, name)) << r.name << " " << name;
      EXPECT_EQ(r.parameters->FindParameter(name), i) << r.name << " " << name;
    }
  }
}

// An enumeration's default is an ordinal; it must stand for one of its codes
// (code = ordinal + 1, except the isotache preconsolidation kind).
TEST(RegistriesTest, EnumerationDefaultsAreOrdinalsOfOfferedValues) {
  for (const TRegistry& r : AllRegistries()) {
    for (int i = 0; i < r.parameters->Count(); ++i) {
      const TParameterData& data = r.parameters->Parameter(i);
      if (r.parameters->GetKind(data.Name) != TParameterKind::Enumeration) continue;
      if (data.SetInfo == nullptr) continue;
      const TParameterSetInfoType* set = data.SetInfo->AsSet();
      ASSERT_NE(set, nullptr) << data.Name;
      int ordinal = r.parameters->GetDefaultInt(data.Name);
      int code = ordinal + 1;
      if (data.Name == "SoilPreconIsotacheType")
        code = std::map<int, int>{{0, 1}, {2, 2}, {1, 3}}[ordinal];
      EXPECT_GE(set->IndexOfValue(code), 0) << r.name << " " << data.Name;
    }
  }
}

// The tables are taken as they stand when a registry is filled: this is
// where every row of every table is validated.
TEST(RegistriesTest, EveryRowOfEveryTableValidates) {
  for (const TRegistry& r : AllRegistries())
    EXPECT_NO_THROW(r.parameters->ValidateEach()) << r.name;
}

// Every row's format is read when the row is made, at compile time; what is
// read there is what reading the text gives.
TEST(RegistriesTest, EveryRowCarriesItsFormatRead) {
  for (const TRegistry& r : AllRegistries()) {
    for (int i = 0; i < r.parameters->Count(); ++i) {
      const TParameterData& data = r.parameters->Parameter(i);
      ASSERT_TRUE(data.ParsedFormat.has_value()) << r.name << " " << data.Name;
      const TParameterFormat read = TDParameters::ParseFormat(data.Format);
      EXPECT_EQ(data.ParsedFormat->Kind, read.Kind) << data.Name;
      EXPECT_EQ(data.ParsedFormat->Width, read.Width) << data.Name;
      EXPECT_EQ(data.ParsedFormat->Decimals, read.Decimals) << data.Name;
    }
  }
}

// The validation catches what a wrong row would bring in, and a duplicate name
// stops the filling with nothing of the table left behind.
TEST(RegistriesTest, AWrongRowIsFoundAndADuplicateStopsTheFilling) {
  using namespace parameter_rows;
  static constexpr TRow kOutOfRange[] = {
      Flagged(Number("Good", "12.2f", "0", "1", "10", "Good", "m")),
      Number("Bad", "12.2f", "0", "11", "10")};
  static constexpr TRow kSetWithoutValues[] = {Plain("Set", "t", "0")};
  static constexpr TRow kDuplicate[] = {Plain("Other", "b", "0"), Plain("Good", "b", "0")};
  TDSoilParameters p;
  AddParameterRows(p, kOutOfRange);
  EXPECT_EQ(p.Count(), 2);
  EXPECT_EQ(p.GetFlag("Good"), 1);
  EXPECT_EQ(p.GetCaption("Good", 1), "Good");
  EXPECT_THROW(p.ValidateEach(), EParameters);
  TDSoilParameters q;
  AddParameterRows(q, kSetWithoutValues);
  EXPECT_THROW(q.ValidateEach(), EParameters);
  EXPECT_THROW(AddParameterRows(p, kDuplicate), EParameterError);
  EXPECT_EQ(p.Count(), 2);
  EXPECT_EQ(p.FindParameter("Other"), -1);
}
