// An SVG picture of a geometry.
#include "geometry/geometry_svg.h"

std::string GeometryToSvg(const TDGeometry&) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
}
