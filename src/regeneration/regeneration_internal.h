#pragma once

#include <functional>
#include <string>

#include "geometry/geometry.h"
#include "regeneration/regeneration_model.h"

// Shared by the regeneration and the surface cut, which works on the same
// model before handing it over.

// Regenerates the model between the limits, keeping untouched boundaries,
// writes it into geometry and names the layers from before (layerName where
// before has none). beforeStore, when given, finishes the regenerated model
// before it is written. ERegeneration as RegenerateKeepingUntouched.
void RegenerateModelKeepingUntouched(
    TRegenerationModel& model, TDGeometry& geometry, const TDGeometry& before,
    const std::string& layerName, double left, double right,
    const std::function<void(TRegenerationModel&)>& beforeStore = {});

// Drops every point that no curve uses.
void DropUnusedPoints(TRegenerationModel& model);
