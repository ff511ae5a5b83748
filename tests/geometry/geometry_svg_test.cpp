// The SVG picture of a geometry.
#include "geometry/geometry_svg.h"

#include <gtest/gtest.h>

#include "geometry/geometry_fixtures.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search restarts one character after each hit, so overlapping matches are counted: "aa"
  // occurs twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(GeometrySvg, ShowsPointsBoundariesPLLinesAndLayerNames) {
  TDGeometry g;
  BuildTwoLayerGeometry(g);
  g.SetLayerMaterialName(1, "Clay <soft>");
  const std::string svg = GeometryToSvg(g);
  // rfind with start position 0 can only match at the start, so this checks that the text begins
  // with the svg tag.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  // The picture is expected to hold one circle per point, with the highest point number among the
  // labels.
  EXPECT_EQ(Count(svg, "<circle"), static_cast<std::size_t>(g.PointCount()));
  EXPECT_NE(svg.find(">" + std::to_string(g.PointCount()) + "</text>"), std::string::npos);
  for (int b = 0; b < g.BoundaryCount(); ++b)
    EXPECT_NE(svg.find("<title>boundary " + std::to_string(b) + "</title>"), std::string::npos);
  // Each PL line is drawn dashed, and nothing else is.
  EXPECT_EQ(Count(svg, "stroke-dasharray"), static_cast<std::size_t>(g.PLLineCount()));
  // Layer names are numbered from 1, and "<" and ">" in a name are escaped as "&lt;" and "&gt;".
  EXPECT_NE(svg.find("1: Clay &lt;soft&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find("2: Dike material</text>"), std::string::npos);
  // The same geometry gives the same picture.
  EXPECT_EQ(GeometryToSvg(g), svg);
}

TEST(GeometrySvg, AnEmptyGeometryIsAnEmptyPicture) {
  TDGeometry g;
  const std::string svg = GeometryToSvg(g);
  // An empty geometry still gives a closed svg element, just without any circles.
  EXPECT_EQ(Count(svg, "<circle"), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
