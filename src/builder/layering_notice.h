#pragma once

#include <string>

#include "geometry/geometry.h"

// What building the layers left undone. The geometry is still used: the
// surface cut regenerates it once more, and the cause is told only when the
// finished geometry is refused.
struct TLayeringNotice {
  std::string Cause;  // empty when the step did all its work

  // A later step's cause replaces this one: it tells most about the geometry
  // as it now stands.
  void Add(const TLayeringNotice& later) {
    if (!later.Cause.empty()) Cause = later.Cause;
  }
};

// Regenerates geometry ahead of the surface cut. A regeneration that stops
// here is no failure yet (the cut regenerates the same curves again): its
// cause becomes the notice, and the geometry stays as the regeneration left
// it.
TLayeringNotice RegenerateAheadOfCut(TDGeometry& geometry, bool bottomLayerVariant);
