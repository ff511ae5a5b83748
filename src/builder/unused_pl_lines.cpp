// Laying the PL lines that no layer uses flat at the bottom of the geometry.
#include "builder/unused_pl_lines.h"

#include "geometry/geometry.h"

namespace {

bool LayerUsesPLLine(const TDGeometry& geometry, int n) {
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer) {
    const TDGeometryBoundary* top = geometry.BoundaryAt(layer);
    if (top->PLLineAtTop == n || top->PLLineAtBottom == n) return true;
  }
  return false;
}

}  // namespace

void FlattenUnusedPLLines(TDGeometry& geometry, double level) {
  for (int n = 1; n <= geometry.PLLineCount(); ++n) {
    if (LayerUsesPLLine(geometry, n)) continue;
    for (const TDGeometryCurve* curve : geometry.PLLineAt(n)->Curves())
      for (int i = 1; i <= curve->PointCount(); ++i) curve->PointAt(i)->SetY(level);
  }
}
