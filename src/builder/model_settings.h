#pragma once

#include "input/brevo_rolva_types.h"

class TSTModel;
class TSTCalculationOptions;
class TSTGlobals;
class TDSoilList;

// The document's choices of model, strength and search, set on the stability model.

struct TModelChoices {
  TCalculationModel CalculationModel = TCalculationModel::Bishop;
  TShearStrength ShearStrength = TShearStrength::CPhi;
  bool Probabilistic = false;
  TZonesType ZonesType = TZonesType::NoZones;
};

// Calculation model, default shear strength, probabilistic and zone plot;
// geotextiles and nails off. ECreateRolvaProject "CalculationModel not
// implemented" for a calculation model without a model type.
void ApplyModelSettings(TSTModel& model, const TModelChoices& choices);

// The model's calculation options: the given original ones when asked for,
// otherwise the model's own with the converter's genetic algorithm settings;
// then the search method.
void ApplyCalculationOptions(TSTCalculationOptions& modelOptions,
                             const TSTCalculationOptions& originalOptions, bool useOriginal,
                             TSearchMethod searchMethod);

// The minimal circle depth, and the side of the search grid.
void ApplySearchSettings(TSTGlobals& model, double minimalCircleDepth, TGridPosition position);

// Every soil's dilatancy becomes its friction angle; in a dry situation its
// dry unit weight becomes its oven-dry unit weight, and a soil without one (a
// value below the least dry unit weight) is refused with its name before any
// soil is changed.
void AdjustSoils(TDSoilList& soils, bool isDrySituation);
