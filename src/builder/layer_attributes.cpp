// Carrying layer names and attributes from one geometry onto another.
#include "builder/layer_attributes.h"

void TransferLayerAttributes(TDGeometry&, const TDGeometry&) {}
