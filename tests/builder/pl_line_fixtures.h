#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builder/builder_error.h"
#include "geometry/geometry.h"
#include "geometry/geometry_fixtures.h"
#include "soil/soil_definition.h"
#include "soil/soil_list.h"

// Soils of the PL line tests: the sands are aquifers, the rest are not.
inline void AddTestSoils(TDSoilList& soils) {
  soils.SetDefinition(&SoilDefinition());
  for (const char* name : {"Clay", "Peat", "Sand", "Sand2", "Dike"}) {
    auto soil = std::make_unique<TDSoil>();
    soil->SetName(name);
    soil->SoilIsAquifer = std::string(name).starts_with("Sand");
    soils.AddSoil(std::move(soil));
  }
}

// Level boundaries from 0 to width at the given levels (bottom first); layer
// i (from 1) gets names[i - 1].
inline void AddLevelLayers(TDGeometry& g, const std::vector<double>& levels,
                           const std::vector<std::string>& names, double width = 50) {
  for (double level : levels) AddLine(g, {{0, level}, {width, level}});
  for (std::size_t i = 0; i < names.size(); ++i)
    g.SetLayerMaterialName(static_cast<int>(i) + 1, names[i]);
}

// The (PL line at top, PL line at bottom) of every layer, from layer 1 up.
inline std::vector<std::pair<int, int>> LayerCodes(const TDGeometry& g) {
  std::vector<std::pair<int, int>> codes;
  for (int layer = 1; layer <= g.LayerCount(); ++layer)
    codes.emplace_back(g.BoundaryAt(layer)->PLLineAtTop, g.BoundaryAt(layer)->PLLineAtBottom);
  return codes;
}

// The message of the builder error the action raises, or "(no error)".
template <class F>
std::string BuilderMessage(F&& action) {
  try {
    action();
    return "(no error)";
  } catch (const ECreateRolvaProject& e) {
    return e.Message();
  }
}
