// The stability model's settings taken from the document.
#include "builder/model_settings.h"

#include "builder/builder_error.h"
#include "platform/numbers.h"
#include "soil/soil_list.h"
#include "soil/soil_parameters.h"
#include "stability/calculation_options.h"
#include "stability/globals.h"
#include "stability/model.h"

namespace {

// Maps the document's calculation model one to one onto the stability model type; None, and any
// value the switch does not list, falls through to the exception below.
TSTModelType ModelTypeOf(TCalculationModel model) {
  switch (model) {
    case TCalculationModel::Bishop:
      return TSTModelType::mtBishop;
    case TCalculationModel::Spencer:
      return TSTModelType::mtSpencer;
    case TCalculationModel::Fellenius:
      return TSTModelType::mtFellenius;
    case TCalculationModel::UpliftVan:
      return TSTModelType::mtUpliftVan;
    case TCalculationModel::UpliftSpencer:
      return TSTModelType::mtUpliftSpencer;
    case TCalculationModel::BishopRandomField:
      return TSTModelType::mtBishopRandomField;
    case TCalculationModel::HorizontalBalance:
      return TSTModelType::mtHorizontalBalance;
    case TCalculationModel::None:
      break;
  }
  // A model without a type is refused here rather than written with a guessed type.
  throw ECreateRolvaProject("CalculationModel not implemented");
}

// Unlike the calculation model, a strength of None (or any unlisted value) is not refused but
// falls back to ssDefault.
TSTShearStrengthModel ShearStrengthModelOf(TShearStrength strength) {
  switch (strength) {
    case TShearStrength::CPhi:
      return TSTShearStrengthModel::ssCPhi;
    case TShearStrength::StressTables:
      return TSTShearStrengthModel::ssStressTables;
    case TShearStrength::CuCalculated:
      return TSTShearStrengthModel::ssCuCalculated;
    case TShearStrength::CuMeasured:
      return TSTShearStrengthModel::ssCuMeasured;
    case TShearStrength::CUGradient:
      return TSTShearStrengthModel::ssCuGradient;
    case TShearStrength::PseudoValues:
      return TSTShearStrengthModel::ssPseudoValues;
    case TShearStrength::None:
      break;
  }
  return TSTShearStrengthModel::ssDefault;
}

void SetGeneticAlgorithm(TDGeneticAlgorithmOptions& options, int population, int generations,
                         double mutationRate) {
  options.PopulationCount = population;
  options.GenerationCount = generations;
  options.MutationRate = mutationRate;
}

// Every search method other than GeneticAlgorithm, None included, becomes the grid search code.
std::uint8_t SearchMethodCode(TSearchMethod method) {
  return method == TSearchMethod::GeneticAlgorithm ? kGeneticSearchMethod : kGridSearchMethod;
}

}  // namespace

void ApplyModelSettings(TSTModel& model, const TModelChoices& choices) {
  model.CalculationModel = ModelTypeOf(choices.CalculationModel);
  model.DefaultShearStrength = ShearStrengthModelOf(choices.ShearStrength);
  model.IsProbabilistic = choices.Probabilistic;
  model.IsZonePlot = choices.ZonesType == TZonesType::ZoneAreas;
  model.IsGeotextiles = false;
  model.IsNails = false;
}

void ApplyCalculationOptions(TSTCalculationOptions& modelOptions,
                             const TSTCalculationOptions& originalOptions, bool useOriginal,
                             TSearchMethod searchMethod) {
  // The options are gathered in a working copy that starts from the model's own; with useOriginal
  // the original options are assigned over it, and the result is assigned back in one step.
  TSTCalculationOptions working;
  working.Assign(modelOptions);
  if (useOriginal) {
    working.Assign(originalOptions);
  } else {
    // Bishop search: population 50, 50 generations and mutation rate 0.2; Uplift-Van search uses
    // the same counts with mutation rate 0.25.
    SetGeneticAlgorithm(*working.GeneticAlgorithmOptionsBishop, 50, 50, 0.2);
    SetGeneticAlgorithm(*working.GeneticAlgorithmOptionsLiftVan, 50, 50, 0.25);
  }
  modelOptions.Assign(working);
  // The search method is set after the copy-back, so neither the original options nor the working
  // copy can override it.
  modelOptions.SearchMethod = SearchMethodCode(searchMethod);
}

// A grid position other than Left or Right leaves FIsGridPositionRight as it was.
void ApplySearchSettings(TSTGlobals& model, double minimalCircleDepth, TGridPosition position) {
  model.FMinimalCircleDepth = minimalCircleDepth;
  if (position == TGridPosition::Left) model.FIsGridPositionRight = false;
  if (position == TGridPosition::Right) model.FIsGridPositionRight = true;
}

namespace {

// A soil without an oven-dry unit weight holds the default 0, which a soil
// database gives for a value it has no row for: as dry unit weight it would
// make a weightless soil, below what the dry unit weight allows.
void CheckOvenDryWeights(const TDSoilList& soils) {
  // The least allowed dry unit weight is read once; a soil whose oven-dry weight equals it passes,
  // and only a value below it is refused.
  const double minimum = SoilParameters().GetMinimumFloat("SoilGamDry");
  for (int i = 0; i < soils.Count(); ++i) {
    const TDSoil& soil = *soils.Soils(i);
    if (soil.SoilGamOvenDry >= minimum) continue;
    throw ECreateRolvaProject(
        "Soil \"" + soil.Name +
        "\" has no oven-dry unit weight (SoilGamOvenDry), which a dry situation "
        "(IsDrySituation) takes as its dry unit weight: it has " +
        FormatFixed(soil.SoilGamOvenDry, 0, 2) + ", below the least dry unit weight " +
        FormatFixed(minimum, 0, 2));
  }
}

}  // namespace

void AdjustSoils(TDSoilList& soils, bool isDrySituation) {
  // Every soil is checked before the loop changes any of them, so a refused soil leaves the whole
  // list as it was.
  if (isDrySituation) CheckOvenDryWeights(soils);
  for (int i = 0; i < soils.Count(); ++i) {
    TDSoil& soil = *soils.Soils(i);
    if (isDrySituation) soil.SoilGamDry = soil.SoilGamOvenDry;
    // Dilatancy takes the friction angle in every situation, dry or not.
    soil.SoilDilatancy = soil.SoilPhi;
  }
}
