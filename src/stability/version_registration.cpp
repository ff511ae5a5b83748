// Fills the process-wide file version table from the classes owning each format.
#include "stability/version_registration.h"

#include "core/file_version.h"
#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "stability/globals.h"

void RegisterFileVersions() {
  TDFileVersion& table = FileVersionTable();
  table.Clear();
  table.SetVersion("Soil", TDSoilList::FileVersion);
  table.SetVersion("Geometry", TDGeometry::GeometryFileVersion);
  table.SetVersion("StressCurve", TDStressCurveList::FormatVersion);
  table.SetVersion("BondStressDiagram", TDBondStressDiagramList::FormatVersion);
  table.SetVersion("Pendra", TSTGlobals::FileVersion);
}
