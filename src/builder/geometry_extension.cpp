// Stretching a 2D geometry out to an X on its left or right side.
#include "builder/geometry_extension.h"

namespace {

bool StopsShort(const TDGeometry& geometry, TGeometrySide side, double x) {
  return side == TGeometrySide::Left ? geometry.LeftLimit() > x : x > geometry.RightLimit();
}

// The geometry's curve from the boundary's end level out to x: an equal curve
// already there (the neighbouring boundary's, where both end in one point)
// is shared rather than doubled.
TDGeometryCurve* LevelPieceTo(TDGeometry& geometry, TDGeometryPoint* end, TGeometrySide side,
                              double x) {
  TDGeometryPoint outer(x, end->Y(), 0);
  TDGeometryCurve piece;
  if (side == TGeometrySide::Left) {
    piece.AddPoint(&outer);
    piece.AddPoint(end);
  } else {
    piece.AddPoint(end);
    piece.AddPoint(&outer);
  }
  const int equal = geometry.FindEqualCurve(&piece);
  if (equal > 0) return geometry.CurveAtIndex(equal);
  if (!geometry.AddCurve(&piece)) return nullptr;
  return geometry.CurveAtIndex(geometry.CurveCount());
}

// Whether the end point may move out to x: only when every boundary through
// it is a single curve that moves with it. Moving a point that another
// boundary goes on from (the foot of a step at the end of the top) would drag
// that boundary's next curve along and slant it.
bool EndMayMove(const TDGeometry& geometry, const TDGeometryPoint* end) {
  for (int i = 0; i < geometry.BoundaryCount(); ++i) {
    const TDGeometryBoundary& other = *geometry.BoundaryAt(i);
    if (other.CurveCount() == 1) continue;
    for (const TDGeometryCurve* c : other.Curves())
      if (c->FirstPoint() == end || c->LastPoint() == end) return false;
  }
  return true;
}

void ExtendBoundary(TDGeometry& geometry, TDGeometryBoundary& boundary, TGeometrySide side,
                    double x) {
  const bool left = side == TGeometrySide::Left;
  TDGeometryPoint* end = left ? boundary.FirstPoint() : boundary.LastPoint();
  if (end == nullptr) return;
  if (boundary.CurveCount() == 1 && EndMayMove(geometry, end)) {
    end->SetX(x);
    return;
  }
  TDGeometryCurve* piece = LevelPieceTo(geometry, end, side, x);
  // At the capacity of the geometry the boundary stays short; the check of
  // the limits reports it.
  if (piece == nullptr) return;
  if (left)
    boundary.InsertCurve(1, piece);
  else
    boundary.AddCurve(piece);
  geometry.MarkLineKind(&boundary, TDGeometryPoint::BoundaryPoint);
}

}  // namespace

void ExtendGeometry(TDGeometry& geometry, TGeometrySide side, double x) {
  if (!StopsShort(geometry, side, x)) return;
  geometry.DeleteFreePoints();
  for (int i = 0; i < geometry.BoundaryCount(); ++i)
    ExtendBoundary(geometry, *geometry.BoundaryAt(i), side, x);
  SetSideLimit(geometry, side, x);
  CheckSideReached(geometry, side, x);
  SetSideLimit(geometry, side, x);
}
