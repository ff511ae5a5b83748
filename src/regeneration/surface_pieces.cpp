// The level of the surface line's pieces among the curves of a cut.
#include "regeneration/surface_pieces.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "geometry/geometry_base.h"

TSurfacePieces::TSurfacePieces(const TRegenerationModel& model) {
  for (int c = 0; c < model.CurveCount(); ++c) {
    const TWorkCurve& curve = model.Curve(c);
    if (!model.IsWorkCurve(c) || !curve.OnSurface) continue;
    TPiece piece{model.X(curve.First), model.Y(curve.First), model.X(curve.Last),
                 model.Y(curve.Last)};
    if (piece.X2 < piece.X1) piece = {piece.X2, piece.Y2, piece.X1, piece.Y1};
    pieces_.push_back(piece);
  }
  // Mostly in X order already, with the pieces split off last: only those
  // are sorted, and merged in. The levels looked up do not depend on the
  // order of pieces starting at one X.
  auto byStart = [](const TPiece& a, const TPiece& b) { return a.X1 < b.X1; };
  const auto ordered = std::is_sorted_until(pieces_.begin(), pieces_.end(), byStart);
  std::sort(ordered, pieces_.end(), byStart);
  std::inplace_merge(pieces_.begin(), ordered, pieces_.end(), byStart);
  double furthest = -GeometryLimit;
  for (const TPiece& piece : pieces_) {
    furthest = std::max(furthest, piece.X2);
    furthest_.push_back(furthest);
  }
}

double TSurfacePieces::LevelAt(double x) const {
  double level = -GeometryLimit;
  // Back from the last piece starting at x, while any piece so far reaches it.
  auto end = std::upper_bound(pieces_.begin(), pieces_.end(), x + AtXDistance,
                              [](double v, const TPiece& p) { return v < p.X1; });
  for (auto i = static_cast<std::size_t>(end - pieces_.begin()); i-- > 0;) {
    if (furthest_[i] < x - AtXDistance) break;
    const TPiece& p = pieces_[i];
    if (std::fabs(x - p.X1) < AtXDistance) level = std::max(level, p.Y1);
    if (std::fabs(x - p.X2) < AtXDistance) level = std::max(level, p.Y2);
    if (x > p.X1 + AtXDistance && x < p.X2 - AtXDistance)
      level = std::max(level, Interpolate(x, p.X1, p.Y1, p.X2, p.Y2));
  }
  return level;
}
