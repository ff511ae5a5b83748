#pragma once

#include "geometry/geometry.h"
#include "input/brevo_rolva_types.h"

// What the input checks read from the builder.
struct TInputCheckData {
  TPLLineAssignment PLLineAssignment = TPLLineAssignment::ExpertKnowledge;
  TSoilGeometryType GeometryKind = TSoilGeometryType::SoilGeometry1D;
  const TDGeometry* Geometry = nullptr;  // the input 2D geometry; may be none
  const TExternalPLLines* ExternalPLLines = nullptr;
  const TSurfacePoints* SurfaceLine = nullptr;
};

// The PL lines the assignment needs are there, every PL line spans the width
// of the surface line, and the surface line runs from left to right with at
// least two points and a width. Raises ECreateRolvaProject at the first violation.
void CheckInput(const TInputCheckData& data);

// The single checks, in the order CheckInput runs them.
void CheckPLLineDefinitions(const TInputCheckData& data);
void CheckSurfaceLinePointCount(const TSurfacePoints& surface);
void CheckPLLineEnds(const TExternalPLLines& plLines, const TSurfacePoints& surface);
void CheckSurfaceLineOrder(const TSurfacePoints& surface);
void CheckSurfaceLineWidth(const TSurfacePoints& surface);
