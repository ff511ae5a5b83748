/*
 * Builds, copies, writes and reads the genetic algorithm settings of each slip plane model, and
 * the calculation options that hold one set per model. Every per-setting step goes through
 * GeneticAlgorithmOptionTable, whose entries carry a name, an initial value, values by model and a
 * variant holding a pointer to the matching member. ForEachSetting visits each member together
 * with its entry, so construction, model defaults, Assign, writing and reading all cover the same
 * settings in table order. The calculation options build their three sets from the initial values,
 * then overwrite each with the defaults of its model.
 */
#include "stability/calculation_options.h"

#include <type_traits>
#include <variant>

#include "platform/errors.h"
#include "soil/stability_parameters.h"
#include "stability/genetic_algorithm_parameters.h"
#include "stability/section_reader.h"

namespace {

// Calls visit with each setting's table entry and its member in the options.
template <class TVisit>
void ForEachSetting(TVisit&& visit) {
  // std::visit unpacks the variant, so visit gets the member pointer in its own type and reads or
  // writes the member with that type.
  for (const TGeneticAlgorithmOption& option : GeneticAlgorithmOptionTable())
    std::visit([&](auto member) { visit(option, member); }, option.Member);
}

// Gives every setting the value that the column picks from its table entry.
template <class TColumn>
void SetFromTable(TDGeneticAlgorithmOptions& options, TColumn column) {
  ForEachSetting([&](const TGeneticAlgorithmOption& option, auto member) {
    using TValue = std::remove_reference_t<decltype(options.*member)>;
    options.*member = static_cast<TValue>(column(option));
  });
}

void SetModelDefaults(TDGeneticAlgorithmOptions& options, TGeneticAlgorithmModel model) {
  SetFromTable(options, [model](const TGeneticAlgorithmOption& option) {
    // The model's enumeration value indexes ByModel, so ByModel's order must follow the
    // enumeration.
    return option.ByModel[static_cast<std::size_t>(model)];
  });
}

}  // namespace

TDGeneticAlgorithmOptions::TDGeneticAlgorithmOptions() {
  SkipNameLine = true;
  // Construction takes each entry's Initial value; the calculation options then apply the model
  // defaults.
  SetFromTable(*this, [](const TGeneticAlgorithmOption& option) { return option.Initial; });
}

void TDGeneticAlgorithmOptions::Assign(const TDObject& source) {
  // A source of another type is not refused: its base part is copied and the settings stay as they
  // were.
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TDGeneticAlgorithmOptions*>(&source);
  if (other == nullptr) return;
  ForEachSetting(
      [&](const TGeneticAlgorithmOption&, auto member) { this->*member = other->*member; });
}

void TDGeneticAlgorithmOptions::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  // The owner must set both keywords before writing, or the Check fails.
  Check(!BeginKeyword.empty() && !EndKeyword.empty(), "Assertion failure");
  const TDParameters& p = GeneticAlgorithmParameters();
  f.WriteLn(BeginKeyword);
  ForEachSetting([&](const TGeneticAlgorithmOption& option, auto member) {
    p.WriteNameValue(f, option.Name, this->*member);
  });
  f.WriteLn(EndKeyword);
}

TSTCalculationOptions::TSTCalculationOptions()
    : MoveCalculationGrid(StabilityParameters().GetDefaultBool("MoveCalculationGrid")),
      ProbCalculationType(
          static_cast<std::uint8_t>(StabilityParameters().GetDefaultInt("ProbCalculationType"))),
      SearchMethod(static_cast<std::uint8_t>(StabilityParameters().GetDefaultInt("SearchMethod"))),
      GeneticAlgorithmOptionsLiftVan(std::make_unique<TDGeneticAlgorithmOptions>()),
      GeneticAlgorithmOptionsBishop(std::make_unique<TDGeneticAlgorithmOptions>()),
      GeneticAlgorithmOptionsSpencer(std::make_unique<TDGeneticAlgorithmOptions>()) {
  // Each set first got the Initial values from its own constructor, and the model values replace
  // them here.
  SetModelDefaults(*GeneticAlgorithmOptionsBishop, TGeneticAlgorithmModel::Bishop);
  SetModelDefaults(*GeneticAlgorithmOptionsLiftVan, TGeneticAlgorithmModel::LiftVan);
  SetModelDefaults(*GeneticAlgorithmOptionsSpencer, TGeneticAlgorithmModel::Spencer);
}

void TSTCalculationOptions::Assign(const TDObject& source) {
  const auto* other = dynamic_cast<const TSTCalculationOptions*>(&source);
  // The type is checked before the base copy, so a wrong source changes nothing.
  Check(other != nullptr, "Assertion failure");
  TDObject::Assign(source);
  MoveCalculationGrid = other->MoveCalculationGrid;
  ProbCalculationType = other->ProbCalculationType;
  SearchMethod = other->SearchMethod;
  // Each set is copied into the object this one already owns, so the pointers and their keywords
  // are kept.
  GeneticAlgorithmOptionsLiftVan->Assign(*other->GeneticAlgorithmOptionsLiftVan);
  GeneticAlgorithmOptionsBishop->Assign(*other->GeneticAlgorithmOptionsBishop);
  GeneticAlgorithmOptionsSpencer->Assign(*other->GeneticAlgorithmOptionsSpencer);
}

// Only the three option lines are written; the genetic sets write their own sections.
void TSTCalculationOptions::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  const TDParameters& p = StabilityParameters();
  p.WriteNameValue(f, "MoveCalculationGrid", MoveCalculationGrid);
  p.WriteNameValue(f, "ProbCalculationType", ProbCalculationType);
  p.WriteNameValue(f, "SearchMethod", SearchMethod);
}

void TDGeneticAlgorithmOptions::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    ForEachSetting([&](const TGeneticAlgorithmOption& option, auto member) {
      // Names are compared exactly here, case included.
      if (name != option.Name) return;
      // Int members are parsed as integers and every other member as a real.
      if constexpr (std::is_same_v<decltype(member), int TDGeneticAlgorithmOptions::*>)
        this->*member = ParameterInteger(value, name);
      else
        this->*member = ParameterReal(value);
    });
  });
}

void TSTCalculationOptions::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    // A name that matches none of the three is skipped, and the two byte codes are read through
    // ParameterByte.
    if (name == "MoveCalculationGrid") MoveCalculationGrid = ParameterFlag(value);
    if (name == "ProbCalculationType") ProbCalculationType = ParameterByte(value, name);
    if (name == "SearchMethod") SearchMethod = ParameterByte(value, name);
  });
}
