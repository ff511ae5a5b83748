#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "driver/calculation_container.h"
#include "support/test_paths.h"

namespace {

std::string RunFailure(const std::string& text) {
  TSTDCalculationContainer container;
  try {
    container.Run(text);
  } catch (const ESTDCalculationContainerError& e) {
    return e.Message();
  }
  return "no failure";
}

}  // namespace

TEST(CalculationContainerInputTest, UnreadableDocumentGivesTheFixedMessage) {
  const std::string expected =
      "Could not deserialize XML Input file: Could not deserialize XML Input file";
  EXPECT_EQ(RunFailure("<not a document"), expected);
  EXPECT_EQ(RunFailure("<r><tns:BrevoRolvaInput RolvaFileName='x.sti'/></r>"), expected);
}

TEST(CalculationContainerInputTest, ReadableDocumentReachesTheBuilderStep) {
  std::ifstream in(TestDataDir() + "/input_1d.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(RunFailure(text.str()),
            "Could not deserialize XML Input file: The project builder is not available in this "
            "version");
  EXPECT_EQ(TSTDCalculationContainer::ActiveRunCount(), 0);
  EXPECT_FALSE(TSTDCalculationContainer::IsBusy());
}
