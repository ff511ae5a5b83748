// Reading the surface of a model geometry for the slip plane search areas.
#include "builder/top_surface.h"

#include <algorithm>
#include <cmath>

#include "builder/builder_error.h"
#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "stability/globals.h"

namespace {

// A segment steeper than 1 : 20 belongs to the slope.
constexpr double kSteepRatio = 20.0;

// The point of the two that wins a tie: the one further right.
bool Replaces(const TTopSurfacePoint& candidate, const TTopSurfacePoint& best, bool highest) {
  // On equal levels the point further right wins, so among several points at the highest (or
  // lowest) level the rightmost is kept; otherwise only a strictly better level replaces the
  // current best.
  if (candidate.Z == best.Z) return candidate.X > best.X;
  return highest ? candidate.Z > best.Z : candidate.Z < best.Z;
}

TTopSurfacePoint ExtremeSurfacePoint(const TDGeometry& geometry, bool highest) {
  const TTopSurface points = SurfacePoints(geometry);
  // SurfacePoints already throws when there is no top boundary, so an empty list here means a top
  // boundary without points.
  if (points.empty()) throw ECreateRolvaProject("The surface of the geometry has no points");
  TTopSurfacePoint best = points.front();
  // Starting from the first point, each later point takes its place only when Replaces says so;
  // levels 3 at X 0 and 3 at X 5 give the point at X 5.
  for (const TTopSurfacePoint& p : points)
    if (Replaces(p, best, highest)) best = p;
  return best;
}

// The index of x in the profile, inserting it (with its interpolated level)
// between two points; below the first point 0, above the last the last index.
int IndexOfReferenceX(TTopSurface& profile, double x) {
  const int last = static_cast<int>(profile.size()) - 1;
  // A point within SurfaceStepWidth of x is used as it is, so no near-duplicate point is ever
  // inserted.
  for (int i = 0; i <= last; ++i)
    if (std::fabs(profile[static_cast<std::size_t>(i)].X - x) <= SurfaceStepWidth) return i;
  // Outside the profile's extent nothing is inserted; x is pinned to the nearest end.
  if (x < profile.front().X) return 0;
  if (x > profile.back().X) return last;
  for (int i = 0; i < last; ++i) {
    const TTopSurfacePoint a = profile[static_cast<std::size_t>(i)];
    const TTopSurfacePoint b = profile[static_cast<std::size_t>(i + 1)];
    // Strict comparisons are enough here: an X equal to a profile point was already found by the
    // tolerance search above.
    if (x > a.X && x < b.X) {
      profile.insert(profile.begin() + i + 1, {x, Interpolate(x, a.X, a.Z, b.X, b.Z)});
      return i + 1;
    }
  }
  return last;  // a profile that runs back in X: keep to its end
}

int FirstHighestIndex(const TTopSurface& profile) {
  // Strict comparison keeps the first of equal highest points, unlike HighestSurfacePoint, which
  // prefers the rightmost.
  int best = 0;
  for (int i = 1; i < static_cast<int>(profile.size()); ++i)
    if (profile[static_cast<std::size_t>(i)].Z > profile[static_cast<std::size_t>(best)].Z)
      best = i;
  return best;
}

int FirstLowestIndex(const TTopSurface& profile, int from, int to) {
  // Searches from..to inclusive and keeps the first of equal lowest points.
  int best = from;
  for (int i = from + 1; i <= to; ++i)
    if (profile[static_cast<std::size_t>(i)].Z < profile[static_cast<std::size_t>(best)].Z)
      best = i;
  return best;
}

bool IsSteep(const TTopSurfacePoint& a, const TTopSurfacePoint& b) {
  // Steep means more than SurfaceStepWidth wide and rising more than 1 in 20: dx 10 with dz 1
  // gives 10 < 20, steep; dx 30 with dz 1 does not. Vertical steps within the step width never
  // count.
  const double dx = std::fabs(b.X - a.X);
  return dx > SurfaceStepWidth && dx < kSteepRatio * std::fabs(b.Z - a.Z);
}

}  // namespace

const TDGeometry& ModelGeometry(const TSTGlobals& model) {
  if (model.FGeometry == nullptr) throw ECreateRolvaProject("The stability model has no geometry");
  return *model.FGeometry;
}

const TDGeometryBoundary& TopBoundary(const TDGeometry& geometry) {
  // The boundary with the highest index is taken as the surface.
  const TDGeometryBoundary* top = geometry.BoundaryAt(geometry.BoundaryCount() - 1);
  if (top == nullptr) throw ECreateRolvaProject("The geometry has no surface boundary");
  return *top;
}

TTopSurface SurfacePoints(const TDGeometry& geometry) {
  const TDGeometryBoundary& top = TopBoundary(geometry);
  TTopSurface points;
  // The first point, then each curve's last point, so the list follows the curves in the
  // boundary's order.
  if (const TDGeometryPoint* first = top.FirstPoint()) points.push_back({first->X(), first->Y()});
  for (const TDGeometryCurve* curve : top.Curves())
    if (const TDGeometryPoint* end = curve->LastPoint()) points.push_back({end->X(), end->Y()});
  return points;
}

TTopSurfacePoint HighestSurfacePoint(const TDGeometry& geometry) {
  return ExtremeSurfacePoint(geometry, true);
}

TTopSurfacePoint LowestSurfacePoint(const TDGeometry& geometry) {
  return ExtremeSurfacePoint(geometry, false);
}

double LineLevelAt(const TDGeometryBoundary& line, double x) {
  // Ordering the ends keeps std::clamp's low-before-high precondition even when LeftX is the
  // larger.
  const double left = std::min(line.LeftX(), line.RightX());
  const double right = std::max(line.LeftX(), line.RightX());
  return line.TopAt(std::clamp(x, left, right));
}

double SurfaceLevelAt(const TDGeometry& geometry, double x) {
  return LineLevelAt(TopBoundary(geometry), x);
}

TTopSurface CollapsedTopSurface(const TDGeometry& geometry) {
  TTopSurface points = SurfacePoints(geometry);
  TTopSurface kept;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    // A step carries the higher level forward and drops the earlier point: (0, 1), (0, 3), (5, 2)
    // keeps (0, 3) and then (5, 2).
    if (std::fabs(points[i + 1].X - points[i].X) <= SurfaceStepWidth)
      points[i + 1].Z = std::max(points[i + 1].Z, points[i].Z);
    else
      kept.push_back(points[i]);
  }
  // The loop stops before the last point; it is appended unless it lies within the step width of
  // the last kept point, and a one-point profile keeps that point.
  if (!points.empty() &&
      (kept.empty() || std::fabs(points.back().X - kept.back().X) > SurfaceStepWidth))
    kept.push_back(points.back());
  return kept;
}

std::optional<TSlopePart> FindSlopePart(TTopSurface profile, std::optional<double> referenceX,
                                        bool searchRight) {
  // The profile is a copy, so inserting the reference X leaves the caller's profile untouched.
  if (profile.empty()) return std::nullopt;
  TSlopePart part;
  part.TopIndex = referenceX ? IndexOfReferenceX(profile, *referenceX) : FirstHighestIndex(profile);
  const int last = static_cast<int>(profile.size()) - 1;
  // The search side runs from the top index to the last point, or from the first point to the top
  // index.
  const int from = searchRight ? part.TopIndex : 0;
  const int to = searchRight ? last : part.TopIndex;
  part.LowIndex = FirstLowestIndex(profile, from, to);
  int start = -1;
  int end = -1;
  // start is the first steep segment's start and end the last one's end, so gentle stretches
  // between steep segments fall inside XA..XB.
  for (int i = from; i < to; ++i) {
    if (!IsSteep(profile[static_cast<std::size_t>(i)], profile[static_cast<std::size_t>(i + 1)]))
      continue;
    if (start < 0) start = i;
    end = i + 1;
  }
  // Without any steep segment the whole search side counts as the slope.
  if (start < 0) {
    start = from;
    end = to;
  }
  part.XA = profile[static_cast<std::size_t>(start)].X;
  part.XB = profile[static_cast<std::size_t>(end)].X;
  // Moved last, after XA and XB were read from it; it holds any inserted reference point, so
  // TopIndex and LowIndex index into it.
  part.Profile = std::move(profile);
  return part;
}
