// The settings of the genetic search: names, registry definitions and starting values.
#include "stability/genetic_algorithm_parameters.h"

#include <array>
#include <iterator>

#include "core/parameter_rows.h"

namespace {

using T = TDGeneticAlgorithmOptions;

// Bishop, Lift-Van and Spencer start from the new set's values, apart from
// the sizes and rates each model's search is tuned to.
constexpr TGeneticAlgorithmOption kOptions[] = {
    {"PopulationCount", &T::PopulationCount, "6d", "2", "40", "1000", 50, {30, 40, 50}},
    {"GenerationCount", &T::GenerationCount, "6d", "0", "40", "1000", 30, {30, 40, 50}},
    {"EliteCount", &T::EliteCount, "6d", "0", "2", "100", 2, {2, 2, 2}},
    {"MutationRate", &T::MutationRate, "8.3f", "0", "0.25", "1", 0.25, {0.2, 0.25, 0.3}},
    {"CrossOverScatterFraction",
     &T::CrossOverScatterFraction,
     "8.3f",
     "0",
     "1.0",
     "1",
     1.0,
     {1.0, 1.0, 0.0}},
    {"CrossOverSinglePointFraction",
     &T::CrossOverSinglePointFraction,
     "8.3f",
     "0",
     "0.0",
     "1",
     0.0,
     {0.0, 0.0, 0.7}},
    {"CrossOverDoublePointFraction",
     &T::CrossOverDoublePointFraction,
     "8.3f",
     "0",
     "0.0",
     "1",
     0.0,
     {0.0, 0.0, 0.3}},
    {"MutationJumpFraction",
     &T::MutationJumpFraction,
     "8.3f",
     "0",
     "1.0",
     "1",
     1.0,
     {1.0, 1.0, 0.0}},
    {"MutationCreepFraction",
     &T::MutationCreepFraction,
     "8.3f",
     "0",
     "0.0",
     "1",
     0.0,
     {0.0, 0.0, 0.9}},
    {"MutationInverseFraction",
     &T::MutationInverseFraction,
     "8.3f",
     "0",
     "0.0",
     "1",
     0.0,
     {0.0, 0.0, 0.1}},
    {"MutationCreepReduction",
     &T::MutationCreepReduction,
     "8.3f",
     "0",
     "0.05",
     "1",
     0.05,
     {0.05, 0.05, 0.05}},
};

// Built at compile time with one registry row per entry of kOptions, in the same order. Only the
// name, format and the three bound and default strings are used; Initial and ByModel stay out of
// the rows.
constexpr auto kRows = [] {
  std::array<parameter_rows::TRow, std::size(kOptions)> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TGeneticAlgorithmOption& option = kOptions[i];
    // The registry default can differ from the starting value of a new set. For PopulationCount
    // the registry default is "40", while Initial is 50 and the Bishop, Lift-Van and Spencer sets
    // start at 30, 40 and 50.
    rows[i] = parameter_rows::Number(option.Name, option.Format, option.Minimum, option.Default,
                                     option.Maximum);
  }
  return rows;
}();

}  // namespace

// The span covers every entry of kOptions, which has static storage, so the span stays valid for
// the life of the program.
std::span<const TGeneticAlgorithmOption> GeneticAlgorithmOptionTable() {
  return kOptions;
}

void FillGeneticAlgorithmParameters(TDParameters& parameters) {
  // Adds the compile-time rows in option order to the given parameters.
  AddParameterRows(parameters, kRows);
}

const TDParameters& GeneticAlgorithmParameters() {
  // FillGeneticAlgorithmParameters is passed as a template argument, so the registry is filled by
  // that function on first call and the same object is returned afterwards.
  return parameter_rows::FilledOnce<TDParameters, FillGeneticAlgorithmParameters>();
}
