#pragma once

#include <memory>

#include "core/object_base.h"
#include "stability/loads.h"

// A tree on the slope: the wind force on it and its root zone.
class TSTTreeOnSlope : public TDObject {
 public:
  TSTTreeOnSlope();

  double WindForce;
  double XCoordinate;
  double YCoordinate;
  double RootZoneWidth;
  double AngleOfDistribution;
  // The loads a tree puts on the slope; none unless set.
  std::unique_ptr<TSTUniformLoad> UniformLoad1;
  std::unique_ptr<TSTUniformLoad> UniformLoad2;
  std::unique_ptr<TSTLineLoad> LineLoad;

  // Value lines (value = name) up to the end of the section.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // The five value lines of the section, without its keywords.
  void WriteToText(TTextFile& f, int fileVersion) const override;
};
