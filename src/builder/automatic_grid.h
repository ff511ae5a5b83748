#pragma once

#include <cstdint>
#include <memory>

#include "stability/globals.h"

// The stability model the project builder writes: a stability model that can
// place a search grid on the slope of its own geometry.
class TSTDGlobals : public TSTGlobals {
 public:
  // No value for the reference X of CreateAutomaticGrid.
  static constexpr double NoReferenceX = -1.0;
  // The search grids are fitted to a slope at most this wide by default.
  static constexpr double DefaultMaximumWidth = 20.0;

  // A model that refers to the objects its creator attaches.
  TSTDGlobals() = default;
  TSTDGlobals(const TSTDGlobals&) = delete;
  TSTDGlobals& operator=(const TSTDGlobals&) = delete;
  // A model that owns an empty soil list bound to the process-wide soil
  // definition, an empty geometry and project settings.
  static std::unique_ptr<TSTDGlobals> CreateWithOwnObjects();

  // Fits a search definition to the slope next to the reference X (or, for
  // NoReferenceX, next to the highest surface point) on the side of the grid
  // position: the Uplift-Van definition for the Uplift-Van and Uplift-Spencer
  // models, otherwise the slip circle definition. The definition is installed
  // only when it passes its own check against the geometry; whether it was.
  bool CreateAutomaticGrid(bool isTangentLines, bool isFixedPoint, std::uint8_t upliftVanOption,
                           double referenceX, double maximumWidth);

  // The last reference X handed to CreateAutomaticGrid, once one was.
  bool FIsLastUpliftPointUsed = false;
  double FLastUpliftPointX = 0.0;
};
