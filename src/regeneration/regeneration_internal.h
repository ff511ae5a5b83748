#pragma once

#include <functional>
#include <string>

#include "geometry/geometry.h"
#include "regeneration/regeneration_model.h"

// Shared by the regeneration and the surface cut, which works on the same
// model before handing it over.

// Traces the boundaries of a model whose curves are prepared (PrepareCurves)
// between the limits, keeping the boundaries no loose curve touches as
// RegenerateKeepingUntouched does, writes it into geometry, the geometry it was loaded
// from and unchanged since, and names the layers from the geometry's former
// ones (layerName where those have none). beforeStore, when given, finishes
// the traced model before it is written. ERegeneration as
// RegenerateKeepingUntouched.
void RegeneratePreparedModel(TRegenerationModel& model, TDGeometry& geometry,
                             const std::string& layerName, double left, double right,
                             const std::function<void(TRegenerationModel&)>& beforeStore = {});

// Drops every point that no curve uses.
void DropUnusedPoints(TRegenerationModel& model);
