/*
 * Writes and reads nails as text, each value as a named parameter line whose name and default come
 * from the stability parameter registry. A nail is a block between the nail keyword and its end
 * keyword. It holds its base object part, its own parameters, and three nested blocks for the nail
 * type, lateral stress and shear stress, each between its own keywords. The list writes the
 * critical angle before its items and reads it back only when the first line is not a keyword.
 * Reading checks the keywords and throws EInOutError where a block is not closed as expected.
 */
#include "stability/nails.h"

#include "core/keywords.h"
#include "platform/errors.h"
#include "platform/text.h"
#include "soil/point_lines.h"
#include "soil/stability_parameters.h"
#include "stability/section_reader.h"

namespace {

const TDParameters& Registry() {
  return StabilityParameters();
}

}  // namespace

// Each default is looked up under the name WriteToText and ReadFromText use for the same member,
// so a renamed parameter must change in all three places.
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

// Copies the base part first; when source is not a TSTNailType, only that base part is copied.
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

// Writes only the parameter lines; TSTNail puts the nail type keywords around them.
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

// Each nail owns its own nail type, lateral stress and shear stress, so copies never share them.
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
  // The owned objects are copied into, not replaced, so the pointers made in the constructor stay
  // in place.
  NailType->Assign(*other->NailType);
  LateralStress->Assign(*other->LateralStress);
  ShearStress->Assign(*other->ShearStress);
}

// ReadFromText reads this layout back: the nail keyword, the base part, the five parameters, then
// the three nested blocks and the end keyword.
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
  // The critical angle comes before the items so that the reader finds it as the first line that
  // is not a keyword.
  Registry().WriteNameValue(f, "NailsCriticalAngle", NailsCriticalAngle);
  TDList::WriteToText(f, fileVersion);
}

void TSTNailType::ReadFromText(TTextFile& f, int& /*fileVersion*/) {
  // Unknown names are passed over; each name found replaces the value set by the constructor.
  ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
    if (name == "NailTypeLengthNail") LengthNail = ParameterReal(value);
    if (name == "NailTypeDiameterNail") DiameterNail = ParameterReal(value);
    if (name == "NailTypeDiameterGrout") DiameterGrout = ParameterReal(value);
    if (name == "NailTypeYieldForceNail") YieldForceNail = ParameterReal(value);
    if (name == "NailTypePlasticMomentNail") PlasticMomentNail = ParameterReal(value);
    if (name == "NailTypeBendingStiffnessNail") BendingStiffnessNail = ParameterReal(value);
    if (name == "NailTypeUseFacingOrBearingPlate") UseFacingOrBearingPlate = ParameterFlag(value);
  });
}

namespace {

// Reads the keyword line that must come next; EInOutError otherwise, so that
// a damaged nail ends its list instead of being read from the wrong lines.
void ExpectKeyword(TTextFile& f, const std::string& keyword) {
  // Eof is checked first so that no line is read past the end. The keyword line is consumed
  // whether or not it matches.
  if (f.Eof() || !SameText(Trim(f.ReadLine()), keyword))
    throw EInOutError("Nail block lacks " + keyword);
}

}  // namespace

void TSTNail::ReadFromText(TTextFile& f, int& fileVersion) {
  const TSTSectionKeywords& k = SectionKeywords();
  ExpectKeyword(f, k.Nail);
  TDObject::ReadFromText(f, fileVersion);
  // Each turn reads parameter lines, then looks at the next line without taking it. Parameters may
  // therefore stand before, between or after the nested blocks. A nested block may come more than
  // once and is then read again into the same object.
  for (;;) {
    ReadParameterLines(f, [this](const std::string& name, const std::string& value) {
      if (name == "NailXCoordinateHead") XCoordinateHead = ParameterReal(value);
      if (name == "NailYCoordinateHead") YCoordinateHead = ParameterReal(value);
      if (name == "NailHorizontalSpacing") HorizontalSpacing = ParameterReal(value);
      if (name == "NailInclination") Inclination = ParameterReal(value);
      if (name == "NailUseNailTypeDefaults") UseNailTypeDefaults = ParameterFlag(value);
    });
    // The file ending here means the nail never got its end keyword.
    if (f.Eof()) throw EInOutError("Read beyond end of file");
    const std::string keyword = Trim(f.PeekLine());
    if (SameText(keyword, EndKeyword(k.Nail))) {
      f.SkipLine();
      return;
    }
    if (SameText(keyword, k.NailType)) {
      f.SkipLine();
      NailType->ReadFromText(f, fileVersion);
      // Each nested block must be closed by its own end keyword right after its content; anything
      // else throws through ExpectKeyword.
      ExpectKeyword(f, EndKeyword(k.NailType));
    } else if (SameText(keyword, k.LateralStress)) {
      f.SkipLine();
      LateralStress->ReadFromText(f, fileVersion);
      ExpectKeyword(f, EndKeyword(k.LateralStress));
    } else if (SameText(keyword, k.ShearStress)) {
      f.SkipLine();
      ShearStress->ReadFromText(f, fileVersion);
      ExpectKeyword(f, EndKeyword(k.ShearStress));
    } else {
      // Any other keyword is not part of a nail: the nail ends without its end keyword.
      throw EInOutError("Nail block lacks " + EndKeyword(k.Nail));
    }
  }
}

void TSTNailList::ReadFromText(TTextFile& f, int& fileVersion) {
  // The list is emptied first, so reading replaces its items instead of adding to them.
  FreeAllItems();
  // The critical angle line is optional. A keyword as the first line means the line is absent, and
  // NailsCriticalAngle keeps its current value. A first line that is not a keyword is consumed
  // even when its name is not NailsCriticalAngle, and its value is then dropped.
  if (!f.Eof() && !IsKeywordLine(f.PeekLine())) {
    const TNameValueLine line = SplitNameValue(f.ReadLine());
    if (Trim(line.Name) == "NailsCriticalAngle") NailsCriticalAngle = ParameterReal(line.ValueText);
  }
  TDList::ReadFromText(f, fileVersion);
}
