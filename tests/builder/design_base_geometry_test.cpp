// The base geometry of a design, read from a previous stability input file.
#include "builder/design_base_geometry.h"

#include <gtest/gtest.h>

#include "builder/create_rolva_project.h"
#include "builder/pl_line_fixtures.h"
#include "platform/temp_folder.h"

namespace {

void WriteFile(const std::string& fileName, const TDGeometry* geometry,
               const std::string& otherSections = "") {
  TTextFile f = TTextFile::CreateWrite(fileName);
  f.Write(otherSections);
  if (geometry != nullptr) geometry->WriteGeometrySection(f);
  f.Close();
}

void BuildBase(TDGeometry& g) {
  AddLevelLayers(g, {-10, -4, 0}, {"Sand", "Clay"}, 40);
}

std::string ReadMessage(const std::string& fileName) {
  return BuilderMessage([&] { ReadDesignBaseGeometry(fileName); });
}

}  // namespace

TEST(DesignBaseGeometry, TheGeometryOfThePreviousFileIsTheBase) {
  TTempFolder folder;
  const std::string fileName = folder.File("previous.sti");
  TDGeometry base;
  BuildBase(base);
  WriteFile(fileName, &base, "[MODEL]\r\n  1 : Bishop\r\n[END OF MODEL]\r\n");
  std::unique_ptr<TDGeometry> read = ReadDesignBaseGeometry(fileName);
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->IsSameGeometry(base));
  EXPECT_EQ(read->LayerMaterialName(2), "Clay");
  // The model the file was read into is gone; its soil list must not be used.
  EXPECT_EQ(read->SoilList, nullptr);
}

// Every model holds a geometry; one without layers is no base to build on.
TEST(DesignBaseGeometry, WithoutAUsableGeometryTheBaseCannotBeFound) {
  TTempFolder folder;
  const std::string noGeometry = folder.File("no_geometry.sti");
  WriteFile(noGeometry, nullptr, "[MODEL]\r\n  1 : Bishop\r\n[END OF MODEL]\r\n");
  const std::string unnamed = folder.File("unnamed.sti");
  TDGeometry base;
  AddLine(base, {{0, -10}, {40, -10}});
  AddLine(base, {{0, 0}, {40, 0}});
  WriteFile(unnamed, &base);
  for (const std::string& fileName :
       {std::string(), folder.File("missing.sti"), folder.Path(), noGeometry, unnamed})
    EXPECT_EQ(ReadMessage(fileName), "Cannot find base geometry file " + fileName);
}

// A design whose base cannot be read fails before the builder lets go of the
// geometry it has.
TEST(DesignBaseGeometry, AFailedLoadLeavesTheBuildersGeometry) {
  TTempFolder folder;
  TSTDCreateRolvaProject builder;
  BuildBase(*builder.FGeometry);
  const TDGeometry* before = builder.FGeometry.get();
  builder.FIsDesign = true;
  builder.FRolvaFileName = folder.File("out.sti");
  EXPECT_EQ(BuilderMessage([&] { builder.CreateProject(TSoilGeometryType::SoilGeometry1D, true); }),
            "Cannot find base geometry file ");
  EXPECT_EQ(builder.FGeometry.get(), before);
  EXPECT_EQ(builder.FGeometry->LayerCount(), 2);
}
