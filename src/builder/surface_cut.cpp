// Cutting a geometry with the surface line.
#include "builder/surface_cut.h"

#include "builder/curve_preparation.h"
#include "builder/regeneration_internal.h"
#include "builder/regeneration_messages.h"
#include "builder/surface_profile.h"
#include "geometry/geometry_base.h"

namespace {

// The surface's points and curves join the model's curves; preparing the
// curves then splits them and the geometry's curves at every crossing.
void AddSurfaceCurves(TRegenerationModel& model, const TSurfaceProfile& surface) {
  int previous = -1;
  for (const TSurfacePoint& s : surface.Points()) {
    int point = model.FindNearPoint(s.X, s.Y);
    if (point < 0) point = model.AddPoint(s.X, s.Y);
    if (previous >= 0 && previous != point) model.AddCurve(previous, point);
    previous = point;
  }
}

// After preparation no curve crosses the surface any more, so a curve lies
// either above it, below it or along it, and its midpoint tells which. A
// piece of the surface itself may lie a little off the line it came from
// (its ends were rounded to the grid where it was split): on a steep stretch
// that shows as a difference in level, but not as a distance.
void DeleteCurvesAboveSurface(TRegenerationModel& model, const TSurfaceProfile& surface) {
  for (int c = 0; c < model.CurveCount(); ++c) {
    if (!model.IsWorkCurve(c)) continue;
    const TWorkCurve& curve = model.Curve(c);
    double x = (model.X(curve.First) + model.X(curve.Last)) / 2;
    double y = (model.Y(curve.First) + model.Y(curve.Last)) / 2;
    if (y > surface.TopAt(x) + GeometryTolerance && !surface.Touches(x, y))
      model.Curve(c).Alive = false;
  }
}

}  // namespace

std::string CutWithSurfaceLine(TDGeometry& geometry, const std::vector<TSurfacePoint>& surface,
                               const std::string& dikeMaterial) {
  // The surface comes from the builder's own coordinates, not from the
  // geometry's first points: merging coincident points renumbers those.
  const TSurfaceProfile profile(surface);
  if (profile.Points().size() < 2) return RegenerationMessage::SurfaceTooShort;
  const TDGeometry before(geometry);
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  TRegenerationModel model = LoadModel(geometry);
  AddSurfaceCurves(model, profile);
  std::string message = PrepareCurves(model);
  if (!message.empty()) return message;
  DeleteCurvesAboveSurface(model, profile);
  return RegenerateModelKeepingUntouched(model, geometry, before, dikeMaterial, left, right, true);
}
