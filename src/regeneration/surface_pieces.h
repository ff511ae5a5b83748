#pragma once

#include <vector>

#include "regeneration/regeneration_model.h"

// The surface line as the cut laid it among the curves: its pieces after
// every crossing was split and rounded to the grid. Whether a curve lies
// above the surface is asked of these pieces, not of the line as given: a
// curve beside a crossing that rounding moved half a step lies above or below
// the piece it meets, whatever the line as given does there.
class TSurfacePieces {
 public:
  explicit TSurfacePieces(const TRegenerationModel& model);

  // The highest level of the pieces at x, for an x on the grid or halfway
  // between two grid points: only a piece's end at x (at a vertical step its
  // upper end) counts as lying there, not one a grid step away.
  // -GeometryLimit where no piece is.
  double LevelAt(double x) const;

 private:
  struct TPiece {
    double X1, Y1, X2, Y2;  // X1 <= X2
  };
  std::vector<TPiece> pieces_;    // by X1
  std::vector<double> furthest_;  // the largest X2 of the pieces up to each one
};
