// Reading a stability input file: the scan for section keywords, the table of
// section readers, and what the model derives once a file is read.
#include "stability/input_file_reader.h"

#include <iterator>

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
const char* kRecalculationNotice = "Please note that results can be different after recalculation.";

}  // namespace

bool TSTInputFileReader::FindReader(const std::string& line, std::string& keyword, TRead& read,
                                    bool& stopsReading) {
  const TSTSectionKeywords& keywords = SectionKeywords();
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

bool TSTInputFileReader::ReadSoilCollection() {
  int version = m_.FSoilVersion;
  m_.FSoilList->ReadFromText(f_, version);
  return true;
}

bool TSTInputFileReader::ReadGeometryData() {
  // The section describes the whole geometry: it replaces what the model held.
  m_.FGeometry->Clear();
  if (!m_.FGeometry->ReadGeometrySection(f_))
    throw EGeometryError("The file ends before " + GeometrySectionKeyword(gkEndOfGeometryData));
  return true;
}

bool TSTInputFileReader::ReadSigmaTauCurves() {
  int version = m_.FStressCurveVersion;
  m_.FStressCurves->ReadFromText(f_, version);
  return true;
}

bool TSTInputFileReader::ReadBondStressDiagrams() {
  int version = m_.FBondStressVersion;
  m_.FBondStressDiagrams->ReadFromText(f_, version);
  return true;
}

bool TSTInputFileReader::ReadMeasuredYieldStresses() {
  int version = m_.FYieldStressVersion;
  m_.FMeasuredYieldStress->SafeRead(f_, version);
  m_.FYieldStresses = m_.FMeasuredYieldStress->Points();
  return true;
}

// ---------------------------------------------------------------------------
// The model

bool TSTGlobals::ReadSection(TTextFile& f, const std::string& line) {
  std::string keyword;
  TSTInputFileReader::TRead read = nullptr;
  bool stopsReading = false;
  if (!TSTInputFileReader::FindReader(line, keyword, read, stopsReading)) return true;
  TSTInputFileReader reader(*this, f);
  bool ok = false;
  try {
    ok = (reader.*read)();
  } catch (const EError& e) {
    FSectionReadErrors.push_back({keyword, e.Message()});
    if (OnReadError) OnReadError(*this, "Input file read error: " + e.Message());
    return true;
  }
  if (ok) return true;
  const std::string message = "Error reading " + keyword;
  FSectionReadErrors.push_back({keyword, message});
  if (OnReadError) OnReadError(*this, message + "\n\r" + "Please select other file.");
  return !stopsReading;
}

namespace {

void StoreFileVersions(TSTGlobals& model) {
  const TDFileVersion& versions = model.FFileVersion;
  model.FModelVersion = versions.GetVersion("Pendra");
  model.FSoilVersion = versions.GetVersion("Soil");
  model.FGeometryVersion = versions.GetVersion("Geometry");
  model.FBondStressVersion = versions.GetVersion("BondStressDiagram");
  model.FStressCurveVersion = versions.GetVersion("StressCurve");
  model.FYieldStressVersion = versions.GetVersion("YieldStress");
}

void RebuildLiftPLLines(TSTGlobals& model) {
  auto lines = std::make_unique<TSTLiftPLLines>();
  for (int layer = 1; layer <= model.FGeometry->LayerCount(); ++layer) {
    const TDGeometryBoundary* boundary = model.FGeometry->BoundaryAt(layer);
    if (boundary != nullptr)
      lines->Layers.push_back({boundary->PLLineAtTop, boundary->PLLineAtBottom});
  }
  model.FLiftPLLines = std::move(lines);
}

// Files of before format version 1006 had no dilatancy of their own: it
// followed the friction angle, unless the file asks for the alternative
// strength.
void ApplyOldDilatancy(TSTGlobals& model, int version) {
  if (version >= 1006 || model.FModel->IsAlternativeStrength) return;
  for (int i = 0; i < model.FSoilList->Count(); ++i)
    if (TDSoil* soil = model.FSoilList->Soils(i)) soil->SoilDilatancy = soil->SoilPhi;
}

}  // namespace

void TSTGlobals::ReadInputFile() {
  Check(FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  Check(FGeometry != nullptr, "FGeometry has not been initialized!");
  Check(FSoilList != nullptr, "FSoilList has not been initialized!");
  const std::string fileName = FKerrowGlobals->FileName;
  TTextFile f = TTextFile::OpenRead(fileName);
  FFileVersion.ReadFromFile(fileName);
  StoreFileVersions(*this);
  const int version = FModelVersion;
  readLayerCount_ = -1;
  FSectionReadErrors.clear();

  bool ok = true;
  while (ok && !f.Eof()) {
    const std::string line = Trim(f.ReadLine());
    if (!line.empty() && line.front() == '[') ok = ReadSection(f, line);
  }
  f.Close();

  if (ok) RebuildLiftPLLines(*this);
  ApplyOldDilatancy(*this, version);
  if (OnReadMessage && ok && version < 1005 &&
      FModel->CalculationModel == TSTModelType::mtUpliftVan)
    OnReadMessage(*this, std::string(kUpliftVanNotice) + "\r" + kRecalculationNotice);
}

// ---------------------------------------------------------------------------
// Helpers of the section readers

double TSTInputFileReader::ReadRealLine() {
  TSectionReader r(f_);
  const double value = r.Real();
  r.EndLine();
  return value;
}

int TSTInputFileReader::ReadIntegerLine() {
  TSectionReader r(f_);
  const int value = r.Integer();
  r.EndLine();
  return value;
}
