// Reading the assessment and project sections of the stability input file.
#include "core/keywords.h"
#include "platform/text.h"
#include "stability/globals.h"
#include "stability/input_file_reader.h"
#include "stability/section_reader.h"

// Only the first three texts are filled and the other four are left alone. If there are fewer
// title lines, the missing titles keep their earlier text. Settings are created first when the
// model has none.
void TSTInputFileReader::ReadRunIdentificationTitles() {
  if (!m_.FProjectSettings) m_.FProjectSettings = std::make_unique<TDProjectSettings>();
  // A title may hold any text, a '[' at its start included; only the
  // section's own end keyword (or the end of the file) ends the titles.
  const std::string end = EndKeyword(SectionKeywords().RunIdentificationTitles);
  for (std::size_t i = 0; i < 3; ++i) {
    // Peeking rather than reading leaves the end keyword line in the file.
    if (f_.Eof() || SameText(Trim(f_.PeekLine()), end)) break;
    m_.FProjectSettings->Texts[i] = f_.ReadLine();
  }
}

void TSTInputFileReader::ReadZonePenalty() {
  m_.FZonePenalty = ReadRealLine();
}

void TSTInputFileReader::ReadPartialFactorUnitWeight() {
  m_.FPartialFactorUnitWeight = ReadRealLine();
}

void TSTInputFileReader::ReadSoilGroups() {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  // Groups beyond MaxSoilGroups are not read. A position past the model's current count adds a
  // group, and any other position renames the existing one. For example, a model with 2 groups
  // reading 4 names renames groups 1 and 2 and adds groups 3 and 4.
  for (int position = 1; position <= count && position <= TSTGlobals::MaxSoilGroups; ++position) {
    // A name longer than TSTGroup::NameLength is cut to that length before trimming.
    const std::string name = Trim(r.Line().substr(0, TSTGroup::NameLength));
    if (position > m_.SoilGroupCount()) {
      TSTGroup group;
      group.Name = name;
      m_.AddSoilGroup(group);
    } else {
      m_.SetSoilGroupName(position, name);
    }
  }
}

void TSTInputFileReader::ReadModelFactor() {
  // Reading into a new object means the model's factor is replaced only after Read returns; if it
  // throws, the old factor stays.
  auto modelFactor = std::make_unique<TSTModelFactor>();
  modelFactor->Read(f_);
  m_.FModelFactor = std::move(modelFactor);
}

void TSTInputFileReader::ReadEndSection() {
  TSectionReader r(f_);
  m_.FEndSectionHalfLength = r.Real();
  r.EndLine();
  m_.FIsEndSectionFrictionUsed = r.Flag();
  r.EndLine();
}

void TSTInputFileReader::ReadProbabilisticDefaults() {
  // The version goes through a local copy, so the call cannot change versions_.Model.
  int version = versions_.Model;
  m_.FProbabilisticDefaults->SafeRead(f_, version);
}

void TSTInputFileReader::ReadZonePlotData() {
  // The old areas are dropped before reading, so a failed read does not bring them back.
  m_.FZoneAreas = std::make_unique<TSTZoneAreas>();
  m_.FZoneAreas->Read(f_, versions_.Model);
}

void TSTInputFileReader::ReadHorizontalBalance() {
  m_.FHorizontalBalance->Read(f_);
}

void TSTInputFileReader::ReadRequestedCircleSlices() {
  // The slice data is created on first need, and each of the three slice sections sets only its
  // own count.
  if (!m_.FSliceData) m_.FSliceData = std::make_unique<TSTSliceData>();
  m_.FSliceData->CircleSlices = ReadIntegerLine();
}

void TSTInputFileReader::ReadRequestedLiftSlices() {
  if (!m_.FSliceData) m_.FSliceData = std::make_unique<TSTSliceData>();
  m_.FSliceData->LiftSlices = ReadIntegerLine();
}

void TSTInputFileReader::ReadRequestedSpencerSlices() {
  if (!m_.FSliceData) m_.FSliceData = std::make_unique<TSTSliceData>();
  m_.FSliceData->SpencerSlices = ReadIntegerLine();
}
