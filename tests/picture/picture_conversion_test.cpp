// Pictures written by the converter binary with "/svg": the golden
// conversions drawn and rendered, and what happens when a picture cannot be
// written. Runs of the real binary, labelled slow.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "geometry/geometry.h"
#include "picture/picture_style.h"
#include "picture/svg_render.h"
#include "platform/temp_folder.h"
#include "support/example_soils.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/test_text.h"

namespace fs = std::filesystem;

namespace {

// Replaces only the first occurrence of from; text without it comes back unchanged, so an edit
// whose pattern is absent changes nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Same unpacking as in the model picture test: low byte red, then green, then blue.
TPixel Rgb(int windowsColour) {
  const auto v = static_cast<std::uint32_t>(windowsColour);
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8 & 0xFF),
          static_cast<std::uint8_t>(v >> 16 & 0xFF), 255};
}

// A folder with a golden conversion's document, possibly edited, and the
// example soils in colours of their own.
class TPictureFolder {
 public:
  // Copies the named golden document from the test data's conversions folder into a fresh
  // temporary folder, applying the edit if one is given, and writes the example soil database
  // beside it as soils.mdb.
  explicit TPictureFolder(const std::string& caseName,
                          const std::function<std::string(std::string)>& edit = {})
      : name_(caseName) {
    std::string document = ReadBytes(fs::path(TestDataDir()) / "conversions" / (caseName + ".xml"));
    if (edit) document = edit(document);
    std::ofstream(Path(caseName + ".xml"), std::ios::binary) << document;
    TSoilDatabaseWriter db;
    FillExampleSoils(db, true);
    db.Write(Path("soils.mdb"));
  }
  std::string Path(const std::string& file = "") const {
    // With no file name this returns the folder itself, otherwise that file inside it.
    return file.empty() ? folder_.Path() : folder_.File(file);
  }
  TProgramResult Convert(const std::vector<std::string>& switches) const {
    // The switches come first and the document name last; the binary runs in the folder, so the
    // name is relative to it.
    std::vector<std::string> arguments = switches;
    arguments.push_back(name_ + ".xml");
    return RunConverterBinary(arguments, Path());
  }

 private:
  TTempFolder folder_;
  std::string name_;
};

// Parameterised by the golden conversion's name.
class PictureRealBinaryTest : public testing::TestWithParam<const char*> {};

}  // namespace

// Inside every layer, where it is thick enough to hit, the picture shows its
// soil's colour; just above the surface it shows the background.
TEST_P(PictureRealBinaryTest, GoldenConversionsShowTheirLayersInTheirSoilsColours) {
  SKIP_WITHOUT_RENDERER();
  const std::string name = GetParam();
  TPictureFolder folder(name);
  // "/f" with "/svg" must succeed silently and write both the .sti and the .svg beside the
  // document.
  const TProgramResult result = folder.Convert({"/f", "/svg"});
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output, "");
  const std::string svg = ReadBytes(folder.Path(name + ".svg"));
  TDGeometry geometry;
  ASSERT_TRUE(geometry.ReadGeometryFile(folder.Path(name + ".sti"), nullptr));
  TPngImage image;
  std::string error;
  ASSERT_TRUE(RenderSvg(svg, image, error, FillsOnlyStylesheet)) << error;
  TModelArea area;
  ASSERT_TRUE(ReadModelArea(svg, area));

  const double left = geometry.LeftLimit(), right = geometry.RightLimit();
  constexpr int samples = 24;
  constexpr double probeRoom = 6;  // pixels of layer above and below a probe
  int probes = 0;
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer) {
    const TPixel expected = Rgb(ExampleSoilColour(geometry.LayerMaterialName(layer)));
    for (int k = 0; k < samples; ++k) {
      // X at the middles of 24 equal parts of the width; from 0 to 100, k = 0 gives about 2.08 and
      // k = 23 about 97.9.
      const double x = left + (right - left) * (k + 0.5) / samples;
      // Layer n lies between boundary n - 1 below and boundary n above.
      const double top = geometry.BoundaryAt(layer)->BottomAt(x);
      const double bottom = geometry.BoundaryAt(layer - 1)->TopAt(x);
      // Layers under 12 pixels thick at this X are skipped; at 10 pixels per metre that is any
      // layer under 1.2 m.
      if ((top - bottom) * area.PixelsPerMetre() < 2 * probeRoom) continue;
      // Probes the vertical middle of the layer.
      const TPixel shown = image.At(area.PixelX(x), area.PixelY((top + bottom) / 2));
      EXPECT_EQ(ColourText(shown), ColourText(expected))
          << name << ": layer " << layer << " (" << geometry.LayerMaterialName(layer) << ") at x "
          << x;
      ++probes;
    }
  }
  // More than 48 probes, over two layers' worth of samples on average, must have been taken.
  EXPECT_GT(probes, 2 * samples) << "the layers were hardly probed";
  // The last boundary is the surface.
  const TDGeometryBoundary* surface = geometry.BoundaryAt(geometry.BoundaryCount() - 1);
  for (int k = 0; k < samples; ++k) {
    const double x = left + (right - left) * (k + 0.5) / samples;
    // Eight pixel rows up from the surface, since rows count downward, must show the background.
    const TPixel shown = image.At(area.PixelX(x), area.PixelY(surface->TopAt(x)) - 8);
    EXPECT_EQ(ColourText(shown), picture_style::Background) << name << ": above x " << x;
  }
}

// The four golden documents that are drawn and probed.
INSTANTIATE_TEST_SUITE_P(Documents, PictureRealBinaryTest,
                         testing::Values("crossing_top_layer", "dike_above_profile", "equal_tops",
                                         "vertical_step"));

TEST(PictureSwitchRealBinaryTest, WithoutTheSwitchNothingChanges) {
  TPictureFolder folder("vertical_step");
  // A folder where the picture would go would make "/svg" fail.
  fs::create_directory(folder.Path("vertical_step.svg"));
  // Without "/svg" the conversion must succeed and leave the folder at the picture path untouched.
  const TProgramResult result = folder.Convert({"/f"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Output, "");
  EXPECT_TRUE(fs::is_regular_file(folder.Path("vertical_step.sti")));
  EXPECT_TRUE(fs::is_directory(folder.Path("vertical_step.svg")));
}

TEST(PictureSwitchRealBinaryTest, APictureThatCannotBeWrittenIsAnErrorAndTheModelFileStays) {
  struct TCase {
    const char* what;
    const char* modelFile;  // the document's output file
    const char* pictureFile;
    bool folderInTheWay;
  };
  // The first case blocks the picture path with a folder; the second edits the document so that
  // its model file is the very .svg path the picture would take.
  const TCase cases[] = {
      {"a folder in the way", "vertical_step.sti", "vertical_step.svg", true},
      {"the picture would replace the model file", "vertical_step.svg", "vertical_step.svg", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPictureFolder folder("vertical_step", [&](std::string text) {
      return Replace(text, "RolvaFileName=\"vertical_step.sti\"",
                     std::string("RolvaFileName=\"") + c.modelFile + "\"");
    });
    if (c.folderInTheWay) fs::create_directory(folder.Path(c.pictureFile));
    const TProgramResult result = folder.Convert({"/svg", "/f"});
    // Exit code 3, and output that starts with "Error: " (rfind from position 0 tests the prefix)
    // and names the picture file.
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Output.rfind("Error: ", 0), 0u) << result.Output;
    EXPECT_NE(result.Output.find(c.pictureFile), std::string::npos) << result.Output;
    const std::string model = ReadBytes(folder.Path(c.modelFile));
    // The model file must still be complete, its end marker included.
    EXPECT_NE(model.find("[END OF INPUT FILE]"), std::string::npos) << "the model file stays";
    // No file with ".tmp" in its path may be left in the folder.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
      EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST(PictureSwitchRealBinaryTest, AFailedConversionLeavesNoOlderPicture) {
  TPictureFolder folder("vertical_step", [](std::string text) {
    // Swaps the soil id to "Gravel", after which the conversion must fail and name it.
    return Replace(text, "SoilID=\"Sand\"", "SoilID=\"Gravel\"");
  });
  // An older picture placed here first must be gone after the failing run.
  std::ofstream(folder.Path("vertical_step.svg")) << "<svg/>";
  const TProgramResult result = folder.Convert({"/f", "/SVG"});
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_NE(result.Output.find("Gravel"), std::string::npos) << result.Output;
  EXPECT_FALSE(fs::exists(folder.Path("vertical_step.svg")));
}

TEST(PictureSwitchRealBinaryTest, DrawingAMissingFileReportsIt) {
  TTempFolder folder;
  // In an empty folder the output is exactly the file-not-found line.
  const TProgramResult result = RunConverterBinary({"/svg", "missing.sti"}, folder.Path());
  EXPECT_EQ(result.ExitCode, 3);
  EXPECT_EQ(result.Output, "File not found: missing.sti\n");
}

TEST(PictureSwitchRealBinaryTest, DrawsAnExistingStabilityInputFile) {
  SKIP_WITHOUT_RENDERER();
  TPictureFolder folder("dike_above_profile");
  // A plain conversion first writes the .sti and no picture; then the .sti alone is drawn, with
  // "/svg" after the file name.
  ASSERT_EQ(folder.Convert({"/f"}).ExitCode, 0);
  ASSERT_FALSE(fs::exists(folder.Path("dike_above_profile.svg")));
  const TProgramResult result =
      RunConverterBinary({"dike_above_profile.sti", "/svg"}, folder.Path());
  ASSERT_EQ(result.ExitCode, 0) << result.Output;
  EXPECT_EQ(result.Output, "");
  const std::string svg = ReadBytes(folder.Path("dike_above_profile.svg"));
  TPngImage image;
  std::string error;
  ASSERT_TRUE(RenderSvg(svg, image, error, FillsOnlyStylesheet)) << error;
  TModelArea area;
  ASSERT_TRUE(ReadModelArea(svg, area));
  // The dike clay of the crest, the peat and the sand of the profile below it.
  EXPECT_EQ(ColourText(image.At(area.PixelX(17), area.PixelY(4))),
            ColourText(Rgb(ExampleSoilColour("Dike clay"))));
  EXPECT_EQ(ColourText(image.At(area.PixelX(0), area.PixelY(-4))),
            ColourText(Rgb(ExampleSoilColour("Peat"))));
  EXPECT_EQ(ColourText(image.At(area.PixelX(40), area.PixelY(-15))),
            ColourText(Rgb(ExampleSoilColour("Sand"))));
  // The text labels include the right grid's point count.
  EXPECT_NE(svg.find("right grid (10 x 10)"), std::string::npos);
}

TEST(PictureSwitchRealBinaryTest, AFileThatIsNoStabilityInputFileIsRefused) {
  TPictureFolder folder("vertical_step");
  ASSERT_EQ(folder.Convert({"/f"}).ExitCode, 0);
  const std::string written = ReadBytes(folder.Path("vertical_step.sti"));
  const std::size_t geometry = written.find("[GEOMETRY DATA]");
  ASSERT_NE(geometry, std::string::npos);
  struct TCase {
    const char* file;
    std::string content;
  };
  // A document that is XML rather than stability input, an empty file, a file cut 200 bytes into
  // the geometry section and one ending just before that section.
  const TCase cases[] = {
      {"document.sti", ReadBytes(folder.Path("vertical_step.xml"))},
      {"empty.sti", ""},
      {"cut.sti", written.substr(0, geometry + 200)},
      {"nothing_but_soils.sti", written.substr(0, geometry)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(folder.Path(c.file), std::ios::binary) << c.content;
    const TProgramResult result = RunConverterBinary({"/svg", c.file}, folder.Path());
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(result.Output.rfind("Error: ", 0), 0u) << result.Output;
    // No .svg may appear beside any refused file.
    EXPECT_FALSE(fs::exists(fs::path(folder.Path(c.file)).replace_extension(".svg")));
  }
}
