// Layer labels on a wide section, rendered by the real renderer: every label
// lies wholly inside the model and inside its own layer, and a layer with no
// room for one is left to the legend.
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>

#include "geometry/geometry_fixtures.h"
#include "picture/model_picture.h"
#include "picture/svg_render.h"
#include "soil/soil.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"
#include "stability/globals.h"

namespace {

// Everything but the labels hidden, the model area not clipped (so that a
// label running off it shows), and each label solid, its halo included.
constexpr const char* kLabelsOnlyStylesheet =
    ":root > g > :not(#model), #model > :not(.overlay), .overlay > :not(.labels) "
    "{ display: none }\n"
    "#model { overflow: visible }\n"
    ".labels { fill: #000000; stroke: #000000 }\n";

// A section of 400 m from level -25 up to a surface at 0 with a dike of 5 m,
// bottom layer first: a thin even bottom layer with no room for a label,
// a thin even layer with room for small text only, a wedge thickening to
// the right, a thick layer and the dike material.
const char* const kLayerNames[] = {"Pleistoceen zand, grof", "Klei, siltig", "Zand, wig", "Veen",
                                   "Dijksmateriaal"};
constexpr int kLayers = 5;

class TWideSection {
 public:
  TWideSection() {
    model.SetSoilList(std::make_unique<TDSoilList>());
    model.FSoilList->SetDefinition(&SoilDefinition());
    auto geometry = std::make_unique<TDGeometry>();
    AddLine(*geometry, {{0, -25}, {400, -25}});
    AddLine(*geometry, {{0, -23.8}, {400, -23.8}});
    AddLine(*geometry, {{0, -22.05}, {400, -22.05}});
    AddLine(*geometry, {{0, -22.05}, {400, -19}});
    AddLine(*geometry, {{0, -2}, {400, -2}});
    AddLine(*geometry, {{0, 0}, {180, 0}, {195, 5}, {205, 5}, {220, 0}, {400, 0}});
    for (int layer = 1; layer <= kLayers; ++layer) {
      TDSoil* soil = model.FSoilList->AddItem(-1);
      soil->Name = kLayerNames[layer - 1];
      soil->SoilColor = 0x808080;
      geometry->SetLayerMaterialName(layer, kLayerNames[layer - 1]);
    }
    geometry->SoilList = model.FSoilList.get();
    model.SetGeometry(std::move(geometry));
  }

  TSTGlobals model;
};

struct TLabel {
  std::string Name;
  double FontPixels = 0;
};

std::vector<TLabel> Labels(const std::string& svg, const TModelArea& area) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(svg.c_str()));
  std::vector<TLabel> labels;
  for (const pugi::xpath_node& text :
       document.select_nodes("//*[local-name()='g'][@class='labels']/*[local-name()='text']"))
    labels.push_back({text.node().text().get(),
                      text.node().attribute("font-size").as_double() * area.PixelsPerMetre()});
  return labels;
}

// The labels-only stylesheet showing just the labels of that layer.
std::string LayerLabelsStylesheet(const std::vector<TLabel>& labels, int layer) {
  std::string stylesheet =
      std::string(kLabelsOnlyStylesheet) + ".labels > text { display: none }\n";
  for (std::size_t k = 0; k < labels.size(); ++k)
    if (labels[k].Name == kLayerNames[layer - 1])
      stylesheet += ".labels > text:nth-child(" + std::to_string(k + 1) + ") { display: inline }\n";
  return stylesheet;
}

// The model point at the middle of a pixel.
double ModelX(const TModelArea& area, int column) {
  return area.ViewX + (column + 0.5 - area.X) * area.ViewWidth / area.Width;
}
double ModelLevel(const TModelArea& area, int row) {
  return -(area.ViewY + (row + 0.5 - area.Y) * area.ViewHeight / area.Height);
}

}  // namespace

TEST(LayerLabelsTest, EveryLabelLiesInsideTheModelAndItsOwnLayerOrIsLeftToTheLegend) {
  SKIP_WITHOUT_RENDERER();
  TWideSection section;
  const TDGeometry& geometry = *section.model.FGeometry;
  const std::string svg = DrawModelPicture(section.model, {"wide.sti", {}});
  TModelArea area;
  ASSERT_TRUE(ReadModelArea(svg, area));
  const std::vector<TLabel> labels = Labels(svg, area);

  int labelsOf[kLayers + 1] = {};
  for (const TLabel& label : labels)
    for (int layer = 1; layer <= kLayers; ++layer)
      if (label.Name == kLayerNames[layer - 1]) {
        ++labelsOf[layer];
        // The thin layer holds small text only.
        if (layer == 2) {
          EXPECT_LT(label.FontPixels, 11);
        }
      }
  EXPECT_EQ(labelsOf[1], 0) << "no room in the thin bottom layer";
  EXPECT_EQ(labelsOf[2], 1) << "one small label in the layer with room for small text";
  EXPECT_GE(labelsOf[3], 1) << "the wedge where it is thick enough";
  EXPECT_GE(labelsOf[4], 4) << "repeated along the wide section";
  EXPECT_GE(labelsOf[5], 4) << "repeated along the wide section";
  EXPECT_NE(svg.find(std::string(">") + kLayerNames[0] + "<"), std::string::npos)
      << "the legend names the soil of the unlabelled layer";

  const double left = geometry.LeftLimit(), right = geometry.RightLimit();
  for (int layer = 1; layer <= kLayers; ++layer) {
    SCOPED_TRACE(kLayerNames[layer - 1]);
    TPngImage image;
    std::string error;
    ASSERT_TRUE(RenderSvg(svg, image, error, LayerLabelsStylesheet(labels, layer))) << error;
    int shown = 0, outside = 0;
    for (int row = 0; row < image.Height(); ++row)
      for (int column = 0; column < image.Width(); ++column) {
        if (image.At(column, row).Alpha == 0) continue;
        ++shown;
        const double x = ModelX(area, column), level = ModelLevel(area, row);
        const bool inside = x >= left && x <= right &&
                            level <= geometry.BoundaryAt(layer)->BottomAt(x) &&
                            level >= geometry.BoundaryAt(layer - 1)->TopAt(x);
        if (!inside && ++outside <= 3)
          ADD_FAILURE() << "label pixel (" << column << ", " << row << ") at x " << x << ", level "
                        << level << " lies outside its layer";
      }
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(shown > 0, labelsOf[layer] > 0) << "the labels drawn show, and only they";
  }
}
