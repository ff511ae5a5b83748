// Rendering pictures with the real renderer and finding the model on them.
#include "picture/svg_render.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "platform/temp_folder.h"
#include "support/run_program.h"

namespace fs = std::filesystem;

// Searches the PATH folders in order and returns the first regular file named rsvg-convert; an
// empty entry means the current folder, and without PATH only /usr/bin is searched.
std::string RsvgConvert() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const fs::path candidate = fs::path(folder.empty() ? "." : folder) / "rsvg-convert";
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  return "";
}

bool RenderSvg(const std::string& svgText, TPngImage& image, std::string& error,
               const std::string& stylesheet) {
  TTempFolder folder("picture-render");
  std::ofstream(folder.File("picture.svg"), std::ios::binary) << svgText;
  std::vector<std::string> arguments{"-o", folder.File("picture.png")};
  if (!stylesheet.empty()) {
    std::ofstream(folder.File("style.css"), std::ios::binary) << stylesheet;
    // Putting -s first gives the order -s style.css -o picture.png picture.svg.
    arguments.insert(arguments.begin(), {"-s", folder.File("style.css")});
  }
  arguments.push_back(folder.File("picture.svg"));
  const TProgramResult result = RunProgram(RsvgConvert(), arguments);
  if (result.ExitCode != 0) {
    error = "rsvg-convert ended with exit code " + std::to_string(result.ExitCode);
    return false;
  }
  // A nonzero exit returns before any output image is read.
  return image.Load(folder.File("picture.png"), error);
}

int TModelArea::PixelX(double x) const {
  // Maps a model x through the viewBox to a pixel column: with X 50, ViewX -10, Width 200 and
  // ViewWidth 100, x = 0 lands at 50 + 10 × 2 = 70.
  return static_cast<int>(std::floor(X + (x - ViewX) * Width / ViewWidth));
}

int TModelArea::PixelY(double level) const {
  // Levels are negated because SVG y grows downward: with Y 20, ViewY -8, Height 100 and
  // ViewHeight 50, level 5 gives 20 + 3 × 2 = 26.
  return static_cast<int>(std::floor(Y + (-level - ViewY) * Height / ViewHeight));
}

bool ReadModelArea(const std::string& svgText, TModelArea& area) {
  pugi::xml_document document;
  if (!document.load_string(svgText.c_str())) return false;
  // Takes the first svg element with id "model" in document order, at any depth.
  const pugi::xml_node model = document.find_node([](const pugi::xml_node& node) {
    return std::string(node.name()) == "svg" &&
           std::string(node.attribute("id").value()) == "model";
  });
  if (!model) return false;
  // Missing attributes read as 0.
  area.X = model.attribute("x").as_double();
  area.Y = model.attribute("y").as_double();
  area.Width = model.attribute("width").as_double();
  area.Height = model.attribute("height").as_double();
  std::istringstream view(model.attribute("viewBox").value());
  view >> area.ViewX >> area.ViewY >> area.ViewWidth >> area.ViewHeight;
  // The viewBox must give four numbers and a positive size, so PixelX, PixelY and PixelsPerMetre
  // never divide by zero.
  return !view.fail() && area.ViewWidth > 0 && area.ViewHeight > 0;
}
