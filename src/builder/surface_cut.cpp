// Cutting a geometry with the surface line.
#include "builder/surface_cut.h"

#include <algorithm>
#include <vector>

#include "builder/surface_profile.h"
#include "builder/surface_walls.h"
#include "core/tolerances.h"
#include "geometry/geometry_base.h"
#include "regeneration/curve_preparation.h"
#include "regeneration/regeneration_internal.h"
#include "regeneration/regeneration_messages.h"
#include "regeneration/surface_pieces.h"

namespace {

// The surface's points and curves join the model's curves; preparing the
// curves then splits them and the geometry's curves at every crossing.
void AddSurfaceCurves(TRegenerationModel& model, const TSurfaceProfile& surface) {
  // The surface's points lie on the grid; where it is exact, the point near
  // one of them is the point at it.
  const std::vector<TSurfacePoint>& points = surface.Points();
  const bool exactGrid = OnExactGrid(model) &&
                         std::all_of(points.begin(), points.end(),
                                     [](const TSurfacePoint& s) { return OnExactGrid(s.X, s.Y); });
  int previous = -1;
  for (const TSurfacePoint& s : points) {
    int point = exactGrid ? model.PointAt(s.X, s.Y) : model.FindNearPoint(s.X, s.Y);
    if (point < 0) point = model.AddPoint(s.X, s.Y);
    if (previous >= 0 && previous != point)
      model.Curve(model.AddCurve(previous, point)).OnSurface = true;
    previous = point;
  }
}

// After preparation no curve crosses the surface any more, so a curve lies
// either above it, below it or along it, and its midpoint tells which. The
// pieces of the surface itself stay, also where their split ends were rounded
// to the grid a little off the line. Every other curve above the line goes,
// however little above it lies: one left a millimetre above the surface
// would become the top boundary there, with a sliver of a layer beneath it.
void DeleteCurvesAboveSurface(TRegenerationModel& model) {
  const TSurfacePieces surface(model);
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c) || model.Curve(c).OnSurface) continue;
    const TWorkCurve& curve = model.Curve(c);
    double x = (model.X(curve.First) + model.X(curve.Last)) / 2;
    double y = (model.Y(curve.First) + model.Y(curve.Last)) / 2;
    if (y > surface.LevelAt(x) + AboveSurfaceMargin) model.Curve(c).Alive = false;
  }
}

}  // namespace

void CutWithSurfaceLine(TDGeometry& geometry, const std::vector<TSurfacePoint>& surface,
                        const std::string& dikeMaterial) {
  // The surface comes from the builder's own coordinates, not from the
  // geometry's first points: merging coincident points renumbers those.
  const TSurfaceProfile whole(surface);
  if (whole.Points().size() < 2) throw ERegeneration(RegenerationMessage::SurfaceTooShort);
  // Walls on the limits hold no soil: the layers are cut without them.
  const TSurfaceProfile profile(WithoutEndWalls(whole.Points()));
  // The geometry's layers name the new ones when it is written over; one
  // with broken links is refused before any work.
  geometry.CheckConsistent();
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  TRegenerationModel model = LoadModel(geometry);
  AddSurfaceCurves(model, profile);
  PrepareCurves(model);
  DeleteCurvesAboveSurface(model);
  RegeneratePreparedModel(model, geometry, dikeMaterial, left, right,
                          [&whole](TRegenerationModel& regenerated) {
                            DropUnusedPoints(regenerated);
                            AttachEndWalls(regenerated, whole.Points());
                          });
}
