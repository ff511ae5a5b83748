#include "driver/calculation_container.h"

#include <gtest/gtest.h>

#include "core/file_version.h"
#include "stability/version_registration.h"

TEST(CalculationContainerTest, RegistersFileVersionsOncePerProcess) {
  TSTDCalculationContainer first;
  TDFileVersion& table = FileVersionTable();
  const std::vector<std::string> registered = table.Entries();
  RegisterFileVersions();
  EXPECT_EQ(table.Entries(), registered);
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
