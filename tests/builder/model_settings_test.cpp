/*
 * Checks the builder steps that carry document settings onto a stability model. ApplyModelSettings
 * maps the document's calculation model and shear strength onto the model's own enums and flags.
 * ApplyCalculationOptions fills the search options either with fixed genetic-algorithm values or
 * from an original set. ApplySearchSettings sets the grid side and the minimal circle depth, and
 * AdjustSoils rewrites soil parameters. Each test builds a fresh model or soil list, so no state
 * carries over between cases. Refusals are read through the message of the builder error.
 */
#include "builder/model_settings.h"

#include <gtest/gtest.h>

#include "builder/builder_error.h"
#include "builder/pl_line_fixtures.h"
#include "platform/numbers.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/calculation_options.h"
#include "stability/globals.h"
#include "stability/model.h"

// Each document model must land on its own model type; the cast in the failure text names the enum
// value that went wrong, since an enum class has no printable form.
TEST(ModelSettingsTest, MapsTheDocumentsModelAndStrength) {
  const std::vector<std::pair<TCalculationModel, TSTModelType>> models = {
      {TCalculationModel::Bishop, TSTModelType::mtBishop},
      {TCalculationModel::Spencer, TSTModelType::mtSpencer},
      {TCalculationModel::Fellenius, TSTModelType::mtFellenius},
      {TCalculationModel::UpliftVan, TSTModelType::mtUpliftVan},
      {TCalculationModel::UpliftSpencer, TSTModelType::mtUpliftSpencer},
      {TCalculationModel::BishopRandomField, TSTModelType::mtBishopRandomField},
      {TCalculationModel::HorizontalBalance, TSTModelType::mtHorizontalBalance}};
  for (const auto& [document, expected] : models) {
    TSTModel model;
    // Strength, flag and zones stay fixed in this loop, so only the calculation model varies
    // between cases.
    ApplyModelSettings(model, {document, TShearStrength::CPhi, false, TZonesType::NoZones});
    EXPECT_EQ(model.CalculationModel, expected) << static_cast<int>(document);
  }
  const std::vector<std::pair<TShearStrength, TSTShearStrengthModel>> strengths = {
      {TShearStrength::CPhi, TSTShearStrengthModel::ssCPhi},
      {TShearStrength::StressTables, TSTShearStrengthModel::ssStressTables},
      {TShearStrength::CuCalculated, TSTShearStrengthModel::ssCuCalculated},
      {TShearStrength::CuMeasured, TSTShearStrengthModel::ssCuMeasured},
      {TShearStrength::CUGradient, TSTShearStrengthModel::ssCuGradient},
      {TShearStrength::PseudoValues, TSTShearStrengthModel::ssPseudoValues},
      {TShearStrength::None, TSTShearStrengthModel::ssDefault}};
  for (const auto& [document, expected] : strengths) {
    TSTModel model;
    // Here the flag is true and the zones are ZoneAreas, which the model is expected to show as
    // IsProbabilistic and IsZonePlot; TShearStrength::None falls back to the default strength
    // model.
    ApplyModelSettings(model, {TCalculationModel::Bishop, document, true, TZonesType::ZoneAreas});
    EXPECT_EQ(model.DefaultShearStrength, expected) << static_cast<int>(document);
    EXPECT_TRUE(model.IsProbabilistic);
    EXPECT_TRUE(model.IsZonePlot);
    EXPECT_FALSE(model.IsGeotextiles);
    EXPECT_FALSE(model.IsNails);
    EXPECT_EQ(model.MeanOrDesign, 1);
  }
  TSTModel model;
  // TCalculationModel::None has no stability counterpart and must raise the builder error;
  // reaching ADD_FAILURE means it was silently accepted.
  try {
    ApplyModelSettings(
        model, {TCalculationModel::None, TShearStrength::CPhi, false, TZonesType::ForbiddenZone});
    ADD_FAILURE() << "an unknown model should be refused";
  } catch (const ECreateRolvaProject& e) {
    EXPECT_EQ(e.Message(), "CalculationModel not implemented");
  }
}

TEST(ModelSettingsTest, CalculationOptionsTakeTheConvertersSearchSettingsOrTheOriginals) {
  TSTCalculationOptions modelOptions;
  TSTCalculationOptions original;
  // Population 7 and the flipped grid flag mark the original, so the test can see whether it was
  // copied or not.
  original.GeneticAlgorithmOptionsBishop->PopulationCount = 7;
  original.MoveCalculationGrid = !modelOptions.MoveCalculationGrid;
  // Spencer's default is taken before the call to prove that the call leaves it alone.
  const int spencerPopulation = modelOptions.GeneticAlgorithmOptionsSpencer->PopulationCount;

  // With false, the fixed values apply instead of the original's 7: population and generations 50,
  // mutation 0.2 for Bishop and 0.25 for LiftVan, and GeneticAlgorithm becomes search method 1.
  ApplyCalculationOptions(modelOptions, original, false, TSearchMethod::GeneticAlgorithm);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsBishop->PopulationCount, 50);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsBishop->GenerationCount, 50);
  EXPECT_DOUBLE_EQ(modelOptions.GeneticAlgorithmOptionsBishop->MutationRate, 0.2);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsLiftVan->PopulationCount, 50);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsLiftVan->GenerationCount, 50);
  EXPECT_DOUBLE_EQ(modelOptions.GeneticAlgorithmOptionsLiftVan->MutationRate, 0.25);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsSpencer->PopulationCount, spencerPopulation);
  EXPECT_EQ(modelOptions.SearchMethod, 1);

  // With true, the original's marked settings are taken over, population 7 and the flipped grid
  // flag alike.
  ApplyCalculationOptions(modelOptions, original, true, TSearchMethod::None);
  EXPECT_EQ(modelOptions.GeneticAlgorithmOptionsBishop->PopulationCount, 7);
  EXPECT_EQ(modelOptions.MoveCalculationGrid, original.MoveCalculationGrid);
  EXPECT_EQ(modelOptions.SearchMethod, 0);  // an unknown search method searches the grid
}

TEST(ModelSettingsTest, GridSideAndCircleDepth) {
  TSTGlobals model;
  // The circle depth is stored as given; only Right sets the right-side flag, and the call with
  // depth 0 checks just the side.
  ApplySearchSettings(model, 1.5, TGridPosition::Left);
  EXPECT_FALSE(model.FIsGridPositionRight);
  EXPECT_DOUBLE_EQ(model.FMinimalCircleDepth, 1.5);
  ApplySearchSettings(model, 0, TGridPosition::Right);
  EXPECT_TRUE(model.FIsGridPositionRight);
}

TEST(ModelSettingsTest, DilatancyIsAlwaysTheFrictionAngleDryWeightOnlyWhenDry) {
  for (bool dry : {false, true}) {
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    TDSoil* soil = soils.AddItem(-1);
    soil->SoilPhi = 30;
    soil->SoilDilatancy = 5;
    soil->SoilGamDry = 17;
    soil->SoilGamOvenDry = 15;
    // Dilatancy becomes the friction angle, 5 turns into 30, in both situations; only a dry
    // situation swaps the dry unit weight for the oven-dry one, 17 into 15.
    AdjustSoils(soils, dry);
    EXPECT_DOUBLE_EQ(soil->SoilDilatancy, 30);
    EXPECT_DOUBLE_EQ(soil->SoilGamDry, dry ? 15 : 17);
  }
}

// A soil the database gave no oven-dry unit weight holds 0: a dry situation
// would make it weightless, below what a dry unit weight may be. It is
// refused by name, and no soil is changed; outside a dry situation it is of
// no matter.
TEST(ModelSettingsTest, ADrySituationRefusesASoilWithoutOvenDryWeight) {
  // Three values below the least dry unit weight 0.01: zero, just under the floor, and negative.
  for (double ovenDry : {0.0, 0.009, -1.0}) {
    TDSoilList soils;
    soils.SetDefinition(&SoilDefinition());
    TDSoil* weighed = soils.AddItem(-1);
    weighed->Name = "Sand";
    weighed->SoilGamDry = 18;
    weighed->SoilGamOvenDry = 16.5;
    TDSoil* unweighed = soils.AddItem(-1);
    unweighed->Name = "Peat";
    unweighed->SoilGamDry = 10.5;
    unweighed->SoilGamOvenDry = ovenDry;
    EXPECT_EQ(BuilderMessage([&] { AdjustSoils(soils, true); }),
              "Soil \"Peat\" has no oven-dry unit weight (SoilGamOvenDry), which a dry situation "
              "(IsDrySituation) takes as its dry unit weight: it has " +
                  FormatFixed(ovenDry, 0, 2) + ", below the least dry unit weight 0.01")
        << ovenDry;
    // The sand comes first in the list and still keeps 18, so the refusal happens before any soil
    // is changed.
    EXPECT_DOUBLE_EQ(weighed->SoilGamDry, 18);
    // Outside a dry situation the soil without an oven-dry weight passes and keeps its dry weight
    // of 10.5.
    AdjustSoils(soils, false);
    EXPECT_DOUBLE_EQ(unweighed->SoilGamDry, 10.5);
  }
}
