// The calculation option sections of the stability input file that the
// model writes itself.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "soil/stability_parameters.h"
#include "stability/globals.h"

bool TSTGlobals::WriteMinimalRequiredCircleDepth(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().MinimalRequiredCircleDepth;
  f.WriteLn(keyword);
  f.WriteLn(FormatFixed(FMinimalCircleDepth, 10, 2) + "    " + " [m]");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteStartValueSafetyFactor(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().StartValueSafetyFactor;
  f.WriteLn(keyword);
  f.WriteLn(FormatFixed(FStartValueSafetyFactor, 10, 3) + "    " + " [-]");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteReferenceLevel(TTextFile& f) const {
  if (!FReferenceLevel) return true;  // written only when the model has one
  const std::string& keyword = SectionKeywords().ReferenceLevelSu;
  f.WriteLn(keyword);
  FReferenceLevel->Write(f);
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteSlipCircleSelection(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().SlipCircleSelection;
  const TDParameters& p = StabilityParameters();
  f.WriteLn(keyword);
  p.WriteNameValue(f, "IsMinXEntryUsed", FIsMinXEntryUsed);
  p.WriteNameValue(f, "IsMaxXEntryUsed", FIsMaxXEntryUsed);
  p.WriteNameValue(f, "XEntryMin", FXEntryMin);
  p.WriteNameValue(f, "XEntryMax", FXEntryMax);
  f.WriteLn(EndKeyword(keyword));
  return true;
}
