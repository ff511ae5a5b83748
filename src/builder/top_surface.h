#pragma once

#include <optional>
#include <vector>

class TDGeometry;
class TDGeometryBoundary;
class TSTGlobals;

// The surface of a model geometry as the slip plane search areas see it: the
// points of its top boundary, levels read along it, and the slope part that
// an automatic search grid is fitted to.

struct TTopSurfacePoint {
  double X = 0.0;
  double Z = 0.0;
};
using TTopSurface = std::vector<TTopSurfacePoint>;

// The geometry the model refers to; ECreateRolvaProject when it has none.
const TDGeometry& ModelGeometry(const TSTGlobals& model);
// The top boundary of the geometry; ECreateRolvaProject when it has none.
const TDGeometryBoundary& TopBoundary(const TDGeometry& geometry);

// The top boundary's first point and the end point of each of its curves, in order.
TTopSurface SurfacePoints(const TDGeometry& geometry);
// The highest and the lowest of the surface points, ties broken towards the
// larger X; ECreateRolvaProject when the top boundary has no points.
TTopSurfacePoint HighestSurfacePoint(const TDGeometry& geometry);
TTopSurfacePoint LowestSurfacePoint(const TDGeometry& geometry);

// The (highest) level of the line at x. X is first brought within the line's
// horizontal extent: outside it a line has no level and the search's open
// limit would end up as a grid coordinate.
double LineLevelAt(const TDGeometryBoundary& line, double x);
// LineLevelAt on the top boundary.
double SurfaceLevelAt(const TDGeometry& geometry, double x);

// The surface points with vertical steps collapsed: of two points within
// 0.001 in X only the second stays, with the higher of the two levels.
TTopSurface CollapsedTopSurface(const TDGeometry& geometry);

// Where an automatic grid goes, read from a collapsed surface profile.
struct TSlopePart {
  TTopSurface Profile;  // possibly with the reference X inserted
  int TopIndex = 0;     // e: the crest side of the search
  int LowIndex = 0;     // g: the first lowest point on the search side
  double XA = 0.0;      // start of the steep part
  double XB = 0.0;      // end of the steep part
};

// The slope on the search side (right of the top index, or left of it) of a
// non-empty profile. With a reference X the top index is that X, inserted in
// the profile when no point lies within 0.001 of it; without one it is the
// first highest point. None for an empty profile.
std::optional<TSlopePart> FindSlopePart(TTopSurface profile, std::optional<double> referenceX,
                                        bool searchRight);
