// The file version table written into every stability input file, from the classes owning each format.
#include "stability/version_registration.h"

#include "core/lasting.h"
#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "stability/globals.h"

const TDFileVersion& FileVersionTable() {
  static const TLasting<TDFileVersion> table{std::initializer_list<std::pair<std::string_view, int>>{
      {"Soil", TDSoilList::FileVersion},
      {"Geometry", TDGeometry::GeometryFileVersion},
      {"StressCurve", TDStressCurveList::FormatVersion},
      {"BondStressDiagram", TDBondStressDiagramList::FormatVersion},
      {"Pendra", TSTGlobals::FileVersion},
  }};
  return table.Get();
}
