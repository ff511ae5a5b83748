#pragma once

#include <vector>

#include "input/brevo_rolva_types.h"

class TDGeometry;

// What the analysis of a 2D geometry found out about each layer, indexed by
// layer number 0..L (entry 0 stands for no layer).
struct TLayerWorkTables {
  // Top work codes.
  static constexpr int NoCode = 0;
  static constexpr int PenetrationZone = 2;
  static constexpr int BottomAquifer = 3;
  static constexpr int InBetweenAquifer = 4;
  // Bottom work codes.
  static constexpr int NoBottomCode = 99;
  static constexpr int BetweenAquifers = 1;

  std::vector<int> TopCodes;
  std::vector<int> BottomCodes;
  std::vector<bool> FirstPenetration;
  std::vector<bool> LastPenetration;

  // The highest-numbered layer 1..L whose top work code is code; -1 when none.
  int HighestLayerWithTopCode(int code) const;
};

// Finds the aquifers of a 2D geometry in vertical cross-sections just right
// of every point of its surface: the bottom group of aquifer layers, the
// in-between group above it (when there are two groups), the layers between
// them and, for semi time dependent intrusion with a penetration length, the
// layers of the penetration zone above the bottom group. Soils are looked up
// in the geometry's soil list. The geometry is left as it was.
// Raises ECreateRolvaProject when a cross-section has no aquifer, or when the
// in-between aquifer lies inside the penetration zone.
TLayerWorkTables AnalyseLayers(TDGeometry& geometry, TIntrusionVerticalWaterPressure intrusion,
                               double penetrationLength);
