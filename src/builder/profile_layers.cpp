// Layers of the stability geometry built from a 1D soil profile.
#include "builder/profile_layers.h"

#include "geometry/geometry_base.h"
#include "geometry/geometry_point.h"
#include "regeneration/regeneration_messages.h"

namespace {

// Adds the two end points and the curve between them; the notice names the
// capacity that refused a part.
TLayeringNotice AddHorizontalLine(TDGeometry& geometry, double level) {
  if (!geometry.AddPoint(geometry.LeftLimit(), level, 0.0))
    return {RegenerationMessage::NoMorePoints};
  TDGeometryPoint* start = geometry.PointAtIndex(geometry.PointCount());
  if (!geometry.AddPoint(geometry.RightLimit(), level, 0.0))
    return {RegenerationMessage::NoMorePoints};
  TDGeometryPoint* end = geometry.PointAtIndex(geometry.PointCount());
  TDGeometryCurve curve;
  curve.AddPoint(start);
  curve.AddPoint(end);
  if (!geometry.AddCurve(&curve)) return {RegenerationMessage::NoMoreCurves};
  return {};
}

double TopOfBoundary(const TDGeometry& geometry, int index) {
  const TDGeometryPoint* highest = geometry.BoundaryAt(index)->HighestPoint();
  return highest == nullptr ? 0.0 : highest->Y();
}

}  // namespace

TLayeringNotice AddProfileInterfaces(TDGeometry& geometry, const TDGeometry1DBase& profile) {
  // A full geometry refuses every later line too; the first notice tells why.
  TLayeringNotice notice = AddHorizontalLine(geometry, profile.BottomLevel);
  for (int i = 0; i < profile.LayerCount(); ++i) {
    TLayeringNotice line = AddHorizontalLine(geometry, profile.GetTopLevel(i));
    if (notice.Cause.empty()) notice = line;
  }
  return notice;
}

int ProfileLayerOfGeometryLayer(const TDGeometry& geometry, const TDGeometry1DBase& profile,
                                int p) {
  if (p < 1 || p >= geometry.BoundaryCount()) return -1;
  const double top = TopOfBoundary(geometry, p);
  const double bottom = TopOfBoundary(geometry, p - 1);
  // The geometry's levels are the profile's on the grid. Compared on the grid
  // within half a step, a profile layer one step thick is told from the layer
  // below it; within a whole step it would fit in that layer and be lost.
  for (int n = profile.LayerCount() - 1; n >= 0; --n)
    if (top < RoundCoordinate(profile.GetTopLevel(n)) + SamePointDistance &&
        bottom > RoundCoordinate(profile.GetBottomOfLayer(n)) - SamePointDistance)
      return n;
  return -1;
}

void AssignProfileSoils(TDGeometry& geometry, const TDGeometry1DBase& profile) {
  for (int p = 1; p < geometry.BoundaryCount(); ++p) {
    int n = ProfileLayerOfGeometryLayer(geometry, profile, p);
    if (n >= 0) geometry.SetLayerMaterialName(p, profile.GetMaterialName(n));
  }
}

void AssignSoilBelowProfile(TDGeometry& geometry, const TDGeometry1DBase& profile) {
  if (profile.LayerCount() == 0) return;
  const std::string bottomSoil = profile.GetMaterialName(profile.LayerCount() - 1);
  for (int p = 1; p < geometry.BoundaryCount(); ++p)
    if (LiesBelowProfile(geometry, profile, p)) geometry.SetLayerMaterialName(p, bottomSoil);
}

bool LiesBelowProfile(const TDGeometry& geometry, const TDGeometry1DBase& profile, int p) {
  return p >= 1 && p < geometry.BoundaryCount() &&
         TopOfBoundary(geometry, p) <= profile.BottomLevel + GeometryTolerance;
}
