// Cutting a geometry with the surface line.
#include "builder/surface_cut.h"

std::string CutWithSurfaceLine(TDGeometry&, const std::vector<TSurfacePoint>&, const std::string&) {
  return "The surface cut is not built yet";
}
