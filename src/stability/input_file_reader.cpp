// Reading a stability input file: the scan for section keywords, the table of
// section readers, and what the model derives once a file is read.
#include "stability/input_file_reader.h"

#include <iterator>
#include <string>
#include <utility>

#include "core/file_version.h"
#include "core/keywords.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "platform/text.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "soil/yield_stress.h"
#include "stability/globals.h"
#include "stability/section_reader.h"

namespace {

// The keyword is held as a member pointer into the keyword table, so the strings are taken from
// SectionKeywords() at lookup time.
struct TKeywordReader {
  const std::string TSTSectionKeywords::*Keyword;
  TSTInputFileReader::TRead Read;
  bool StopsReading;
};

using R = TSTInputFileReader;
using K = TSTSectionKeywords;

// In the order of the keyword table; sections without a reader here (the
// nested nail blocks, for one) are skipped.
const TKeywordReader kReaders[] = {
    {&K::SoilCollection, &R::ReadSoilCollection, false},
    {&K::GeometryData, &R::ReadGeometryData, false},
    {&K::RunIdentificationTitles, &R::ReadRunIdentificationTitles, false},
    {&K::Model, &R::ReadModel, false},
    {&K::FluxaNet, &R::ReadFluxaNet, false},
    {&K::ForbiddenLines, &R::ReadForbiddenLines, false},
    {&K::UnitWeightWater, &R::ReadUnitWeightWater, false},
    {&K::DegreeOfConsolidation, &R::ReadDegreeOfConsolidation, false},
    {&K::DegreeTemporaryLoads, &R::ReadDegreeTemporaryLoads, false},
    {&K::DegreeEarthQuake, &R::ReadDegreeEarthquake, false},
    {&K::Circles, &R::ReadCircles, false},
    {&K::SpencerSlipData, &R::ReadSpencerSlipData, false},
    {&K::SpencerSlipData2, &R::ReadSpencerSlipData2, false},
    {&K::SpencerSlipInterval, &R::ReadSpencerSlipInterval, false},
    {&K::MinimalSlipPlaneLength, &R::ReadMinimalSlipPlaneLength, false},
    {&K::ZonePenalty, &R::ReadZonePenalty, false},
    {&K::PartialFactorUnitWeight, &R::ReadPartialFactorUnitWeight, false},
    {&K::LineLoads, &R::ReadLineLoads, false},
    {&K::UniformLoads, &R::ReadUniformLoads, false},
    {&K::TreeOnSlope, &R::ReadTreeOnSlope, false},
    {&K::EarthQuake, &R::ReadEarthquake, false},
    {&K::SigmaTauCurves, &R::ReadSigmaTauCurves, false},
    {&K::BondStressDiagrams, &R::ReadBondStressDiagrams, false},
    {&K::MeasuredYieldStresses, &R::ReadMeasuredYieldStresses, false},
    {&K::SoilGroups, &R::ReadSoilGroups, false},
    {&K::Geotextiles, &R::ReadGeotextiles, false},
    {&K::MinimalRequiredCircleDepth, &R::ReadMinimalRequiredCircleDepth, false},
    {&K::SlipCircleSelection, &R::ReadSlipCircleSelection, false},
    {&K::StartValueSafetyFactor, &R::ReadStartValueSafetyFactor, false},
    {&K::ReferenceLevelSu, &R::ReadReferenceLevelSu, false},
    {&K::LiftSlipData, &R::ReadLiftSlipData, false},
    {&K::MultipleLiftTangents, &R::ReadMultipleLiftTangents, false},
    {&K::ExternalWaterLevels, &R::ReadExternalWaterLevels, false},
    {&K::ModelFactor, &R::ReadModelFactor, false},
    {&K::EndSection, &R::ReadEndSection, false},
    {&K::CalculationOptions, &R::ReadCalculationOptions, false},
    {&K::ProbabilisticDefaults, &R::ReadProbabilisticDefaults, false},
    {&K::NewZonePlotData, &R::ReadZonePlotData, false},
    {&K::HorizontalBalance, &R::ReadHorizontalBalance, false},
    {&K::RequestedCircleSlices, &R::ReadRequestedCircleSlices, false},
    {&K::RequestedLiftSlices, &R::ReadRequestedLiftSlices, false},
    {&K::RequestedSpencerSlices, &R::ReadRequestedSpencerSlices, false},
    {&K::SoilResistance, &R::ReadSoilResistance, false},
    {&K::GeneticAlgorithmOptionsBishop, &R::ReadGeneticAlgorithmOptionsBishop, false},
    {&K::GeneticAlgorithmOptionsLiftVan, &R::ReadGeneticAlgorithmOptionsLiftVan, false},
    {&K::GeneticAlgorithmOptionsSpencer, &R::ReadGeneticAlgorithmOptionsSpencer, false},
    {&K::ModelSpecial, &R::ReadModelSpecial, false},
    {&K::Nails, &R::ReadNails, false},
    {&K::NailTypeDefaults, &R::ReadNailTypeDefaults, false},
    {&K::ReferenceLevelCu, &R::ReadReferenceLevelCu, true},
    {&K::Measurements, &R::ReadMeasurements, true},
    {&K::UniformLoadsAlternative, &R::ReadUniformLoads, false},
};

const char* kUpliftVanNotice =
    "This file was created with an older version that has a different implementation of the "
    "Uplift Van method.";
// Appended to kUpliftVanNotice, with a carriage return between them, to form one notice.
const char* kRecalculationNotice = "Please note that results can be different after recalculation.";

}  // namespace

bool TSTInputFileReader::FindReader(const std::string& line, std::string& keyword, TRead& read,
                                    bool& stopsReading) {
  const TSTSectionKeywords& keywords = SectionKeywords();
  // The first matching entry wins. Both the UniformLoads and the UniformLoadsAlternative keywords
  // lead to ReadUniformLoads. Only ReferenceLevelCu and Measurements end the reading when they
  // fail.
  for (const TKeywordReader& entry : kReaders) {
    if (!SameText(line, keywords.*entry.Keyword)) continue;
    keyword = keywords.*entry.Keyword;
    read = entry.Read;
    stopsReading = entry.StopsReading;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
// The sections read by their own objects

void TSTInputFileReader::ReadSoilCollection() {
  // ReadFromText takes the version by reference; the local copy keeps versions_ unchanged for the
  // other sections.
  int version = versions_.Soil;
  m_.FSoilList->ReadFromText(f_, version);
}

void TSTInputFileReader::ReadGeometryData() {
  // The section describes the whole geometry: it replaces what the model held.
  m_.FGeometry->Clear();
  // False means the file ended before the end keyword of the geometry section.
  if (!m_.FGeometry->ReadGeometrySection(f_))
    throw EGeometryError("The file ends before " + GeometrySectionKeyword(gkEndOfGeometryData));
}

void TSTInputFileReader::ReadSigmaTauCurves() {
  int version = versions_.StressCurve;
  m_.FStressCurves->ReadFromText(f_, version);
}

void TSTInputFileReader::ReadBondStressDiagrams() {
  int version = versions_.BondStress;
  m_.FBondStressDiagrams->ReadFromText(f_, version);
}

void TSTInputFileReader::ReadMeasuredYieldStresses() {
  int version = versions_.YieldStress;
  m_.FMeasuredYieldStress->SafeRead(f_, version);
}

// ---------------------------------------------------------------------------
// The file

bool TSTInputFileReader::ReadSection(const std::string& line, TSTReadReport& report) {
  std::string keyword;
  TRead read = nullptr;
  bool stopsReading = false;
  // A line opening no section we read counts as success; the main loop then passes over the lines
  // up to the next '[' line.
  if (!FindReader(line, keyword, read, stopsReading)) return true;
  // Only EError is caught here; any other exception leaves ReadInputFile.
  try {
    (this->*read)();
    return true;
  } catch (const EError& e) {
    // A failure in a stopping section adds a request to pick another file and returns false, which
    // ends the main loop.
    if (stopsReading) {
      const std::string reason = "Error reading " + keyword;
      report.SectionErrors.push_back(
          {keyword, reason + ": " + e.Message(), reason + "\n\r" + "Please select other file."});
      return false;
    }
    // Other failures are recorded and reading goes on from wherever the failed reader stopped, so
    // what it had read stays in the model.
    report.SectionErrors.push_back({keyword, e.Message(), "Input file read error: " + e.Message()});
    return true;
  }
}

namespace {

// The first version block of the file's text, read from a copy of the text
// so that the sections are read after it from the start again.
TSTReadVersions ReadFileVersions(TTextFile f) {
  // The text file is taken by value, so scanning moves only this copy. The scan stops at the first
  // begin keyword. Without one, the table stays empty and every version takes the value GetVersion
  // gives for a missing entry.
  TDFileVersion table;
  while (!f.Eof()) {
    if (Trim(f.ReadLine()) == TDFileVersion::BeginKeyword) {
      table.ReadBlock(f);
      break;
    }
  }
  TSTReadVersions versions;
  versions.Entries = table.Entries();
  // The model version is stored in the block under the name "Pendra".
  versions.Model = table.GetVersion("Pendra");
  versions.Soil = table.GetVersion("Soil");
  versions.Geometry = table.GetVersion("Geometry");
  versions.BondStress = table.GetVersion("BondStressDiagram");
  versions.StressCurve = table.GetVersion("StressCurve");
  versions.YieldStress = table.GetVersion("YieldStress");
  return versions;
}

std::vector<TSTPLLine> LayerPLLines(const TDGeometry& geometry) {
  // Layers run from 1 to LayerCount. A layer without a boundary is skipped, so the result can be
  // shorter than the layer count.
  std::vector<TSTPLLine> lines;
  for (int layer = 1; layer <= geometry.LayerCount(); ++layer) {
    const TDGeometryBoundary* boundary = geometry.BoundaryAt(layer);
    if (boundary != nullptr) lines.push_back({boundary->PLLineAtTop, boundary->PLLineAtBottom});
  }
  return lines;
}

// Files of before format version 1006 had no dilatancy of their own: it
// followed the friction angle, unless the file asks for the alternative
// strength.
void ApplyOldDilatancy(TSTGlobals& model, int version) {
  // With version 1004 and no alternative strength, every soil's dilatancy becomes its friction
  // angle. A file without a version block has its model version from the missing entry, which is
  // below 1006, so it is treated the same way.
  if (version >= 1006 || model.FModel->IsAlternativeStrength) return;
  for (int i = 0; i < model.FSoilList->Count(); ++i)
    if (TDSoil* soil = model.FSoilList->Soils(i)) soil->SoilDilatancy = soil->SoilPhi;
}

}  // namespace

TSTReadReport ReadInputFile(TSTGlobals& model, const std::string& fileName) {
  Check(model.FGeometry != nullptr, "FGeometry has not been initialized!");
  Check(model.FSoilList != nullptr, "FSoilList has not been initialized!");
  // The file is read once; the versions come from a copy of its text.
  TTextFile f = TTextFile::OpenRead(fileName);
  TSTReadReport report;
  // The versions are read before any section, from a copy of the text, so f is still at its start
  // for the section loop.
  report.Versions = ReadFileVersions(TTextFile::FromText(f.Text()));
  const int version = report.Versions.Model;

  TSTInputFileReader reader(model, f, report.Versions);
  bool ok = true;
  while (ok && !f.Eof()) {
    const std::string line = Trim(f.ReadLine());
    // Only trimmed lines starting with '[' go to ReadSection. A false result stops the loop, and
    // the rest of the file is left unread.
    if (!line.empty() && line.front() == '[') ok = reader.ReadSection(line, report);
  }
  f.Close();

  report.Complete = ok;
  // The layer PL lines are taken from the geometry only after a complete read.
  if (ok) report.LayerPLLines = LayerPLLines(*model.FGeometry);
  // The dilatancy rule is applied even when the reading stopped early.
  ApplyOldDilatancy(model, version);
  // The notice is given only for a complete read of a file below version 1005 that uses
  // Uplift-Van.
  if (ok && version < 1005 && model.FModel->CalculationModel == TSTModelType::mtUpliftVan)
    report.Notices.push_back(std::string(kUpliftVanNotice) + "\r" + kRecalculationNotice);
  return report;
}

// ---------------------------------------------------------------------------
// Helpers of the section readers

double TSTInputFileReader::ReadRealLine() {
  TSectionReader r(f_);
  const double value = r.Real();
  // EndLine finishes the line after the number, so the next read starts on the following line.
  r.EndLine();
  return value;
}

int TSTInputFileReader::ReadIntegerLine() {
  TSectionReader r(f_);
  const int value = r.Integer();
  r.EndLine();
  // Like ReadRealLine, the rest of the line after the integer is consumed before returning.
  return value;
}
