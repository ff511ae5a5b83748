#include "driver/calculation_container.h"

#include <gtest/gtest.h>

#include "core/file_version.h"

TEST(CalculationContainerTest, RegistersFileVersionsOncePerProcess) {
  TSTDCalculationContainer first;
  TDFileVersion& table = FileVersionTable();
  EXPECT_EQ(table.Entries(),
            (std::vector<std::string>{"Soil=1008", "Geometry=1001", "StressCurve=1000",
                                      "BondStressDiagram=1000", "Pendra=1009"}));
  table.SetVersion("Extra", 1);
  TSTDCalculationContainer second;
  EXPECT_EQ(table.GetVersion("Extra"), 1);  // not filled again
}

TEST(CalculationContainerTest, FailuresAreWrappedAndCleanedUp) {
  TSTDCalculationContainer container;
  for (int run = 0; run < 2; ++run) {
    try {
      container.Run("<not a document");
      ADD_FAILURE() << "the run should fail";
    } catch (const ESTDCalculationContainerError& e) {
      EXPECT_EQ(e.Message().rfind("Could not deserialize XML Input file: ", 0), 0u);
    }
    EXPECT_EQ(TSTDCalculationContainer::ActiveRunCount(), 0);
    EXPECT_FALSE(TSTDCalculationContainer::IsBusy());
  }
}
