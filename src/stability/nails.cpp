#include "stability/nails.h"

#include "core/keywords.h"
#include "soil/stability_parameters.h"

namespace {

const TDParameters& Registry() {
  return StabilityParameters();
}

}  // namespace

TSTNailType::TSTNailType()
    : LengthNail(Registry().GetDefaultFloat("NailTypeLengthNail")),
      DiameterNail(Registry().GetDefaultFloat("NailTypeDiameterNail")),
      DiameterGrout(Registry().GetDefaultFloat("NailTypeDiameterGrout")),
      YieldForceNail(Registry().GetDefaultFloat("NailTypeYieldForceNail")),
      PlasticMomentNail(Registry().GetDefaultFloat("NailTypePlasticMomentNail")),
      BendingStiffnessNail(Registry().GetDefaultFloat("NailTypeBendingStiffnessNail")),
      UseFacingOrBearingPlate(Registry().GetDefaultBool("NailTypeUseFacingOrBearingPlate")) {
  SkipNameLine = true;
}

void TSTNailType::Assign(const TDObject& source) {
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TSTNailType*>(&source);
  if (other == nullptr) return;
  LengthNail = other->LengthNail;
  DiameterNail = other->DiameterNail;
  DiameterGrout = other->DiameterGrout;
  YieldForceNail = other->YieldForceNail;
  PlasticMomentNail = other->PlasticMomentNail;
  BendingStiffnessNail = other->BendingStiffnessNail;
  UseFacingOrBearingPlate = other->UseFacingOrBearingPlate;
}

void TSTNailType::WriteToText(TTextFile& f, int /*fileVersion*/) const {
  const TDParameters& p = Registry();
  p.WriteNameValue(f, "NailTypeLengthNail", LengthNail);
  p.WriteNameValue(f, "NailTypeDiameterNail", DiameterNail);
  p.WriteNameValue(f, "NailTypeDiameterGrout", DiameterGrout);
  p.WriteNameValue(f, "NailTypeYieldForceNail", YieldForceNail);
  p.WriteNameValue(f, "NailTypePlasticMomentNail", PlasticMomentNail);
  p.WriteNameValue(f, "NailTypeBendingStiffnessNail", BendingStiffnessNail);
  p.WriteNameValue(f, "NailTypeUseFacingOrBearingPlate", UseFacingOrBearingPlate);
}

TSTNail::TSTNail()
    : XCoordinateHead(Registry().GetDefaultFloat("NailXCoordinateHead")),
      YCoordinateHead(Registry().GetDefaultFloat("NailYCoordinateHead")),
      HorizontalSpacing(Registry().GetDefaultFloat("NailHorizontalSpacing")),
      Inclination(Registry().GetDefaultFloat("NailInclination")),
      UseNailTypeDefaults(Registry().GetDefaultBool("NailUseNailTypeDefaults")),
      NailType(std::make_unique<TSTNailType>()),
      LateralStress(std::make_unique<TSTLateralStress>()),
      ShearStress(std::make_unique<TSTShearStress>()) {}

void TSTNail::Assign(const TDObject& source) {
  TDObject::Assign(source);
  const auto* other = dynamic_cast<const TSTNail*>(&source);
  if (other == nullptr) return;
  XCoordinateHead = other->XCoordinateHead;
  YCoordinateHead = other->YCoordinateHead;
  HorizontalSpacing = other->HorizontalSpacing;
  Inclination = other->Inclination;
  UseNailTypeDefaults = other->UseNailTypeDefaults;
  NailType->Assign(*other->NailType);
  LateralStress->Assign(*other->LateralStress);
  ShearStress->Assign(*other->ShearStress);
}

void TSTNail::WriteToText(TTextFile& f, int fileVersion) const {
  const TSTSectionKeywords& k = SectionKeywords();
  const TDParameters& p = Registry();
  f.WriteLn(k.Nail);
  TDObject::WriteToText(f, fileVersion);
  p.WriteNameValue(f, "NailXCoordinateHead", XCoordinateHead);
  p.WriteNameValue(f, "NailYCoordinateHead", YCoordinateHead);
  p.WriteNameValue(f, "NailHorizontalSpacing", HorizontalSpacing);
  p.WriteNameValue(f, "NailInclination", Inclination);
  p.WriteNameValue(f, "NailUseNailTypeDefaults", UseNailTypeDefaults);
  f.WriteLn(k.NailType);
  NailType->WriteToText(f, fileVersion);
  f.WriteLn(EndKeyword(k.NailType));
  f.WriteLn(k.LateralStress);
  LateralStress->WriteToText(f, fileVersion);
  f.WriteLn(EndKeyword(k.LateralStress));
  f.WriteLn(k.ShearStress);
  ShearStress->WriteToText(f, fileVersion);
  f.WriteLn(EndKeyword(k.ShearStress));
  f.WriteLn(EndKeyword(k.Nail));
}

TSTNailList::TSTNailList() : NailsCriticalAngle(Registry().GetDefaultFloat("NailsCriticalAngle")) {}

void TSTNailList::WriteToText(TTextFile& f, int fileVersion) const {
  Registry().WriteNameValue(f, "NailsCriticalAngle", NailsCriticalAngle);
  TDList::WriteToText(f, fileVersion);
}
