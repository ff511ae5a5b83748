// Regeneration ahead of the surface cut, whose stop is only a notice.
#include "builder/layering_notice.h"

#include "regeneration/regeneration.h"

TLayeringNotice RegenerateAheadOfCut(TDGeometry& geometry, bool bottomLayerVariant) {
  try {
    RegenerateGeometry(geometry, bottomLayerVariant);
  } catch (const ERegeneration& stop) {
    return {stop.Message()};
  }
  return {};
}
