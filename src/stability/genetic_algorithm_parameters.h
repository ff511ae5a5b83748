#pragma once

#include <cstdint>
#include <span>
#include <variant>

#include "core/parameters.h"
#include "stability/calculation_options.h"

// One setting of the genetic search: its key in the option sections, the
// member that holds it, its registry definition and its starting values.
struct TGeneticAlgorithmOption {
  using TMember =
      std::variant<int TDGeneticAlgorithmOptions::*, double TDGeneticAlgorithmOptions::*>;

  const char* Name;
  TMember Member;
  // The registry definition: value format, lower bound, default, upper bound.
  const char* Format;
  const char* Minimum;
  const char* Default;
  const char* Maximum;
  // The value of a new set of options, and of the sets of each slip plane
  // model in new calculation options (indexed by TGeneticAlgorithmModel).
  double Initial;
  double ByModel[3];
};

// The slip plane models with a set of genetic algorithm options of their own.
enum class TGeneticAlgorithmModel : std::uint8_t { Bishop, LiftVan, Spencer };

// Every setting, in the order the sections hold them.
std::span<const TGeneticAlgorithmOption> GeneticAlgorithmOptionTable();

// The keys of the genetic algorithm option sections, in the order they are written.
void FillGeneticAlgorithmParameters(TDParameters& parameters);

// The process-wide genetic algorithm registry, filled on first use.
const TDParameters& GeneticAlgorithmParameters();
