/*
 * Defaults, writes and reads a tree's five values, each looked up in the stability parameters by
 * the same name it is written and read under, so a renamed value must change in all three places.
 * The three loads are neither written nor read here.
 */
#include "stability/tree_on_slope.h"

#include "soil/stability_parameters.h"
#include "stability/section_reader.h"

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

void TSTTreeOnSlope::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  ReadParameterLines(
      f,
      [this](const std::string& name, const std::string& value) {
        if (name == "WindForce") WindForce = ParameterReal(value);
        if (name == "XCoordinate") XCoordinate = ParameterReal(value);
        if (name == "YCoordinate") YCoordinate = ParameterReal(value);
        if (name == "width of root zone") RootZoneWidth = ParameterReal(value);
        if (name == "AngleOfDistribution") AngleOfDistribution = ParameterReal(value);
      },
      true);
}
