/*
 * Checks that a failing run throws ESTDCalculationContainerError with the fixed deserialize
 * prefix, and that the same container does so again on a second run.
 */
#include "driver/calculation_container.h"

#include <gtest/gtest.h>


TEST(CalculationContainerTest, FailuresAreWrapped) {
  TSTDCalculationContainer container;
  for (int run = 0; run < 2; ++run) {
    try {
      container.Run("<not a document");
      ADD_FAILURE() << "the run should fail";
    } catch (const ESTDCalculationContainerError& e) {
      EXPECT_EQ(e.Message().rfind("Could not deserialize XML Input file: ", 0), 0u);
    }
  }
}
