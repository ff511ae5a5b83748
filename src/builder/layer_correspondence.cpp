// Matching the layers of the stability geometry with those of the soil build-up.
#include "builder/layer_correspondence.h"

#include "builder/profile_layers.h"
#include "geometry/geometry.h"

bool TLayerCorrespondence::Corresponds(int layer, int index) const {
  if (index < 0 || layer < 1 || layer > Geometry.LayerCount()) return false;
  if (Profile == nullptr) return layer == index;
  return ProfileLayerOfGeometryLayer(Geometry, *Profile, layer) == index;
}

int TLayerCorrespondence::HighestLayerFor(int index) const {
  for (int layer = Geometry.LayerCount(); layer >= 1; --layer)
    if (Corresponds(layer, index)) return layer;
  return -1;
}

int TLayerCorrespondence::LowestLayerFor(int index) const {
  for (int layer = 1; layer <= Geometry.LayerCount(); ++layer)
    if (Corresponds(layer, index)) return layer;
  return -1;
}
