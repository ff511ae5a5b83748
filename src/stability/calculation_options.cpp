#include "stability/calculation_options.h"

#include "platform/errors.h"
#include "soil/stability_parameters.h"
#include "stability/genetic_algorithm_parameters.h"
#include "stability/section_reader.h"

TDGeneticAlgorithmOptions::TDGeneticAlgorithmOptions() {
  SkipNameLine = true;
}

void TDGeneticAlgorithmOptions::Assign(const TDObject& source) {
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TDGeneticAlgorithmOptions*>(&source);
  if (other == nullptr) return;
  EliteCount = other->EliteCount;
  PopulationCount = other->PopulationCount;
  GenerationCount = other->GenerationCount;
  MutationRate = other->MutationRate;
  CrossOverScatterFraction = other->CrossOverScatterFraction;
  CrossOverSinglePointFraction = other->CrossOverSinglePointFraction;
  CrossOverDoublePointFraction = other->CrossOverDoublePointFraction;
  MutationJumpFraction = other->MutationJumpFraction;
  MutationCreepFraction = other->MutationCreepFraction;
  MutationInverseFraction = other->MutationInverseFraction;
  MutationCreepReduction = other->MutationCreepReduction;
}

void TDGeneticAlgorithmOptions::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  Check(!BeginKeyword.empty() && !EndKeyword.empty(), "Assertion failure");
  const TDParameters& p = GeneticAlgorithmParameters();
  f.WriteLn(BeginKeyword);
  p.WriteNameValue(f, "PopulationCount", PopulationCount);
  p.WriteNameValue(f, "GenerationCount", GenerationCount);
  p.WriteNameValue(f, "EliteCount", EliteCount);
  p.WriteNameValue(f, "MutationRate", MutationRate);
  p.WriteNameValue(f, "CrossOverScatterFraction", CrossOverScatterFraction);
  p.WriteNameValue(f, "CrossOverSinglePointFraction", CrossOverSinglePointFraction);
  p.WriteNameValue(f, "CrossOverDoublePointFraction", CrossOverDoublePointFraction);
  p.WriteNameValue(f, "MutationJumpFraction", MutationJumpFraction);
  p.WriteNameValue(f, "MutationCreepFraction", MutationCreepFraction);
  p.WriteNameValue(f, "MutationInverseFraction", MutationInverseFraction);
  p.WriteNameValue(f, "MutationCreepReduction", MutationCreepReduction);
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
  TDGeneticAlgorithmOptions& bishop = *GeneticAlgorithmOptionsBishop;
  bishop.PopulationCount = 30;
  bishop.GenerationCount = 30;
  bishop.MutationRate = 0.2;

  TDGeneticAlgorithmOptions& liftVan = *GeneticAlgorithmOptionsLiftVan;
  liftVan.PopulationCount = 40;
  liftVan.GenerationCount = 40;
  liftVan.MutationRate = 0.25;

  TDGeneticAlgorithmOptions& spencer = *GeneticAlgorithmOptionsSpencer;
  spencer.PopulationCount = 50;
  spencer.GenerationCount = 50;
  spencer.MutationRate = 0.3;
  spencer.CrossOverScatterFraction = 0.0;
  spencer.CrossOverSinglePointFraction = 0.7;
  spencer.CrossOverDoublePointFraction = 0.3;
  spencer.MutationJumpFraction = 0.0;
  spencer.MutationCreepFraction = 0.9;
  spencer.MutationInverseFraction = 0.1;
}

void TSTCalculationOptions::Assign(const TDObject& source) {
  const auto* other = dynamic_cast<const TSTCalculationOptions*>(&source);
  Check(other != nullptr, "Assertion failure");
  TDObject::Assign(source);
  MoveCalculationGrid = other->MoveCalculationGrid;
  ProbCalculationType = other->ProbCalculationType;
  SearchMethod = other->SearchMethod;
  GeneticAlgorithmOptionsLiftVan->Assign(*other->GeneticAlgorithmOptionsLiftVan);
  GeneticAlgorithmOptionsBishop->Assign(*other->GeneticAlgorithmOptionsBishop);
  GeneticAlgorithmOptionsSpencer->Assign(*other->GeneticAlgorithmOptionsSpencer);
}

void TSTCalculationOptions::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  const TDParameters& p = StabilityParameters();
  p.WriteNameValue(f, "MoveCalculationGrid", MoveCalculationGrid);
  p.WriteNameValue(f, "ProbCalculationType", ProbCalculationType);
  p.WriteNameValue(f, "SearchMethod", SearchMethod);
}

void TDGeneticAlgorithmOptions::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    if (name == "PopulationCount") PopulationCount = ParameterInteger(value, name);
    if (name == "GenerationCount") GenerationCount = ParameterInteger(value, name);
    if (name == "EliteCount") EliteCount = ParameterInteger(value, name);
    if (name == "MutationRate") MutationRate = ParameterReal(value);
    if (name == "CrossOverScatterFraction") CrossOverScatterFraction = ParameterReal(value);
    if (name == "CrossOverSinglePointFraction") CrossOverSinglePointFraction = ParameterReal(value);
    if (name == "CrossOverDoublePointFraction") CrossOverDoublePointFraction = ParameterReal(value);
    if (name == "MutationJumpFraction") MutationJumpFraction = ParameterReal(value);
    if (name == "MutationCreepFraction") MutationCreepFraction = ParameterReal(value);
    if (name == "MutationInverseFraction") MutationInverseFraction = ParameterReal(value);
    if (name == "MutationCreepReduction") MutationCreepReduction = ParameterReal(value);
  });
}

void TSTCalculationOptions::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    if (name == "MoveCalculationGrid") MoveCalculationGrid = ParameterFlag(value);
    if (name == "ProbCalculationType") ProbCalculationType = ParameterByte(value, name);
    if (name == "SearchMethod") SearchMethod = ParameterByte(value, name);
  });
}
