// The rules that decide which PL lines act at the top and bottom of a layer.
#include "builder/pl_line_rules.h"

#include <algorithm>
#include <string>

#include "builder/aquifers.h"
#include "builder/builder_error.h"
#include "builder/layer_analysis.h"
#include "geometry/geometry.h"
#include "geometry/layer_crossings.h"

namespace {

// These are the values written into a boundary's PLLineAtTop and PLLineAtBottom: a PL line number,
// or None (99).
constexpr int None = NoPLLine;
constexpr int PhreaticLine = 1;
constexpr int InfiltrationLine = 2;
constexpr int BottomSandLine = 3;
constexpr int InBetweenSandLine = 4;

using TIntrusion = TIntrusionVerticalWaterPressure;

void SetTop(TDGeometry& g, int layer, int code) {
  g.BoundaryAt(layer)->PLLineAtTop = code;
}
void SetBottom(TDGeometry& g, int layer, int code) {
  g.BoundaryAt(layer)->PLLineAtBottom = code;
}
void SetCodes(TDGeometry& g, int layer, int top, int bottom) {
  SetTop(g, layer, top);
  SetBottom(g, layer, bottom);
}

// For the hydrostatic model: whether the layer lies above the in-between
// sand layer, where the phreatic line holds from top to bottom.
bool LiesAboveInBetweenSand(const TPLLineRuleContext& context, int layer) {
  // With the 2D work tables, a layer counts as above unless its bottom code marks it as between
  // aquifers; a layer beyond the table also counts as above.
  if (context.WorkTables != nullptr) {
    const auto& codes = context.WorkTables->BottomCodes;
    return layer >= static_cast<int>(codes.size()) ||
           codes[static_cast<std::size_t>(layer)] != TLayerWorkTables::BetweenAquifers;
  }
  // A 1D profile counts its layers from the top, the geometry from the
  // bottom: compare through the layers that stand for the sand layer.
  const int sand = context.Correspondence.HighestLayerFor(context.PL4Layer);
  // Geometry layers are numbered from the bottom, so a higher number lies above. Without any layer
  // for the sand layer (sand < 0), every layer counts as above.
  return sand < 0 || layer > sand;
}

}  // namespace

// Layers run from 1 to LayerCount; boundary 0 is left as it is.
void ClearLayerPLCodes(TDGeometry& geometry) {
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer)
    SetCodes(geometry, layer, None, None);
}

void ApplyPLLineRule(const TPLLineRuleContext& context, int n) {
  switch (n) {
    case PhreaticLine:
      ApplyPhreaticLineRule(context);
      return;
    case InfiltrationLine:
      ApplyInfiltrationLineRule(context);
      return;
    case BottomSandLine:
      ApplyAquiferLineRule(context, BottomSandLine, context.PL3Layer);
      return;
    case InBetweenSandLine:
      ApplyAquiferLineRule(context, InBetweenSandLine, context.PL4Layer);
      return;
    default:
      throw ECreateRolvaProject("PLLine number (" + std::to_string(n) + ") is out of range");
  }
}

void ApplyPhreaticLineRule(const TPLLineRuleContext& context) {
  TDGeometry& g = context.Geometry;
  const int count = g.LayerCount();
  // Setting codes leaves the lines in place, so what the layers share is
  // gathered once.
  TLayerCrossings crossings(g, g.PLLineAt(PhreaticLine));
  for (int layer = 1; layer <= count; ++layer) {
    // The top layer is the one with the highest number. It gets the phreatic line at its top
    // first, and the intrusion case below may then also set its bottom. With Standard and a
    // crossing, for example, it ends as 1/1; with SemiTimeDependent it stays 1/99.
    if (layer == count) SetCodes(g, layer, PhreaticLine, None);
    switch (context.Intrusion) {
      case TIntrusion::Standard:
        if (crossings.Crosses(layer)) SetCodes(g, layer, PhreaticLine, PhreaticLine);
        break;
      case TIntrusion::Linear:
        if (crossings.Crosses(layer)) SetCodes(g, layer, PhreaticLine, None);
        break;
      // Every layer gets the phreatic line at top and bottom, whether the line crosses it or not.
      case TIntrusion::FullHydroStatic:
        SetCodes(g, layer, PhreaticLine, PhreaticLine);
        break;
      case TIntrusion::HydroStatic:
        if (LiesAboveInBetweenSand(context, layer)) SetCodes(g, layer, PhreaticLine, PhreaticLine);
        break;
      case TIntrusion::SemiTimeDependent:
        break;
    }
  }
}

void ApplyInfiltrationLineRule(const TPLLineRuleContext& context) {
  // Under FullHydroStatic this rule changes nothing, and neither does the aquifer rule.
  if (context.Intrusion == TIntrusion::FullHydroStatic) return;
  TDGeometry& g = context.Geometry;
  // Takes the lowest geometry layer of the infiltration layer; -1 means none maps to it, and
  // nothing is set.
  const int infiltration = context.Correspondence.LowestLayerFor(context.PL2Layer);
  if (infiltration < 0) return;
  SetCodes(g, infiltration, InfiltrationLine, BottomSandLine);
  // Walks down from the layer below, skipping rather than stopping at layers of the bottom sand
  // layer. Each layer walked clears the bottom code of the layer above it. For example, with
  // infiltration layer 5 and layers 4 and 3 not sand: 5 ends as 2/99, 4 as 99/99, and 3 as 99/3.
  for (int layer = infiltration - 1; layer >= 1; --layer) {
    if (context.Correspondence.Corresponds(layer, context.PL3Layer)) continue;
    SetBottom(g, layer + 1, None);
    SetCodes(g, layer, None, BottomSandLine);
  }
}

void ApplyAquiferLineRule(const TPLLineRuleContext& context, int code, int sandLayer) {
  if (context.Intrusion == TIntrusion::FullHydroStatic) return;
  TDGeometry& g = context.Geometry;
  for (int layer = 1; layer <= g.LayerCount(); ++layer)
    if (context.Correspondence.Corresponds(layer, sandLayer)) SetCodes(g, layer, code, code);
  const int highest = context.Correspondence.HighestLayerFor(sandLayer);
  if (highest < 0) return;
  // Below the sand layer's highest layer, consecutive aquifer layers get the same code; the first
  // layer that is not an aquifer ends the walk.
  for (int layer = highest - 1; layer >= 1 && IsAquiferLayer(g, layer); --layer)
    SetCodes(g, layer, code, code);
}

void ApplyWorkCodes(const TPLLineRuleContext& context) {
  if (context.WorkTables == nullptr) return;
  TDGeometry& g = context.Geometry;
  const TLayerWorkTables& tables = *context.WorkTables;
  // TopCodes is indexed by layer from 1, with index 0 unused, so at most size minus one layers are
  // read. For example, 6 entries and 8 layers cover layers 1 to 5.
  const int count = std::min(g.LayerCount(), static_cast<int>(tables.TopCodes.size()) - 1);
  for (int layer = 1; layer <= count; ++layer) {
    const auto i = static_cast<std::size_t>(layer);
    const int code = tables.TopCodes[i];
    // The table's aquifer code itself is written as the PL line number at both top and bottom,
    // except under FullHydroStatic.
    if (code == TLayerWorkTables::BottomAquifer || code == TLayerWorkTables::InBetweenAquifer) {
      if (context.Intrusion != TIntrusion::FullHydroStatic) SetCodes(g, layer, code, code);
    } else if (code == TLayerWorkTables::PenetrationZone) {
      if (tables.FirstPenetration[i]) {
        SetBottom(g, layer, BottomSandLine);
        SetTop(g, layer, tables.LastPenetration[i] ? InfiltrationLine : None);
      } else {
        SetCodes(g, layer, tables.LastPenetration[i] ? InfiltrationLine : None, None);
      }
    }
  }
}

void AssignDikeFlowCodes(TDGeometry& geometry) {
  const int count = geometry.LayerCount();
  // Layer k gets line k+1 at its top and k at its bottom. With 3 layers: 3→4/3, 2→3/2, 1→2/1. The
  // reset two lines below then makes the top layer 3/3.
  for (int layer = count; layer >= 1; --layer) SetCodes(geometry, layer, layer + 1, layer);
  geometry.SetPhreaticLine(count);
  // With no layers there is no top layer to reset.
  if (count >= 1) SetTop(geometry, count, count);
}

void AssignSavedCodes(TDGeometry& geometry, const std::vector<std::pair<int, int>>& saved) {
  // Saved pairs are matched from boundary 0, unlike the layer loops, which start at 1; extra pairs
  // or extra boundaries are left alone.
  const int count = std::min(static_cast<int>(saved.size()), geometry.BoundaryCount());
  for (int k = 0; k < count; ++k) {
    const auto& [top, bottom] = saved[static_cast<std::size_t>(k)];
    geometry.BoundaryAt(k)->PLLineAtTop = top;
    geometry.BoundaryAt(k)->PLLineAtBottom = bottom;
  }
}

void CheckLayerPLCodes(const TDGeometry& geometry) {
  const int lines = geometry.PLLineCount();
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer) {
    const TDGeometryBoundary* top = geometry.BoundaryAt(layer);
    // None (99) and codes from 0 to the PL line count pass. With 2 PL lines, for example, a code
    // of 3 is refused.
    for (int code : {top->PLLineAtTop, top->PLLineAtBottom})
      if (code != None && (code < 0 || code > lines))
        throw ECreateRolvaProject("Layer " + std::to_string(layer) + " refers to PL line " +
                                  std::to_string(code) + ", but the geometry has " +
                                  std::to_string(lines) + " PL lines");
  }
}
