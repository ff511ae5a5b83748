#pragma once

#include <utility>
#include <vector>

#include "builder/layer_analysis.h"
#include "input/brevo_rolva_types.h"

class TDGeometry;
class TDGeometry1DBase;

// What the input 2D geometry says about PL lines before they are taken out
// of it: the PL lines at top and bottom of every boundary, the points of
// every PL line and the number of the phreatic line.
struct TInputPLLines {
  std::vector<std::pair<int, int>> LayerPLCodes;
  std::vector<TSurfacePoints> PLLines;
  int PhreaticLine = 0;
};
TInputPLLines SaveInputPLLines(const TDGeometry& geometry);

// What the PL line step reads.
struct TPLLineSettings {
  // The 1D profile the layers were built from; null for a 2D geometry.
  const TDGeometry1DBase* Profile = nullptr;
  TPLLineAssignment Assignment = TPLLineAssignment::ExpertKnowledge;
  TIntrusionVerticalWaterPressure Intrusion = TIntrusionVerticalWaterPressure::Standard;
  double PenetrationLength = 0.0;
  TExternalPLLines ExternalPLLines;
  TSurfacePoints SurfaceLine;
  // For OriginalPLLines.
  TInputPLLines InputPLLines;
};

// What the PL line step found out.
struct TPLLineLayers {
  // Layer indices of the PL lines 2, 3 and 4; -1 for none.
  int PL2Layer = -1;
  int PL3Layer = -1;
  int PL4Layer = -1;
  // Per document PL line: whether it has points (ExpertKnowledge, DikeFlow).
  std::vector<bool> HasPoints;
  // The layer analysis of a 2D geometry by expert knowledge; empty otherwise.
  TLayerWorkTables WorkTables;
};

// Creates the PL lines of the stability geometry and gives every layer the PL
// lines acting at its top and bottom, by the assignment and intrusion model;
// then lays the PL lines that no layer uses flat at the bottom. The PL 2/3/4
// layers come from the profile for a 1D profile, by the layer analysis for a
// 2D geometry with expert knowledge. Raises ECreateRolvaProject.
TPLLineLayers CreateAndAssignPLLines(const TPLLineSettings& settings, TDGeometry& geometry);
