// The assessment and project sections of the stability input file.
#include <cmath>

#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_writers.h"

// A null FProjectSettings fails the Check before anything is written. Otherwise three title lines
// go between the keyword and its end keyword.
void WriteRunIdentificationTitles(const TSTGlobals& m, TTextFile& f) {
  Check(m.FProjectSettings != nullptr, "FProjectSettings has not been initialized!");
  const std::string& keyword = SectionKeywords().RunIdentificationTitles;
  f.WriteLn(keyword);
  // Indexes 0 to 2 of Texts are written, one per line, exactly as stored.
  for (std::size_t i = 0; i < 3; ++i) f.WriteLn(m.FProjectSettings->Texts[i]);
  f.WriteLn(EndKeyword(keyword));
}

void WriteZonePenalty(const TSTGlobals& m, TTextFile& f) {
  // WriteSectionOrFail gets the section keyword together with the step that writes the section.
  WriteSectionOrFail(SectionKeywords().ZonePenalty, [&] {
    const std::string& keyword = SectionKeywords().ZonePenalty;
    f.WriteLn(keyword);
    // The value is written at width 13 with three decimals, after two leading spaces.
    f.WriteLn("  " + FormatFixed(m.FZonePenalty, 13, 3) +
              " : Penalty for satbility outside zone 1");
    f.WriteLn(EndKeyword(keyword));
  });
}

void WritePartialFactorUnitWeight(const TSTGlobals& m, TTextFile& f) {
  WriteSectionOrFail(SectionKeywords().PartialFactorUnitWeight, [&] {
    const std::string& keyword = SectionKeywords().PartialFactorUnitWeight;
    f.WriteLn(keyword);
    f.WriteLn("  " + FormatFixed(m.FPartialFactorUnitWeight, 13, 3) +
              " : PartialFactor Unit weight");
    f.WriteLn(EndKeyword(keyword));
  });
}

void WriteModelFactor(const TSTGlobals& m, TTextFile& f) {
  WriteSectionOrFail(SectionKeywords().ModelFactor, [&] {
    // A null FModelFactor writes a default-constructed TSTModelFactor, so the section still gets
    // all seven value lines.
    const TSTModelFactor defaults;
    const TSTModelFactor& modelFactor = m.FModelFactor ? *m.FModelFactor : defaults;
    const std::string& keyword = SectionKeywords().ModelFactor;
    f.WriteLn(keyword);
    modelFactor.Write(f);
    f.WriteLn(EndKeyword(keyword));
  });
}

void WriteEndSection(const TSTGlobals& m, TTextFile& f) {
  WriteSectionOrFail(SectionKeywords().EndSection, [&] {
    const std::string& keyword = SectionKeywords().EndSection;
    f.WriteLn(keyword);
    f.WriteLn("    " + FormatFixed(m.FEndSectionHalfLength, 12, 3) +
              " = Half length of the section");
    // The flag sits after ten spaces as 1 or 0.
    f.WriteLn(std::string(10, ' ') + (m.FIsEndSectionFrictionUsed ? "1" : "0") +
              "  Use friction end section ");
    f.WriteLn(EndKeyword(keyword));
  });
}

void WriteZonePlotData(const TSTGlobals& m, TTextFile& f) {
  WriteSectionOrFail(SectionKeywords().NewZonePlotData, [&] {
    const TSTZoneAreas defaults;
    // Same fallback as the model factor: without FZoneAreas the default zone values are written.
    const TSTZoneAreas& zoneAreas = m.FZoneAreas ? *m.FZoneAreas : defaults;
    const std::string& keyword = SectionKeywords().NewZonePlotData;
    f.WriteLn(keyword);
    zoneAreas.Write(f);
    f.WriteLn(EndKeyword(keyword));
  });
}

// A width-3 count, four spaces and the label. The caller passes the keyword, so this serves any
// slice section.
void WriteRequestedSlices(TTextFile& f, const std::string& keyword, int slices) {
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(slices, 3) + "    " + " = number of slices");
  f.WriteLn(EndKeyword(keyword));
}

void WriteSoilGroups(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().SoilGroups;
  f.WriteLn(keyword);
  // Groups are numbered 1 to SoilGroupCount. Each name is cut to TSTGroup::NameLength characters,
  // and substr leaves shorter names whole.
  f.WriteLn(FormatInt(m.SoilGroupCount(), 3) + "    " + "- Number of soilgroups");
  for (int i = 1; i <= m.SoilGroupCount(); ++i)
    f.WriteLn(m.SoilGroup(i)->Name.substr(0, TSTGroup::NameLength));
  f.WriteLn(EndKeyword(keyword));
}
