// The calculation option sections of the stability input file that the
// model writes itself.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "soil/stability_parameters.h"
#include "stability/globals.h"
#include "stability/section_writers.h"

// The depth is written as one fixed-point line, 10 wide with 2 decimals, followed by its unit,
// between the section keyword and its end keyword. ReadMinimalRequiredCircleDepth reads it back
// with ReadRealLine.
void WriteMinimalRequiredCircleDepth(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().MinimalRequiredCircleDepth;
  f.WriteLn(keyword);
  f.WriteLn(FormatFixed(m.FMinimalCircleDepth, 10, 2) + "    " + " [m]");
  f.WriteLn(EndKeyword(keyword));
}

void WriteStartValueSafetyFactor(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().StartValueSafetyFactor;
  f.WriteLn(keyword);
  // The layout is the same as the circle depth but with 3 decimals, so a factor of 1 is written as
  // 1.000 padded to 10 characters.
  f.WriteLn(FormatFixed(m.FStartValueSafetyFactor, 10, 3) + "    " + " [-]");
  f.WriteLn(EndKeyword(keyword));
}

void WriteReferenceLevel(const TSTGlobals& m, TTextFile& f) {
  if (!m.FReferenceLevel) return;  // written only when the model has one
  const std::string& keyword = SectionKeywords().ReferenceLevelSu;
  f.WriteLn(keyword);
  m.FReferenceLevel->Write(f);
  f.WriteLn(EndKeyword(keyword));
}

void WriteSlipCircleSelection(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().SlipCircleSelection;
  const TDParameters& p = StabilityParameters();
  f.WriteLn(keyword);
  // ReadSlipCircleSelection matches these lines by these exact names and ignores any other name,
  // so renaming one here means it is no longer read back.
  p.WriteNameValue(f, "IsMinXEntryUsed", m.FIsMinXEntryUsed);
  p.WriteNameValue(f, "IsMaxXEntryUsed", m.FIsMaxXEntryUsed);
  p.WriteNameValue(f, "XEntryMin", m.FXEntryMin);
  p.WriteNameValue(f, "XEntryMax", m.FXEntryMax);
  f.WriteLn(EndKeyword(keyword));
}
