#include "stability/genetic_algorithm_parameters.h"

#include <memory>

#include "core/parameter_rows.h"

namespace {

using namespace parameter_rows;

std::vector<TRow> GeneticAlgorithmRows() {
  return {
      Number("PopulationCount", "6d", "2", "40", "1000"),
      Number("GenerationCount", "6d", "0", "40", "1000"),
      Number("EliteCount", "6d", "0", "2", "100"),
      Number("MutationRate", "8.3f", "0", "0.25", "1"),
      Number("CrossOverScatterFraction", "8.3f", "0", "1.0", "1"),
      Number("CrossOverSinglePointFraction", "8.3f", "0", "0.0", "1"),
      Number("CrossOverDoublePointFraction", "8.3f", "0", "0.0", "1"),
      Number("MutationJumpFraction", "8.3f", "0", "1.0", "1"),
      Number("MutationCreepFraction", "8.3f", "0", "0.0", "1"),
      Number("MutationInverseFraction", "8.3f", "0", "0.0", "1"),
      Number("MutationCreepReduction", "8.3f", "0", "0.05", "1"),
  };
}

}  // namespace

void FillGeneticAlgorithmParameters(TDParameters& parameters) {
  AddParameterRows(parameters, GeneticAlgorithmRows());
}

const TDParameters& GeneticAlgorithmParameters() {
  return parameter_rows::FilledOnce<TDParameters, FillGeneticAlgorithmParameters>();
}
