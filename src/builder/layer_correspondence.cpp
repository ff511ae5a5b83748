// Matching the layers of the stability geometry with those of the soil build-up.
#include "builder/layer_correspondence.h"

#include "builder/profile_layers.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"

namespace {

// Whether some geometry layer lies inside profile layer index.
bool HasLayerOfItsOwn(const TDGeometry& geometry, const TDGeometry1DBase& profile, int index) {
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer)
    if (ProfileLayerOfGeometryLayer(geometry, profile, layer) == index) return true;
  return false;
}

}  // namespace

bool TLayerCorrespondence::Corresponds(int layer, int index) const {
  if (index < 0 || layer < 1 || layer > Geometry.LayerCount()) return false;
  if (Profile == nullptr) return layer == index;
  const int profileLayer = ProfileLayerOfGeometryLayer(Geometry, *Profile, layer);
  if (profileLayer >= 0) return profileLayer == index;
  // A profile whose bottom level is its lowest layer's top leaves that layer
  // no thickness: the layer built below the profile, which has its soil, is
  // all there is of it.
  const int bottomIndex = Profile->LayerCount() - 1;
  return index == bottomIndex && LiesBelowProfile(Geometry, *Profile, layer) &&
         !HasLayerOfItsOwn(Geometry, *Profile, bottomIndex);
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
