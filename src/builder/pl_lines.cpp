// Creating the PL lines of the stability geometry and assigning them to its layers.
#include "builder/pl_lines.h"

#include "builder/builder_error.h"
#include "builder/input_checks.h"
#include "builder/layer_analysis.h"
#include "builder/pl_line_creation.h"
#include "builder/pl_line_rules.h"
#include "builder/unused_pl_lines.h"
#include "geometry/geometry.h"
#include "geometry/geometry_1d.h"
#include "soil/soil.h"

namespace {

bool Is1D(const TPLLineSettings& settings) {
  return settings.Profile != nullptr;
}

// The level of the geometry's bottom, where unused PL lines are laid.
double BottomLevel(const TDGeometry& geometry) {
  const TDGeometryBoundary* bottom = geometry.BoundaryAt(0);
  const TDGeometryPoint* first = bottom == nullptr ? nullptr : bottom->FirstPoint();
  return first == nullptr ? 0.0 : first->Y();
}

void CheckBottomLayer(const TDGeometry& geometry) {
  const TDSoil* soil = geometry.LayerSoil(1);
  if (soil == nullptr)
    throw ECreateRolvaProject("Lowest layer is not present or has no soil assigned");
  if (!soil->SoilIsAquifer)
    throw ECreateRolvaProject("Bottom layer \"" + soil->Name + "\" is not an aquifer");
}

void TakePLLayersFromProfile(const TDGeometry1DBase& profile, TPLLineLayers& layers) {
  layers.PL2Layer = profile.GetInfiltrationLayer();
  layers.PL3Layer = profile.GetBottomSandLayer();
  layers.PL4Layer = profile.GetInBetweenSandLayer();
}

void AnalyseAndKeep(const TPLLineSettings& settings, TDGeometry& geometry, TPLLineLayers& layers) {
  layers.WorkTables = AnalyseLayers(geometry, settings.Intrusion, settings.PenetrationLength);
  layers.PL3Layer = layers.WorkTables.HighestLayerWithTopCode(TLayerWorkTables::BottomAquifer);
  layers.PL4Layer = layers.WorkTables.HighestLayerWithTopCode(TLayerWorkTables::InBetweenAquifer);
}

void AssignByExpertKnowledge(const TPLLineSettings& settings, TDGeometry& geometry,
                             double bottomLevel, TPLLineLayers& layers) {
  CheckBottomLayer(geometry);
  geometry.SetPhreaticLine(0);
  if (!Is1D(settings)) AnalyseAndKeep(settings, geometry, layers);
  layers.HasPoints =
      AddExternalPLLines(geometry, settings.ExternalPLLines, settings.SurfaceLine, bottomLevel);
  geometry.SetPhreaticLine(1);

  ClearLayerPLCodes(geometry);
  const TPLLineRuleContext context{geometry,
                                   {geometry, settings.Profile},
                                   settings.Intrusion,
                                   layers.PL2Layer,
                                   layers.PL3Layer,
                                   layers.PL4Layer,
                                   Is1D(settings) ? nullptr : &layers.WorkTables};
  if (Is1D(settings)) {
    const auto& hasPoints = layers.HasPoints;
    for (std::size_t n = 1; n <= hasPoints.size(); ++n)
      if (hasPoints[n - 1]) ApplyPLLineRule(context, static_cast<int>(n));
  } else {
    ApplyPhreaticLineRule(context);
    ApplyWorkCodes(context);
  }
}

// The document's PL lines, one per layer from the bottom up.
void AssignByDikeFlow(const TPLLineSettings& settings, TDGeometry& geometry, double bottomLevel,
                      TPLLineLayers& layers) {
  CheckDikeFlowPLLines(settings.ExternalPLLines, geometry.LayerCount());
  layers.HasPoints =
      AddExternalPLLines(geometry, settings.ExternalPLLines, settings.SurfaceLine, bottomLevel);
  AssignDikeFlowCodes(geometry);
}

// The input geometry's own PL lines, fitted to the width of the stability
// geometry, with the codes its layers had.
void AssignOriginalPLLines(const TInputPLLines& input, TDGeometry& geometry) {
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  for (const TSurfacePoints& line : input.PLLines)
    AddPLLineThrough(geometry, FitPLLineToWidth(line, left, right));
  AssignSavedCodes(geometry, input.LayerPLCodes);
  geometry.SetPhreaticLine(input.PhreaticLine);
}

// Without PL lines no layer may name one: a 2D geometry brings the codes of
// its own PL lines along with its layers, and those lines are not written.
// Zero is what a geometry gives its layers when it has no PL lines.
void AssignNoPLLines(TDGeometry& geometry) {
  for (int i = 0; i < geometry.BoundaryCount(); ++i) {
    geometry.BoundaryAt(i)->PLLineAtTop = 0;
    geometry.BoundaryAt(i)->PLLineAtBottom = 0;
  }
}

}  // namespace

TInputPLLines SaveInputPLLines(const TDGeometry& geometry) {
  TInputPLLines input;
  for (int i = 0; i < geometry.BoundaryCount(); ++i)
    input.LayerPLCodes.emplace_back(geometry.BoundaryAt(i)->PLLineAtTop,
                                    geometry.BoundaryAt(i)->PLLineAtBottom);
  input.PLLines = PLLinePoints(geometry);
  input.PhreaticLine = geometry.PhreaticLine;
  return input;
}

TPLLineLayers CreateAndAssignPLLines(const TPLLineSettings& settings, TDGeometry& geometry) {
  TPLLineLayers layers;
  if (Is1D(settings)) TakePLLayersFromProfile(*settings.Profile, layers);
  const double bottomLevel = BottomLevel(geometry);
  switch (settings.Assignment) {
    case TPLLineAssignment::ExpertKnowledge:
      AssignByExpertKnowledge(settings, geometry, bottomLevel, layers);
      break;
    case TPLLineAssignment::DikeFlow:
      AssignByDikeFlow(settings, geometry, bottomLevel, layers);
      break;
    case TPLLineAssignment::OriginalPLLines:
      AssignOriginalPLLines(settings.InputPLLines, geometry);
      break;
    case TPLLineAssignment::NoPLLines:
      AssignNoPLLines(geometry);
      break;
  }
  FlattenUnusedPLLines(geometry, bottomLevel);
  CheckLayerPLCodes(geometry);
  return layers;
}
