// Carrying layer names and attributes from one geometry onto another.
#include "regeneration/layer_attributes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/tolerances.h"
#include "geometry/address_table.h"
#include "geometry/geometry_base.h"
#include "regeneration/line_levels.h"

namespace {

// The lowest boundary each point lies on.
TAddressTable<int> LowestBoundaryOfPoints(const TDGeometry& geometry) {
  TAddressTable<int> owner;
  owner.Reserve(static_cast<std::size_t>(geometry.PointCount()));
  for (int i = geometry.BoundaryCount() - 1; i >= 0; --i) {
    // A chained curve starts where the one before ended: that point is in.
    const TDGeometryPoint* entered = nullptr;
    for (const TDGeometryCurve* c : geometry.BoundaryAt(i)->Curves())
      for (int k = 1; k <= c->PointCount(); ++k) {
        if (c->PointAt(k) != entered) owner.Insert(c->PointAt(k), i);
        entered = c->PointAt(k);
      }
  }
  return owner;
}

// The line's points into points, whose room is reused from line to line.
void LinePoints(const TDGeometryBoundary& line, std::vector<const TDGeometryPoint*>& points) {
  points.clear();
  if (line.FirstPoint() != nullptr) points.push_back(line.FirstPoint());
  for (const TDGeometryCurve* c : line.Curves())
    if (c->LastPoint() != nullptr) points.push_back(c->LastPoint());
}

struct TProbe {
  double X;
  double Y;
};

// Whether the probe lies inside layer p, more than the tolerance from both
// its boundaries: nearer than that, looking the probe up in another geometry
// could find the neighbouring layer.
bool ClearlyInside(const TLineLevels& top, const TLineLevels& below, const TProbe& probe) {
  double upper = top.BottomAt(probe.X);
  double lower = below.TopAt(probe.X);
  return upper - probe.Y > GeometryTolerance && probe.Y - lower > GeometryTolerance;
}

// A point just inside layer p: below a point of its top boundary that belongs
// to no lower boundary and lies clear of the boundary below, halfway down to
// that boundary. Of such points the first whose probe lies clearly inside the
// layer is taken; a probe that only just clears the boundary below is no good.
std::optional<TProbe> ProbeInLayer(const TDGeometry& geometry, int p, const TLineLevels& topLevels,
                                   const TLineLevels& belowLevels,
                                   const TAddressTable<int>& owner,
                                   std::vector<const TDGeometryPoint*>& points) {
  LinePoints(*geometry.BoundaryAt(p), points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TDGeometryPoint* point = points[i];
    const int* found = owner.Find(point);
    if (found == nullptr || *found != p) continue;
    double d = BoundaryProbeOffset;
    if (i + 1 < points.size()) {
      if (points[i + 1]->X() == point->X()) continue;
      d = point->Y() - belowLevels.TopAt(point->X());
      if (std::fabs(d) < BoundaryProbeOffset) continue;
    }
    TProbe probe{point->X(), point->Y() - d / 2};
    if (i > 0) {
      const TDGeometryPoint* before = points[i - 1];
      if (point->X() <= before->X())
        probe.X = point->X() + BoundaryProbeOffset;
      else if (before->X() + GeometryTolerance + BoundaryProbeSlack < point->X())
        probe.X = point->X() - GeometryTolerance;
    }
    if (ClearlyInside(topLevels, belowLevels, probe)) return probe;
  }
  return std::nullopt;
}

// The middle of the layer where it is thickest, looked for between the
// points of its two boundaries. This finds a place inside a layer whose top
// leaves the boundary below only at a vertical step or only just, or a layer
// only a few grid steps thick, where the probe above finds no spot and the
// label point may lie on a boundary.
std::optional<TProbe> ThickestPlaceInLayer(const TDGeometry& geometry, int p,
                                           const TLineLevels& topLevels,
                                           const TLineLevels& belowLevels,
                                           std::vector<const TDGeometryPoint*>& points) {
  std::vector<double> xs;
  for (const TDGeometryBoundary* line : {geometry.BoundaryAt(p), geometry.BoundaryAt(p - 1)}) {
    LinePoints(*line, points);
    for (const TDGeometryPoint* point : points) xs.push_back(point->X());
  }
  std::sort(xs.begin(), xs.end());
  // A layer one grid step thick still has a middle that lies clear of both
  // its boundaries in the other geometry too, where they are the same lines.
  double bestThickness = ThinnestProbedLayer;
  std::optional<TProbe> best;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
    if (xs[i + 1] - xs[i] < BoundaryProbeOffset) continue;
    double x = (xs[i] + xs[i + 1]) / 2;
    double upper = topLevels.BottomAt(x);
    double lower = belowLevels.TopAt(x);
    if (upper - lower > bestThickness) {
      bestThickness = upper - lower;
      best = TProbe{x, (upper + lower) / 2};
    }
  }
  return best;
}

std::optional<TProbe> LabelPoint(const TDGeometry& geometry, int p) {
  std::unique_ptr<TDGeometryPoint> label = geometry.LayerLabelPoint(p);
  if (!label) return std::nullopt;
  return TProbe{label->X(), label->Y()};
}

// Whether a place lies above the top boundary of a geometry, where no layer
// of it is.
bool AboveTop(const TDGeometry& geometry, double x, double y) {
  if (geometry.BoundaryCount() < 2) return false;
  const TDGeometryBoundary* top = geometry.BoundaryAt(geometry.BoundaryCount() - 1);
  return y - top->TopAt(x) >= GeometryTolerance;
}

void CopyLayerProperties(const TDGeometryBoundary& from, TDGeometryBoundary& to) {
  to.Selected = from.Selected;
  to.PLLineAtTop = from.PLLineAtTop;
  to.PLLineAtBottom = from.PLLineAtBottom;
}

}  // namespace

void TransferLayerAttributes(TDGeometry& target, const TDGeometry& source,
                             const std::string& nameAbove) {
  if (target.BoundaryCount() > 1) {
    const auto owner = LowestBoundaryOfPoints(target);
    const double sourceLeft = source.LeftLimit();
    const double sourceRight = source.RightLimit();
    // Each boundary's levels serve as the top of one layer and then as the
    // bottom of the next.
    TLineLevels belowLevels(*target.BoundaryAt(0));
    TLineLevels topLevels(*target.BoundaryAt(0));
    std::vector<const TDGeometryPoint*> points;
    for (int p = 1; p < target.BoundaryCount(); ++p, std::swap(topLevels, belowLevels)) {
      topLevels.Load(*target.BoundaryAt(p));
      std::optional<TProbe> probe = ProbeInLayer(target, p, topLevels, belowLevels, owner, points);
      if (!probe) probe = ThickestPlaceInLayer(target, p, topLevels, belowLevels, points);
      if (!probe) probe = LabelPoint(target, p);
      if (!probe) continue;
      // A probe beyond the source moves clearly inside it: at only the
      // tolerance from its end, a vertical step there counts or not by
      // rounding.
      double x = probe->X;
      if (sourceLeft >= x) x = sourceLeft + BoundaryProbeOffset;
      if (!(sourceRight > x)) x = sourceRight - BoundaryProbeOffset;
      int layer = source.LayerAt(x, probe->Y);
      if (layer <= 0) {
        if (!nameAbove.empty() && AboveTop(source, x, probe->Y))
          target.SetLayerMaterialName(p, nameAbove);
        continue;
      }
      target.SetLayerMaterialName(p, source.LayerMaterialName(layer));
      CopyLayerProperties(*source.BoundaryAt(layer), *target.BoundaryAt(p));
    }
  }
  if (target.BoundaryCount() > 0 && source.BoundaryCount() > 0)
    CopyLayerProperties(*source.BoundaryAt(0), *target.BoundaryAt(0));
}
