#pragma once

#include <string_view>

class TDGeometry;
class TDSoilList;

// Whether the soil of that name is an aquifer. A name without a soil in the
// list (or no list at all) is not: the layer is then treated like any other
// water-tight layer instead of failing.
bool IsAquiferSoil(const TDSoilList* soils, std::string_view name);
// Whether geometry layer `layer` (1 = bottom) has a soil that is an aquifer.
bool IsAquiferLayer(const TDGeometry& geometry, int layer);
