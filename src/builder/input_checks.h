#pragma once

#include "input/brevo_rolva_types.h"

// What the input checks read from the builder.
struct TInputCheckData {
  TPLLineAssignment PLLineAssignment = TPLLineAssignment::ExpertKnowledge;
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

// DikeFlow gives layer i (from the bottom) PL line i at its bottom and PL
// line i + 1 at its top, the top layer PL line L at both: it needs one PL line
// with points per layer of the built geometry, which only the build tells
// (the surface cut takes layers away and adds the dike body). Raises
// ECreateRolvaProject, "PL-Line <i> not defined: ..." for the first line
// missing (numbered from 0), else a message saying both counts.
void CheckDikeFlowPLLines(const TExternalPLLines& plLines, int layerCount);
