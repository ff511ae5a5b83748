#include "stability/tree_on_slope.h"

#include "soil/stability_parameters.h"

TSTTreeOnSlope::TSTTreeOnSlope()
    : WindForce(StabilityParameters().GetDefaultFloat("WindForce")),
      XCoordinate(StabilityParameters().GetDefaultFloat("XCoordinate")),
      YCoordinate(StabilityParameters().GetDefaultFloat("YCoordinate")),
      RootZoneWidth(StabilityParameters().GetDefaultFloat("width of root zone")),
      AngleOfDistribution(StabilityParameters().GetDefaultFloat("AngleOfDistribution")) {}

void TSTTreeOnSlope::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  const TDParameters& p = StabilityParameters();
  p.WriteValueLine(f, "WindForce", WindForce);
  p.WriteValueLine(f, "XCoordinate", XCoordinate);
  p.WriteValueLine(f, "YCoordinate", YCoordinate);
  p.WriteValueLine(f, "width of root zone", RootZoneWidth);
  p.WriteValueLine(f, "AngleOfDistribution", AngleOfDistribution);
}
