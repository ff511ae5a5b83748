#pragma once

#include "core/parameters.h"

// The keys of the genetic algorithm option sections, in the order they are written.
void FillGeneticAlgorithmParameters(TDParameters& parameters);

// The process-wide genetic algorithm registry, filled on first use.
const TDParameters& GeneticAlgorithmParameters();
