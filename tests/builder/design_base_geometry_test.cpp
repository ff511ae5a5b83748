// The base geometry of a design, read from a previous stability input file.
#include "builder/design_base_geometry.h"

#include <gtest/gtest.h>

#include "support/same_geometry.h"
#include "builder/create_rolva_project.h"
#include "builder/pl_line_fixtures.h"
#include "platform/temp_folder.h"
#include "support/test_paths.h"
#include "support/test_text.h"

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
  EXPECT_TRUE(IsSameGeometry(*read, base));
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

// A design whose base cannot be read fails with the base's name, and the
// request keeps the geometry it had.
TEST(DesignBaseGeometry, AFailedLoadLeavesTheRequestsGeometry) {
  TTempFolder folder;
  auto geometry = std::make_shared<TDGeometry>();
  BuildBase(*geometry);
  TConversionRequest request;
  request.Geometry = geometry;
  request.IsDesign = true;
  request.GeometryKind = TSoilGeometryType::SoilGeometry2D;
  request.Files.Output = folder.File("out.sti");
  EXPECT_EQ(BuilderMessage([&] { CreateProject(request); }), "Cannot find base geometry file ");
  EXPECT_EQ(request.Geometry.get(), geometry.get());
  EXPECT_EQ(request.Geometry->LayerCount(), 2);
}

// A base cut short keeps what was read before the cut: a design on it would
// be built on part of the dike (a model of fewer layers, or of layers without
// soils), so it is refused with the section that ended early. The base of the
// design conversion is cut at places that each lose a different part.
TEST(DesignBaseGeometry, ABaseCutShortIsRefusedWithTheReason) {
  const std::vector<std::string> whole =
      SplitLines(ReadBytes(TestDataDir() + "/conversions/design_base.sti"));
  const auto lineOf = [&whole](const std::string& text) {
    for (std::size_t i = 0; i < whole.size(); ++i)
      if (whole[i] == text) return i;
    ADD_FAILURE() << text;
    return whole.size();
  };
  struct TCut {
    const char* Name;
    std::size_t Lines;  // the lines kept
    const char* Reason;
  };
  const TCut cuts[] = {
      {"inside the soils", lineOf("[END OF SOIL COLLECTION]") - 5,
       ": its section [SOIL COLLECTION] could not be read completely: "},
      {"inside the boundaries", lineOf("[END OF BOUNDARIES]") - 6,
       ": its section [GEOMETRY DATA] could not be read completely: Error reading [BOUNDARIES]"},
      {"after the boundaries", lineOf("[END OF BOUNDARIES]") + 1,
       ": its section [GEOMETRY DATA] could not be read completely: The file ends before [END "
       "OF GEOMETRY DATA]"},
      {"inside the layers", lineOf("[END OF LAYERS]") - 3,
       ": its section [GEOMETRY DATA] could not be read completely: Error reading [LAYERS]"},
      {"before the end of the geometry", lineOf("[END OF GEOMETRY DATA]"),
       ": its section [GEOMETRY DATA] could not be read completely: The file ends before [END "
       "OF GEOMETRY DATA]"},
  };
  TTempFolder folder;
  const std::string fileName = folder.File("design_base.sti");
  for (const TCut& cut : cuts) {
    WriteBytes(fileName, JoinLines({whole.begin(), whole.begin() + static_cast<long>(cut.Lines)}));
    EXPECT_EQ(
        ReadMessage(fileName).rfind("Cannot find base geometry file " + fileName + cut.Reason, 0),
        0u)
        << cut.Name << ": " << ReadMessage(fileName);
  }
  // The whole base reads, and so does one cut after its geometry: a design
  // takes nothing else from it.
  WriteBytes(fileName, JoinLines(whole));
  EXPECT_EQ(ReadDesignBaseGeometry(fileName)->LayerCount(), 5);
  WriteBytes(fileName,
             JoinLines({whole.begin(),
                        whole.begin() + static_cast<long>(lineOf("[END OF GEOMETRY DATA]") + 3)}));
  EXPECT_EQ(ReadDesignBaseGeometry(fileName)->LayerCount(), 5);
}
