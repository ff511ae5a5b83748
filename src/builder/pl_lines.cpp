// Creating the PL lines of the stability geometry and assigning them to its layers.
#include "builder/pl_lines.h"

#include "builder/builder_error.h"
#include "builder/create_rolva_project.h"
#include "builder/input_checks.h"
#include "builder/layer_analysis.h"
#include "builder/pl_line_creation.h"
#include "builder/pl_line_rules.h"
#include "builder/unused_pl_lines.h"
#include "geometry/geometry.h"
#include "soil/soil.h"

namespace {

using TBuilder = TSTDCreateRolvaProject;

bool Is1D(const TBuilder& builder) {
  return builder.FGeometryKind == TSoilGeometryType::SoilGeometry1D;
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

void TakePLLayersFromProfile(TBuilder& builder) {
  builder.FPL2Layer = builder.FProfile->GetInfiltrationLayer();
  builder.FPL3Layer = builder.FProfile->GetBottomSandLayer();
  builder.FPL4Layer = builder.FProfile->GetInBetweenSandLayer();
}

TLayerWorkTables AnalyseAndKeep(TBuilder& builder, TDGeometry& geometry) {
  TLayerWorkTables tables =
      AnalyseLayers(geometry, builder.FIntrusionVerticalWaterPressure, builder.FPenetrationLength);
  builder.FLayerTopWorkCodes = tables.TopCodes;
  builder.FLayerBottomWorkCodes = tables.BottomCodes;
  builder.FFirstPenetrationLayer = tables.FirstPenetration;
  builder.FLastPenetrationLayer = tables.LastPenetration;
  builder.FPL3Layer = tables.HighestLayerWithTopCode(TLayerWorkTables::BottomAquifer);
  builder.FPL4Layer = tables.HighestLayerWithTopCode(TLayerWorkTables::InBetweenAquifer);
  return tables;
}

void AssignByExpertKnowledge(TBuilder& builder, TDGeometry& geometry, double bottomLevel) {
  CheckBottomLayer(geometry);
  geometry.SetPhreaticLine(0);
  TLayerWorkTables tables;
  if (!Is1D(builder)) tables = AnalyseAndKeep(builder, geometry);
  builder.FPLLineHasPoints =
      AddExternalPLLines(geometry, builder.FExternalPLLines, builder.FSurfaceLine, bottomLevel);
  geometry.SetPhreaticLine(1);

  ClearLayerPLCodes(geometry);
  const TPLLineRuleContext context{geometry,
                                   {geometry, Is1D(builder) ? builder.FProfile.get() : nullptr},
                                   builder.FIntrusionVerticalWaterPressure,
                                   builder.FPL2Layer,
                                   builder.FPL3Layer,
                                   builder.FPL4Layer,
                                   Is1D(builder) ? nullptr : &tables};
  if (Is1D(builder)) {
    const auto& hasPoints = builder.FPLLineHasPoints;
    for (std::size_t n = 1; n <= hasPoints.size(); ++n)
      if (hasPoints[n - 1]) ApplyPLLineRule(context, static_cast<int>(n));
  } else {
    ApplyPhreaticLineRule(context);
    ApplyWorkCodes(context);
  }
}

// The document's PL lines, one per layer from the bottom up.
void AssignByDikeFlow(TBuilder& builder, TDGeometry& geometry, double bottomLevel) {
  CheckDikeFlowPLLines(builder.FExternalPLLines, geometry.LayerCount());
  builder.FPLLineHasPoints =
      AddExternalPLLines(geometry, builder.FExternalPLLines, builder.FSurfaceLine, bottomLevel);
  AssignDikeFlowCodes(geometry);
}

// The input geometry's own PL lines, fitted to the width of the stability
// geometry, with the codes its layers had.
void AssignOriginalPLLines(const TBuilder& builder, TDGeometry& geometry) {
  const double left = geometry.LeftLimit();
  const double right = geometry.RightLimit();
  for (const TSurfacePoints& line : builder.FSavedPLLines)
    AddPLLineThrough(geometry, FitPLLineToWidth(line, left, right));
  AssignSavedCodes(geometry, builder.FSavedLayerPLCodes);
  geometry.SetPhreaticLine(builder.FSavedPhreaticLine);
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

void SaveInputPLLines(TSTDCreateRolvaProject& builder) {
  const TDGeometry& geometry = *builder.FGeometry;
  builder.FSavedLayerPLCodes.clear();
  for (int i = 0; i < geometry.BoundaryCount(); ++i)
    builder.FSavedLayerPLCodes.emplace_back(geometry.BoundaryAt(i)->PLLineAtTop,
                                            geometry.BoundaryAt(i)->PLLineAtBottom);
  builder.FSavedPLLines = PLLinePoints(geometry);
  builder.FSavedPhreaticLine = geometry.PhreaticLine;
}

void CreateAndAssignPLLines(TSTDCreateRolvaProject& builder, TDGeometry& geometry) {
  if (builder.FIsUseOriginalPLLineAssignments)
    builder.FPLLineAssignment = TPLLineAssignment::OriginalPLLines;
  if (Is1D(builder)) TakePLLayersFromProfile(builder);
  const double bottomLevel = BottomLevel(geometry);
  switch (builder.FPLLineAssignment) {
    case TPLLineAssignment::ExpertKnowledge:
      AssignByExpertKnowledge(builder, geometry, bottomLevel);
      break;
    case TPLLineAssignment::DikeFlow:
      AssignByDikeFlow(builder, geometry, bottomLevel);
      break;
    case TPLLineAssignment::OriginalPLLines:
      AssignOriginalPLLines(builder, geometry);
      break;
    case TPLLineAssignment::NoPLLines:
      AssignNoPLLines(geometry);
      break;
  }
  FlattenUnusedPLLines(geometry, bottomLevel);
  CheckLayerPLCodes(geometry);
}
