#pragma once

#include "input/brevo_rolva_types.h"

class TDGeometry1DBase;

// What the slip plane search definitions read of the request and of the PL
// line step.
struct TSlipPlaneSettings {
  TCalculationModel CalculationModel = TCalculationModel::Bishop;
  TGridPosition GridPosition = TGridPosition::Right;
  double MinimalCircleDepth = 0.0;
  TSlipCircleDefinition SlipCircleDefinition;
  TCharacteristicPoints CharacteristicPoints{};
  TZonesType ZonesType = TZonesType::NoZones;
  TZoneAreas ZoneAreas;
  // The layer of PL line 3: a layer of Profile when there is one (a 1D
  // profile), otherwise of the geometry; -1 for none.
  int PL3Layer = -1;
  const TDGeometry1DBase* Profile = nullptr;
};
