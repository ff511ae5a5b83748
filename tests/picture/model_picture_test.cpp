// The picture of a stability model, rendered by the real renderer.
#include "picture/model_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>

#include "geometry/geometry_fixtures.h"
#include "picture/picture_layers.h"
#include "picture/picture_style.h"
#include "picture/svg_render.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/globals.h"

namespace {

// Soil colours as Windows colour values: red in the lowest byte, blue in the third.
constexpr std::int32_t ClayColour = 0x3C8C50;  // blue 3c, green 8c, red 50
constexpr std::int32_t DikeColour = 0x60C0E0;

// Unpacks a Windows colour into a pixel with the low byte as red, the next as green and the third
// as blue, at full alpha; ClayColour 0x3C8C50 gives red 0x50, green 0x8C, blue 0x3C.
TPixel Rgb(std::int32_t windowsColour) {
  const auto v = static_cast<std::uint32_t>(windowsColour);
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8 & 0xFF),
          static_cast<std::uint8_t>(v >> 16 & 0xFF), 255};
}

// Reads "#rrggbb" text as the picture style writes it, skipping the first character and parsing
// the rest as hex, so here red comes from the high byte, the reverse of Rgb.
TPixel FromText(const std::string& colour) {
  const auto v = static_cast<std::uint32_t>(std::strtoul(colour.c_str() + 1, nullptr, 16));
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8 & 0xFF),
          static_cast<std::uint8_t>(v & 0xFF), 255};
}

// Compares the three colour channels, each within the tolerance, and ignores alpha.
bool Near(const TPixel& a, const TPixel& b, int tolerance) {
  return std::abs(a.Red - b.Red) <= tolerance && std::abs(a.Green - b.Green) <= tolerance &&
         std::abs(a.Blue - b.Blue) <= tolerance;
}

// A dike of two soils over X 0 to 100 (the geometry fixture's): a lower
// layer up to about -2 and the dike material above it up to the surface,
// which is at 0 left of the dike and reaches 4 on its crest (X 45 to 55).
class TPictureModel {
 public:
  // Both soils go into the soil list before the geometry names them as layer materials, the lower
  // soil for layer 1 and the upper for layer 2.
  explicit TPictureModel(const std::string& lowerSoil = "Clay",
                         const std::string& upperSoil = "Dike material") {
    model.SetSoilList(std::make_unique<TDSoilList>());
    model.FSoilList->SetDefinition(&SoilDefinition());
    AddSoil(lowerSoil, ClayColour);
    AddSoil(upperSoil, DikeColour);
    auto geometry = std::make_unique<TDGeometry>();
    BuildTwoLayerGeometry(*geometry);
    geometry->SetLayerMaterialName(1, lowerSoil);
    geometry->SetLayerMaterialName(2, upperSoil);
    geometry->SoilList = model.FSoilList.get();
    geometry->PhreaticLine = 1;
    model.SetGeometry(std::move(geometry));
  }
  void AddSoil(const std::string& name, std::int32_t colour) {
    TDSoil* soil = model.FSoilList->AddItem(-1);
    soil->Name = name;
    soil->SoilColor = colour;
  }

  TSTGlobals model;
};

struct TRendered {
  std::string Svg;
  TPngImage Image;
  TModelArea Area;
  // Maps model X and level to pixel coordinates through the model area and returns that pixel of
  // the image.
  TPixel At(double x, double level) const { return Image.At(Area.PixelX(x), Area.PixelY(level)); }
  // Whether a pixel within `radius` pixels of the point has about that colour.
  bool ShowsNear(double x, double level, const TPixel& colour, int radius = 4) const {
    // Scans a square of 2 * radius + 1 pixels per side, 81 pixels at the default radius of 4, each
    // compared with a channel tolerance of 24.
    for (int dx = -radius; dx <= radius; ++dx)
      for (int dy = -radius; dy <= radius; ++dy)
        if (Near(Image.At(Area.PixelX(x) + dx, Area.PixelY(level) + dy), colour, 24)) return true;
    return false;
  }
};

// Draws the model to SVG, renders it with the optional stylesheet, then reads back the model area
// that maps model coordinates to pixels.
void Render(const TSTGlobals& model, TRendered& out, const std::string& stylesheet = "") {
  out.Svg = DrawModelPicture(model, {"model.sti", {}});
  std::string error;
  ASSERT_TRUE(RenderSvg(out.Svg, out.Image, error, stylesheet)) << error;
  ASSERT_TRUE(ReadModelArea(out.Svg, out.Area));
}

}  // namespace

TEST(ModelPictureTest, LayersShowTheirSoilsColoursAndAboveTheSurfaceIsBackground) {
  SKIP_WITHOUT_RENDERER();
  TPictureModel fixture;
  TRendered picture;
  Render(fixture.model, picture, FillsOnlyStylesheet);
  const TPixel background = FromText(picture_style::Background);
  struct TProbe {
    double x, level;
    TPixel expected;
  };
  // Points well inside each layer and on the crest, and points just above the surface on both
  // sides of the dike, where the background must show.
  const TProbe probes[] = {
      {5, -9, Rgb(ClayColour)},  {20, -6, Rgb(ClayColour)}, {95, -5, Rgb(ClayColour)},
      {20, -1, Rgb(DikeColour)}, {50, 2, Rgb(DikeColour)},  {52, 3, Rgb(DikeColour)},
      {20, 1, background},       {50, 5, background},       {90, 0, background},
  };
  for (const TProbe& p : probes)
    EXPECT_EQ(ColourText(picture.At(p.x, p.level)), ColourText(p.expected))
        << "at (" << p.x << ", " << p.level << ")";
}

TEST(ModelPictureTest, SearchGridsAndSheetPilingAppearWhereTheModelPutsThem) {
  SKIP_WITHOUT_RENDERER();
  TPictureModel fixture;
  TSTGlobals& model = fixture.model;
  // An Uplift-Van model with two search grids and several tangent levels, plus a vertical
  // forbidden line at X 30 from level 0 down to -8 that is expected in the sheet-piling colour.
  model.FModel->CalculationModel = TSTModelType::mtUpliftVan;
  TSTSlipLift lift;
  lift.SetLeftGrid({10, 20, 6, 10, 3, 3});
  lift.SetRightGrid({70, 80, 2, 4, 3, 2});
  lift.TangentLevels = {-3, -7};
  lift.IsMultipleTangents = true;
  model.SetSlipLift(lift);
  TSTForbiddenLine sheetPiling;
  sheetPiling.XStart = sheetPiling.XEnd = 30;
  sheetPiling.YStart = 0;
  sheetPiling.YEnd = -8;
  model.AddForbiddenLine(sheetPiling);
  TRendered picture;
  Render(model, picture);
  const TPixel search = FromText(picture_style::Search);
  const TPixel secondSearch = FromText(picture_style::SecondSearch);
  struct TProbe {
    double x, level;
    TPixel expected;
  };
  // Going by these probes, the left grid's points lie at X 10, 15, 20 and levels 6, 8, 10, the
  // right grid's at X 70, 75, 80 and levels 2 and 4.
  const TProbe probes[] = {
      {10, 6, search},
      {15, 8, search},
      {20, 10, search},
      {70, 2, secondSearch},
      {75, 4, secondSearch},
      {80, 4, secondSearch},
      {30, -5, FromText(picture_style::SheetPiling)},
  };
  for (const TProbe& p : probes)
    EXPECT_TRUE(picture.ShowsNear(p.x, p.level, p.expected))
        << "no " << ColourText(p.expected) << " near (" << p.x << ", " << p.level << ")";
  // Where the grids are not, there are no grid points.
  EXPECT_FALSE(picture.ShowsNear(12.5, 9, search));
  EXPECT_FALSE(picture.ShowsNear(72.5, 3, secondSearch));
  // The SVG text labels state the grid's point count and the number of tangent levels.
  EXPECT_EQ(picture.Svg.find(">left grid (3 x 3)<") != std::string::npos, true);
  EXPECT_EQ(picture.Svg.find(">tangent levels (2)<") != std::string::npos, true);
}

TEST(ModelPictureTest, HostileSoilNamesGiveValidXmlShowingTheNames) {
  SKIP_WITHOUT_RENDERER();
  // Soil names holding markup and a bare ampersand must come out escaped in the SVG.
  TPictureModel fixture("<script>alert(1)</script>", "&");
  TRendered picture;
  Render(fixture.model, picture);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(picture.Svg.c_str()));
  int scriptLabels = 0, ampersandLabels = 0;
  // Counts text elements whose decoded content is exactly one of the two names.
  for (const pugi::xpath_node& text : document.select_nodes("//*[local-name()='text']")) {
    const std::string shown = text.node().text().get();
    scriptLabels += shown == "<script>alert(1)</script>";
    ampersandLabels += shown == "&";
  }
  // On the layer and in the legend.
  EXPECT_GE(scriptLabels, 2);
  EXPECT_GE(ampersandLabels, 2);
  // The markup-like name must stay text and produce no script element.
  EXPECT_TRUE(document.select_nodes("//*[local-name()='script']").empty());
  // Drawing the same model twice must give byte-identical SVG.
  EXPECT_EQ(DrawModelPicture(fixture.model, {"model.sti", {}}), picture.Svg)
      << "the same model gives the same picture";
}

TEST(ModelPictureTest, AModelWithoutLayersIsRefused) {
  TSTGlobals noGeometry;
  // No rendering happens here, so the test needs no renderer: a model with no geometry and one
  // with an empty geometry must both throw.
  EXPECT_THROW(DrawModelPicture(noGeometry, {}), EModelPictureError);
  TSTGlobals emptyGeometry;
  emptyGeometry.SetGeometry(std::make_unique<TDGeometry>());
  EXPECT_THROW(DrawModelPicture(emptyGeometry, {}), EModelPictureError);
}

TEST(ModelPictureTest, SoilColoursAreWindowsColourValues) {
  // 0x0000FF has its value in the low byte, the red one, so it prints as #ff0000.
  EXPECT_EQ(SoilColourText(0x0000FF), "#ff0000");
  EXPECT_EQ(SoilColourText(0xFF0000), "#0000ff");
  // 9764853 is 0x94FFF5: red 0xF5, green 0xFF, blue 0x94.
  EXPECT_EQ(SoilColourText(9764853), "#f5ff94");
  // A value with the high byte set is no plain colour (a system colour, none).
  EXPECT_EQ(SoilColourText(536870911), "");
  EXPECT_EQ(SoilColourText(-1), "");
}
