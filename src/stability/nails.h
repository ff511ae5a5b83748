#pragma once

#include <memory>

#include "core/object_base.h"
#include "soil/stress_curve.h"

// The properties of a kind of soil nail.
class TSTNailType : public TDObject {
 public:
  TSTNailType();

  double LengthNail;
  double DiameterNail;
  double DiameterGrout;
  double YieldForceNail;
  double PlasticMomentNail;
  double BendingStiffnessNail;
  bool UseFacingOrBearingPlate;

  void Assign(const TDObject& source) override;
  // Parameter lines up to the next keyword line.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // The seven parameter lines, no name line.
  void WriteToText(TTextFile& f, int fileVersion) const override;
};

// A soil nail with its own type and its lateral and shear stress curves.
class TSTNail : public TDObject {
 public:
  TSTNail();

  double XCoordinateHead;
  double YCoordinateHead;
  double HorizontalSpacing;
  double Inclination;
  bool UseNailTypeDefaults;
  std::unique_ptr<TSTNailType> NailType;
  std::unique_ptr<TSTLateralStress> LateralStress;
  std::unique_ptr<TSTShearStress> ShearStress;

  void Assign(const TDObject& source) override;
  // From its "[NAIL]" line up to its end keyword.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;
};

class TSTNailList : public TDListOf<TSTNail> {
 public:
  TSTNailList();

  double NailsCriticalAngle;

  // The critical angle line, then the list; reading replaces the nails.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // The critical angle line, then the list.
  void WriteToText(TTextFile& f, int fileVersion) const override;
};
