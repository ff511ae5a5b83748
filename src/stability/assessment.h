#pragma once

#include <cstdint>

#include "platform/text_file.h"

// The zones of the dike assessment and their required safety.
class TSTZoneAreas {
 public:
  double DikeTableHeight = 0.0;
  double WidthTopRestProfile = 3.0;
  double XStartZone = 0.0;
  double BoundaryMHWInfluenceX = 0.0;
  double BoundaryMHWInfluenceY = 0.0;
  double SafetyZone1a = 1.19;
  double SafetyZone1b = 1.11;
  double SafetyZone2a = 1.0;
  double SafetyZone2b = 1.0;
  double LeftSideMinimumRoad = 0.0;
  double RightSideMinimumRoad = 0.0;
  double SafetyZone3a = 0.9;
  double SafetyZone3b = 0.9;
  std::uint8_t StabilitySide = 1;  // 0 left, 1 right
  bool IsOvertoppingAtMost01 = true;
  double RemoldingReductionFactor = 0.5;
  double SchematizationReductionFactor = 0.8;

  // The content of the zone plot section, without its keywords. The width of
  // the rest profile is written as its absolute value.
  void Write(TTextFile& f) const;
  // Reads what Write produces; files of format version 1003 and older have no
  // width of the rest profile. The side is stored as read.
  void Read(TTextFile& f, int modelVersion);
};

class TSTModelFactor {
 public:
  double LimitValueStabilityFactor = 1.0;
  double LimitValueStdDev = 0.08;
  double ReferenceStdDevConsolidation = 0.0;
  double SectionLength = 100.0;
  bool IsEndSectionContributionUsed = false;
  double LateralStressRatio = 0.0;
  double EdgeVariationCoefficient = 0.25;

  // The content of the model factor section, without its keywords.
  void Write(TTextFile& f) const;
  void Read(TTextFile& f);
};

// The requested numbers of slices per slip plane kind.
struct TSTSliceData {
  int CircleSlices = 30;
  int SpencerSlices = 50;
  int LiftSlices = 50;
};
