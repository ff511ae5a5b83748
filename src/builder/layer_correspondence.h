#pragma once

class TDGeometry;
class TDGeometry1DBase;

// Which layer of the stability geometry stands for which layer of the soil
// build-up the document described: for a 1D profile the profile layer that
// holds the geometry layer, for a 2D geometry the layer of the same number.
struct TLayerCorrespondence {
  const TDGeometry& Geometry;
  // The 1D profile, or none for a 2D geometry.
  const TDGeometry1DBase* Profile = nullptr;

  // Whether geometry layer `layer` (1 = bottom) stands for layer `index` of
  // the build-up (profile index from the top, or 2D layer number). A negative
  // index means "no such layer" and never corresponds, so that the layers
  // lying outside the profile (which have no profile index) are not taken
  // for it. The one exception: when the profile's bottom layer has no
  // thickness, the layer below the profile stands for it.
  bool Corresponds(int layer, int index) const;
  // The highest-numbered geometry layer that stands for index; -1 when none.
  int HighestLayerFor(int index) const;
  // The lowest-numbered geometry layer that stands for index; -1 when none.
  int LowestLayerFor(int index) const;
};
