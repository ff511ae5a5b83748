// Editing operations of the 2D geometry that the project builder uses: limits,
// splitting, cutting a 1D profile and layer tests.
#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry/layer_crossings.h"

// The new limit must lie beyond every line's last inner joint (the first point of its last curve)
// by more than GeometryTolerance, so each last curve keeps its width; otherwise nothing changes.
// Each line's last point then moves to x, as do points of curves CurveIsFree accepts that sit
// exactly on the old limit; exact comparison works because the setters round coordinates to the
// grid.
void TDGeometry::ExtendRight(double x) {
  double innermost = LeftLimit();
  for (const TDGeometryBoundary* line : AllLines())
    if (line->LastCurve() != nullptr && line->LastCurve()->FirstPoint() != nullptr)
      innermost = std::max(innermost, line->LastCurve()->FirstPoint()->X());
  if (x <= innermost + GeometryTolerance) return;
  const double oldRight = RightLimit();
  for (TDGeometryBoundary* line : AllLines())
    if (TDGeometryPoint* last = line->LastPoint()) last->SetX(x);
  for (const auto& curve : curves_)
    if (CurveIsFree(curve.get()))
      for (int i = 1; i <= curve->PointCount(); ++i)
        if (curve->PointAt(i)->X() == oldRight) curve->PointAt(i)->SetX(x);
  rightLimit_ = x;
}

// Mirror of ExtendRight at the left limit, measured against the last point of every first curve.
void TDGeometry::ExtendLeft(double x) {
  double innermost = RightLimit();
  for (const TDGeometryBoundary* line : AllLines())
    if (line->FirstCurve() != nullptr && line->FirstCurve()->LastPoint() != nullptr)
      innermost = std::min(innermost, line->FirstCurve()->LastPoint()->X());
  if (x >= innermost - GeometryTolerance) return;
  const double oldLeft = LeftLimit();
  for (TDGeometryBoundary* line : AllLines())
    if (TDGeometryPoint* first = line->FirstPoint()) first->SetX(x);
  for (const auto& curve : curves_)
    if (CurveIsFree(curve.get()))
      for (int i = 1; i <= curve->PointCount(); ++i)
        if (curve->PointAt(i)->X() == oldLeft) curve->PointAt(i)->SetX(x);
  leftLimit_ = x;
}

void TDGeometry::ShiftX(double dx) {
  if (!Is2D) throw EGeometryError("Cannot move geometry for 1D-geometrie");
  // The offset comes from the input document: a shift that leaves the
  // millimetre grid would turn coordinates infinite, so it is refused before
  // any point moves.
  for (const auto& point : points_)
    if (!std::isfinite(RoundCoordinate(point->X() + dx)))
      throw EGeometryError("Cannot move geometry: coordinates out of range");
  for (auto& point : points_) point->SetX(point->X() + dx);
}

// Returns the index of the point at x on the boundary, adding a point and splitting a curve when
// needed; -1 when the boundary, its ends, a complete curve or room for a curve or point is
// missing, -2 when its top and bottom levels at x differ.
int TDGeometry::SplitBoundaryAt(int boundaryIndex, double x) {
  TDGeometryBoundary* boundary = BoundaryAt(boundaryIndex);
  // A line without both end points (a curve of it was emptied) has no level to split at.
  if (boundary == nullptr || boundary->FirstPoint() == nullptr || boundary->LastPoint() == nullptr)
    return -1;
  if (x <= boundary->FirstPoint()->X() + GeometryTolerance)
    return IndexOfPoint(boundary->FirstPoint());
  // The first curve whose second point reaches x holds x; past the last point the last curve is
  // kept.
  int c = boundary->CurveCount();
  for (int i = 1; i <= boundary->CurveCount(); ++i) {
    const TDGeometryPoint* second = boundary->CurveAt(i)->LastPoint();
    if (second != nullptr && second->X() >= x) {
      c = i;
      break;
    }
  }
  TDGeometryCurve* curve = boundary->CurveAt(c);
  if (curve->PointCount() != 2) return -1;
  // An end within GeometryTolerance of x is reused instead of splitting.
  if (std::fabs(curve->LastPoint()->X() - x) < GeometryTolerance)
    return IndexOfPoint(curve->LastPoint());
  if (std::fabs(curve->FirstPoint()->X() - x) < GeometryTolerance)
    return IndexOfPoint(curve->FirstPoint());
  if (std::fabs(boundary->TopAt(x) - boundary->BottomAt(x)) > GeometryTolerance) return -2;

  double y = boundary->BottomAt(x);
  if (x < boundary->LeftX()) y = boundary->FirstPoint()->Y();
  if (x > boundary->RightX()) y = boundary->LastPoint()->Y();
  TDGeometryPoint probe(x, y, 0);
  int pointIndex = FindEqualPoint(&probe);
  // A new point is added when none with these coordinates exists or the existing one is a PL-line
  // point, so the boundary does not take over a PL-line point; the added point is taken to have
  // the last index.
  bool needPoint =
      pointIndex == 0 || PointAtIndex(pointIndex)->LineKind == TDGeometryPoint::PLLinePoint;
  if (CurveCount() >= MaxCurves || (needPoint && PointCount() >= MaxPoints)) return -1;
  if (needPoint) {
    probe.LineKind = TDGeometryPoint::BoundaryPoint;
    AddPoint(&probe);
    pointIndex = PointCount();
  }
  TDGeometryPoint* point = PointAtIndex(pointIndex);

  // The curve now ends at the point; a new curve carries on to its old end, in
  // every boundary that runs along the curve.
  TDGeometryPoint* oldEnd = curve->LastPoint();
  auto rest = std::make_unique<TDGeometryCurve>();
  rest->AddPoint(point);
  rest->AddPoint(oldEnd);
  curve->SetPoint(2, point);
  TDGeometryCurve* added = StoreCurve(CurveCount(), std::move(rest));
  // Every boundary holding the old curve gets the new curve right after it, so lines sharing the
  // curve stay chained: splitting (0,0)-(10,5) at x 4 leaves the old curve ending at the new point
  // and the new one running on to (10,5). Only boundaries_ are updated.
  for (auto& b : boundaries_) {
    for (int i = 1; i <= b->CurveCount(); ++i)
      if (b->CurveAt(i) == curve) {
        b->InsertCurve(i + 1, added);
        break;
      }
  }
  return pointIndex;
}

// Replaces any earlier profile and leaves the geometry 1D. x is clamped into the limits in either
// order; the bottom level is the top of boundary 0, and layers are taken from the top boundary
// down, skipping those without thickness at x, so profile layer 0 is the highest.
void TDGeometry::Create1DProfileAt(double x) {
  Profile1D = std::make_unique<TDGeometry1D>();
  Profile1D->SoilList = SoilList;
  x = std::clamp(x, std::min(LeftLimit(), RightLimit()), std::max(LeftLimit(), RightLimit()));
  if (BoundaryCount() > 0) Profile1D->SetBottomLevel(BoundaryAt(0)->TopAt(x));
  int k = 0;
  for (int layer = BoundaryCount() - 1; layer >= 1; --layer) {
    if (!LayerHasThickness(layer, x)) continue;
    Profile1D->SetLayerCount(k + 1);
    Profile1D->SetTopLevel(k, BoundaryAt(layer)->TopAt(x));
    Profile1D->SetMaterialName(k, LayerMaterialName(layer));
    ++k;
  }
  // With one boundary the two levels are swapped when the top lies more than
  // ProfileBottomTolerance below the bottom.
  if (BoundaryCount() == 1 &&
      Profile1D->GetTopLevel(0) < Profile1D->BottomLevel - ProfileBottomTolerance) {
    double oldTop = Profile1D->GetTopLevel(0);
    Profile1D->SetTopLevel(0, Profile1D->BottomLevel);
    Profile1D->SetBottomLevel(oldTop);
  }
  const int n = Profile1D->LayerCount();
  const TDGeometryBoundary* phreatic = PLLineAt(PhreaticLine);
  if (PhreaticLine > 0 && phreatic != nullptr) {
    Profile1D->PhreaticLevel = phreatic->TopAt(x);
    Profile1D->HasPhreaticLevel = true;
    for (int i = 0; i < n; ++i) {
      Profile1D->SetPlAtTop(i, 1);
      Profile1D->SetPlAtBottom(i, 1);
    }
  } else {
    Profile1D->PhreaticLevel = Profile1D->BottomLevel;
    Profile1D->HasPhreaticLevel = false;
    if (BoundaryCount() >= 2)
      for (int m = 0; m < n; ++m) {
        const TDGeometryBoundary* b = BoundaryAt(m + 1);
        if (b == nullptr) break;
        Profile1D->SetPlAtTop(n - 1 - m, b->PLLineAtTop);
        Profile1D->SetPlAtBottom(n - 1 - m, b->PLLineAtBottom);
      }
  }
  Is2D = false;
}

// Strictly right of the left limit and by at least GeometryTolerance; IsLeftOfRightLimit mirrors
// this at the right.
bool TDGeometry::IsRightOfLeftLimit(double x) const {
  double left = LeftLimit();
  return x > left && std::fabs(x - left) >= GeometryTolerance;
}

bool TDGeometry::IsLeftOfRightLimit(double x) const {
  double right = RightLimit();
  return x < right && std::fabs(x - right) >= GeometryTolerance;
}

// The layer lies between boundary layer and layer - 1. When the two share a curve the label goes
// at the average of the distinct points of each line that do not lie on the other; otherwise, or
// when no such point exists, at the midpoint of the two centroids. Null when a boundary or
// centroid is missing.
std::unique_ptr<TDGeometryPoint> TDGeometry::LayerLabelPoint(int layer) const {
  const TDGeometryBoundary* top = BoundaryAt(layer);
  const TDGeometryBoundary* bottom = BoundaryAt(layer - 1);
  if (top == nullptr || bottom == nullptr) return nullptr;
  bool shareCurve =
      std::any_of(top->Curves().begin(), top->Curves().end(),
                  [bottom](const TDGeometryCurve* c) { return bottom->CurveRef(c, 1) != 0; });
  if (shareCurve) {
    // Average of the points where the two lines part.
    double x = 0, y = 0;
    int n = 0;
    auto take = [&](const TDGeometryBoundary* line, const TDGeometryBoundary* other) {
      std::vector<const TDGeometryPoint*> seen;
      for (const TDGeometryCurve* c : line->Curves())
        for (int i = 1; i <= c->PointCount(); ++i) {
          const TDGeometryPoint* p = c->PointAt(i);
          if (std::find(seen.begin(), seen.end(), p) != seen.end() || !other->PointNotOnLine(p))
            continue;
          seen.push_back(p);
          x += p->X();
          y += p->Y();
          ++n;
        }
    };
    take(top, bottom);
    take(bottom, top);
    if (n > 0) return std::make_unique<TDGeometryPoint>(x / n, y / n, 0);
  }
  std::unique_ptr<TDGeometryPoint> a = top->Centroid();
  std::unique_ptr<TDGeometryPoint> b = bottom->Centroid();
  if (!a || !b) return nullptr;
  return std::make_unique<TDGeometryPoint>((a->X() + b->X()) / 2, (a->Y() + b->Y()) / 2, 0);
}

// The top boundary is the one with the highest index.
bool TDGeometry::CurveOnTopBoundary(const TDGeometryCurve* curve) const {
  return CurveOnLine(curve, BoundaryAt(BoundaryCount() - 1));
}

bool TDGeometry::BoundaryTouchesTop(const TDGeometryBoundary* boundary) const {
  if (boundary == nullptr) return false;
  return std::any_of(boundary->Curves().begin(), boundary->Curves().end(),
                     [this](const TDGeometryCurve* c) { return CurveOnTopBoundary(c); });
}

bool TDGeometry::LayerCrossesLine(const TDGeometryBoundary* line, int layer) const {
  return TLayerCrossings(*this, line).Crosses(layer);
}
