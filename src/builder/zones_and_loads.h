#pragma once

#include "input/brevo_rolva_types.h"

class TSTGlobals;

// The document's traffic load, zones, forbidden zone, sheet piling and
// horizontal balance area, copied into the stability model.

// The name the traffic load gets in the model.
inline constexpr const char* TrafficLoadName = "Verkeersbelasting";

// A temporary uniform load for a positive "Load", with every layer's degree of
// consolidation under it (100 for a layer without a soil). ECreateRolvaProject
// "Unsupported soiltype (ord value = %d)" for a layer of soil type 5, 6 or 7.
void AddTrafficLoad(const TTrafficLoad& traffic, TSTGlobals& model);

// The model's zone areas from the document's, whatever the zones type.
void FillZoneAreas(const TZoneAreas& source, TSTGlobals& model);

// The entry point limits for zones type ForbiddenZone; none otherwise.
void SetForbiddenZone(const TForbiddenZone& zone, TZonesType zonesType, TSTGlobals& model);

// A vertical forbidden line down the sheet pile, when it has a length.
void AddSheetPiling(const TSheetPiling& pile, TSTGlobals& model);

// The search area of the horizontal balance model.
void SetHorizontalBalance(const THorizontalBalanceArea& area, TSTGlobals& model);
