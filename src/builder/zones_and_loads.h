#pragma once

class TSTDCreateRolvaProject;
class TSTGlobals;

// The document's traffic load, zones, forbidden zone, sheet piling and
// horizontal balance area, copied into the stability model.

// The name the traffic load gets in the model.
inline constexpr const char* TrafficLoadName = "Verkeersbelasting";

// A temporary uniform load for a positive "Load", with every layer's degree of
// consolidation under it (100 for a layer without a soil). ECreateRolvaProject
// "Unsupported soiltype (ord value = %d)" for a layer of soil type 5, 6 or 7.
void AddTrafficLoad(const TSTDCreateRolvaProject& builder, TSTGlobals& model);

// The model's zone areas from the document's, whatever the zones type.
void FillZoneAreas(const TSTDCreateRolvaProject& builder, TSTGlobals& model);

// The entry point limits for zones type ForbiddenZone; none otherwise.
void SetForbiddenZone(const TSTDCreateRolvaProject& builder, TSTGlobals& model);

// A vertical forbidden line down the sheet pile, when it has a length.
void AddSheetPiling(const TSTDCreateRolvaProject& builder, TSTGlobals& model);

// The search area of the horizontal balance model.
void SetHorizontalBalance(const TSTDCreateRolvaProject& builder, TSTGlobals& model);
