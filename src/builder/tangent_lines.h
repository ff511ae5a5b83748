#pragma once

#include "builder/slip_plane_settings.h"

class TSTDGlobals;
class TSTSlipCircle;
class TDGeometry;

// Tangent lines of the slip plane searches: deep enough below the surface for
// the minimal circle depth, and for Uplift-Van down to the bottom sand layer.

// Adds tangent lines below the lowest one, keeping their spacing, until the
// lowest lies at or below the minimal circle depth under the surface at the
// grid's middle. A definition without tangent lines gets one line there.
void DeepenBishopTangentLines(TSTSlipCircle& circle, const TDGeometry& geometry,
                              double minimalCircleDepth);

// The first geometry layer (from the bottom) that corresponds to the PL 3
// layer: for a 1D profile the geometry layer lying in that profile layer,
// for a 2D geometry the layer of that number; 0 when none does.
int GeometryLayerOfPL3Layer(const TSlipPlaneSettings& settings, const TDGeometry& geometry);

// The tangent lines of the model's Uplift-Van definition (created first when
// the model has none): evenly spaced from below the bottom sand layer's top up
// to the surface when they are specified, otherwise on the layer boundaries;
// then the definition's tangent levels.
void CreateUpliftVanTangentLines(const TSlipPlaneSettings& settings, TSTDGlobals& model);
