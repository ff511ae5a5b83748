#pragma once

#include <utility>
#include <vector>

#include "builder/layer_correspondence.h"
#include "input/brevo_rolva_types.h"

class TDGeometry;
struct TLayerWorkTables;

// The document gives PL line numbers per layer with this value for "none".
inline constexpr int NoPLLine = 99;

// What the rules that give layers their PL lines need to know.
struct TPLLineRuleContext {
  TDGeometry& Geometry;
  TLayerCorrespondence Correspondence;
  TIntrusionVerticalWaterPressure Intrusion;
  // Layers of the build-up that hold PL lines 2, 3 and 4; -1 for none.
  int PL2Layer = -1;
  int PL3Layer = -1;
  int PL4Layer = -1;
  // The layer analysis of a 2D geometry; none for a 1D profile.
  const TLayerWorkTables* WorkTables = nullptr;
};

// Every layer gets PL line 99 (none) at its top and bottom.
void ClearLayerPLCodes(TDGeometry& geometry);
// The rule of PL line n (1 to 4). Raises ECreateRolvaProject for any other n.
void ApplyPLLineRule(const TPLLineRuleContext& context, int n);
// The phreatic line: in the top layer, and in the other layers according to
// the intrusion model.
void ApplyPhreaticLineRule(const TPLLineRuleContext& context);
// The infiltration line at the top of the infiltration layer, and PL line 3
// at the bottom of the layers below it down to the bottom sand layer.
void ApplyInfiltrationLineRule(const TPLLineRuleContext& context);
// PL line 3 (code 3, bottom sand layer) or 4 (code 4, in-between sand layer):
// in the layers of that sand layer and in the aquifers directly below them.
void ApplyAquiferLineRule(const TPLLineRuleContext& context, int code, int sandLayer);
// The codes the layer analysis of a 2D geometry found: aquifers and
// penetration zone.
void ApplyWorkCodes(const TPLLineRuleContext& context);

// One PL line per layer, from the bottom up; the geometry holds as many PL
// lines as layers (CheckDikeFlowPLLines sees to that).
void AssignDikeFlowCodes(TDGeometry& geometry);
// Boundary k gets the k-th saved pair (PL line at top, at bottom), for every
// k that is a boundary of the geometry.
void AssignSavedCodes(TDGeometry& geometry, const std::vector<std::pair<int, int>>& saved);

// Raises ECreateRolvaProject when a layer names a PL line the geometry lacks
// (a code other than 99 outside 0 to the PL line count): the stability
// program cannot read such a file.
void CheckLayerPLCodes(const TDGeometry& geometry);
