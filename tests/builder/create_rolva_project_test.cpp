/*
 * Tests the defaults of a TConversionRequest and the order in which CreateProject raises its early
 * failures relative to deleting an earlier output file. CreateMessage turns an ECreateRolvaProject
 * into its message and gives "" when the project is created.
 */
#include "builder/create_rolva_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "builder/builder_error.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string CreateMessage(const TConversionRequest& request) {
  try {
    CreateProject(request);
    return "";
  } catch (const ECreateRolvaProject& e) {
    return e.Message();
  }
}

}  // namespace

TEST(CreateRolvaProjectTest, RequestDefaults) {
  const TConversionRequest request;
  // An empty request already holds profile, geometry and calculation options objects, but no
  // geometry soils.
  EXPECT_EQ(request.GridPosition, TGridPosition::Right);
  EXPECT_EQ(request.PLLineAssignment, TPLLineAssignment::ExpertKnowledge);
  EXPECT_EQ(request.SlipCircleDefinition, TSlipCircleDefinition{});
  EXPECT_NE(request.Profile, nullptr);
  EXPECT_NE(request.Geometry, nullptr);
  EXPECT_EQ(request.GeometrySoils, nullptr);
  EXPECT_NE(request.CalculationOptions, nullptr);
}

TEST(CreateRolvaProjectTest, EarlyFailuresLeaveAnEarlierOutputOrKeepTheInputs) {
  TTempFolder folder;
  const std::string output = folder.File("out.sti");
  const std::string document = folder.File("doc.xml");
  std::ofstream(output) << "old";
  std::ofstream(document) << "document";

  // Refused before the output file is deleted.
  TConversionRequest semi;
  semi.Files.Output = output;
  semi.IntrusionVerticalWaterPressure = TIntrusionVerticalWaterPressure::SemiTimeDependent;
  // The old output still exists afterwards, so this refusal comes before the output is deleted.
  EXPECT_EQ(CreateMessage(semi),
            "Semi time dependent PL line creation not possible with 1D soilprofile");
  EXPECT_TRUE(fs::exists(output));
  // The document's kind decides, also for a design, which builds on a 2D base.
  semi.IsDesign = true;
  semi.GeometryKind = TSoilGeometryType::SoilGeometry2D;
  EXPECT_EQ(CreateMessage(semi),
            "Semi time dependent PL line creation not possible with 1D soilprofile");

  TConversionRequest sameFile;
  sameFile.Files.Document = document;
  // "./doc.xml" differs from the document's text but names the same file, so the input comparison
  // must work on the resolved path; the document must survive the refusal.
  sameFile.Files.Output = folder.File("./doc.xml");
  EXPECT_NE(CreateMessage(sameFile).find("is an input of the conversion"), std::string::npos);
  EXPECT_TRUE(fs::exists(document));

  // The checks come after the old output is gone.
  TConversionRequest unchecked;
  unchecked.Files.Output = output;
  // A default request uses expert knowledge without PL lines, so the input checks fail, and by
  // then the old output has already been deleted.
  EXPECT_EQ(CreateMessage(unchecked), "PL-Line 1 or 3 not defined");
  EXPECT_FALSE(fs::exists(output));
}
