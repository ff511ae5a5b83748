#include "builder/create_rolva_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "builder/builder_error.h"
#include "platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string CreateMessage(TSTDCreateRolvaProject& builder) {
  try {
    builder.CreateProject(TSoilGeometryType::SoilGeometry1D, true);
    return "";
  } catch (const ECreateRolvaProject& e) {
    return e.Message();
  }
}

}  // namespace

TEST(CreateRolvaProjectTest, ConstructionDefaults) {
  TSTDCreateRolvaProject builder;
  EXPECT_EQ(builder.FGridPosition, TGridPosition::Right);
  EXPECT_EQ(builder.FPLLineAssignment, TPLLineAssignment::ExpertKnowledge);
  EXPECT_EQ(builder.FSlipCircleDefinition, TSlipCircleDefinition{});
  EXPECT_NE(builder.FProfile, nullptr);
  EXPECT_NE(builder.FGeometry, nullptr);
  EXPECT_NE(builder.FSoilList, nullptr);
  EXPECT_NE(builder.FCalculationOptions, nullptr);
}

TEST(CreateRolvaProjectTest, EarlyFailuresLeaveAnEarlierOutputOrKeepTheInputs) {
  TTempFolder folder;
  const std::string output = folder.File("out.sti");
  const std::string document = folder.File("doc.xml");
  std::ofstream(output) << "old";
  std::ofstream(document) << "document";

  // Refused before the output file is deleted.
  TSTDCreateRolvaProject semi;
  semi.FRolvaFileName = output;
  semi.FIntrusionVerticalWaterPressure = TIntrusionVerticalWaterPressure::SemiTimeDependent;
  EXPECT_EQ(CreateMessage(semi),
            "Semi time dependent PL line creation not possible with 1D soilprofile");
  EXPECT_TRUE(fs::exists(output));

  TSTDCreateRolvaProject sameFile;
  sameFile.FDocumentFileName = document;
  sameFile.FRolvaFileName = folder.File("./doc.xml");
  EXPECT_NE(CreateMessage(sameFile).find("is an input of the conversion"), std::string::npos);
  EXPECT_TRUE(fs::exists(document));

  // The checks come after the old output is gone.
  TSTDCreateRolvaProject unchecked;
  unchecked.FRolvaFileName = output;
  EXPECT_EQ(CreateMessage(unchecked), "PL-Line 1 or 3 not defined");
  EXPECT_FALSE(fs::exists(output));
}
