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

std::string InputDocument() {
  std::ifstream in(TestDataDir() + "/input_1d.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The document's second PL line has one point only, so it does not span the
// surface line: the builder's checks, which read both, refuse it.
TEST(CalculationContainerInputTest, TheDocumentsValuesReachTheBuilder) {
  EXPECT_EQ(RunFailure(InputDocument()),
            "Could not deserialize XML Input file: One or more PL-Lines not inside geometry "
            "boundaries");
  EXPECT_EQ(TSTDCalculationContainer::ActiveRunCount(), 0);
  EXPECT_FALSE(TSTDCalculationContainer::IsBusy());
}

// A 2D document reads the geometry file it names; a missing one fails with
// the system's message.
TEST(CalculationContainerInputTest, A2DDocumentReadsItsGeometryFile) {
  std::string document = Replaced(InputDocument(), "SoilGeometryType=\"SoilGeometry1D\"",
                                  "SoilGeometryType=\"SoilGeometry2D\"");
  document = Replaced(document, "SoilGeometry2DFilename=\"\"",
                      "SoilGeometry2DFilename=\"no/such/section.geo\"");
  EXPECT_EQ(RunFailure(document),
            "Could not deserialize XML Input file: Cannot open file \"no/such/section.geo\": No "
            "such file or directory");
}
