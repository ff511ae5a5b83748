// The assessment and project sections of the stability input file.
#include <cmath>

#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_guard.h"

bool TSTGlobals::WriteRunIdentificationTitles(TTextFile& f) const {
  Check(FProjectSettings != nullptr, "FProjectSettings has not been initialized!");
  const std::string& keyword = SectionKeywords().RunIdentificationTitles;
  f.WriteLn(keyword);
  for (std::size_t i = 0; i < 3; ++i) f.WriteLn(FProjectSettings->Texts[i]);
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteZonePenalty(TTextFile& f) const {
  return WriteReportingFailure([&] {
    const std::string& keyword = SectionKeywords().ZonePenalty;
    f.WriteLn(keyword);
    f.WriteLn("  " + FormatFixed(FZonePenalty, 13, 3) + " : Penalty for satbility outside zone 1");
    f.WriteLn(EndKeyword(keyword));
  });
}

bool TSTGlobals::WritePartialFactorUnitWeight(TTextFile& f) const {
  return WriteReportingFailure([&] {
    const std::string& keyword = SectionKeywords().PartialFactorUnitWeight;
    f.WriteLn(keyword);
    f.WriteLn("  " + FormatFixed(FPartialFactorUnitWeight, 13, 3) + " : PartialFactor Unit weight");
    f.WriteLn(EndKeyword(keyword));
  });
}

bool TSTGlobals::WriteModelFactor(TTextFile& f) const {
  return WriteReportingFailure([&] {
    const TSTModelFactor defaults;
    const TSTModelFactor& modelFactor = FModelFactor ? *FModelFactor : defaults;
    const std::string& keyword = SectionKeywords().ModelFactor;
    f.WriteLn(keyword);
    modelFactor.Write(f);
    f.WriteLn(EndKeyword(keyword));
  });
}

bool TSTGlobals::WriteEndSection(TTextFile& f) const {
  return WriteReportingFailure([&] {
    const std::string& keyword = SectionKeywords().EndSection;
    f.WriteLn(keyword);
    f.WriteLn("    " + FormatFixed(FEndSectionHalfLength, 12, 3) + " = Half length of the section");
    f.WriteLn(std::string(10, ' ') + (FIsEndSectionFrictionUsed ? "1" : "0") +
              "  Use friction end section ");
    f.WriteLn(EndKeyword(keyword));
  });
}

bool TSTGlobals::WriteZonePlotData(TTextFile& f) const {
  return WriteReportingFailure([&] {
    const TSTZoneAreas defaults;
    const TSTZoneAreas& zoneAreas = FZoneAreas ? *FZoneAreas : defaults;
    const std::string& keyword = SectionKeywords().NewZonePlotData;
    f.WriteLn(keyword);
    zoneAreas.Write(f);
    f.WriteLn(EndKeyword(keyword));
  });
}

bool TSTGlobals::WriteRequestedSlices(TTextFile& f, const std::string& keyword, int slices) const {
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(slices, 3) + "    " + " = number of slices");
  f.WriteLn(EndKeyword(keyword));
  return true;
}

bool TSTGlobals::WriteSoilGroups(TTextFile& f) const {
  const std::string& keyword = SectionKeywords().SoilGroups;
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(SoilGroupCount(), 3) + "    " + "- Number of soilgroups");
  for (const auto& group : soilGroups_) f.WriteLn(group->Name.substr(0, TSTGroup::NameLength));
  f.WriteLn(EndKeyword(keyword));
  return true;
}
