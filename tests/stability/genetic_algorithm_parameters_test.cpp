/*
 * Checks the genetic algorithm parameter set: eleven parameters in a fixed order, their integer
 * and float defaults and a minimum, and the name=value text, which writes integers bare and floats
 * with three decimals, so 0.3 becomes 0.300.
 */
#include "stability/genetic_algorithm_parameters.h"

#include <gtest/gtest.h>

TEST(GeneticAlgorithmParametersTest, KeysDefaultsAndLines) {
  const TDParameters& p = GeneticAlgorithmParameters();
  ASSERT_EQ(p.Count(), 11);
  EXPECT_EQ(p.Parameter(0).Name, "PopulationCount");
  EXPECT_EQ(p.Parameter(10).Name, "MutationCreepReduction");
  EXPECT_EQ(p.GetDefaultInt("PopulationCount"), 40);
  EXPECT_EQ(p.GetMinimumInt("PopulationCount"), 2);
  EXPECT_EQ(p.GetDefaultInt("EliteCount"), 2);
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("MutationCreepReduction"), 0.05);
  EXPECT_DOUBLE_EQ(p.GetDefaultFloat("CrossOverScatterFraction"), 1.0);
  EXPECT_EQ(p.NameValueText("PopulationCount", 50), "PopulationCount=50");
  EXPECT_EQ(p.NameValueText("MutationRate", 0.3), "MutationRate=0.300");
  EXPECT_EQ(p.NameValueText("MutationCreepReduction", 0.05), "MutationCreepReduction=0.050");
}
