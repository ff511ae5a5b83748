// The sections of the stability input file in their fixed order.
#include <cmath>

#include "core/keywords.h"
#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "soil/yield_stress.h"
#include "stability/globals.h"
#include "stability/version_registration.h"

namespace {

// Writes a section whose keywords the writer adds around the object's own
// content.
template <class TContent>
void WriteEnclosed(TTextFile& f, const std::string& keyword, TContent&& content) {
  f.WriteLn(keyword);
  content();
  f.WriteLn(EndKeyword(keyword));
}

// Written from a copy that carries the section's keywords, so that the
// model's options stay as they are.
void WriteGeneticAlgorithmOptions(TTextFile& f, const TDGeneticAlgorithmOptions& options,
                                  const std::string& keyword) {
  TDGeneticAlgorithmOptions section;
  section.Assign(options);
  section.BeginKeyword = keyword;
  section.EndKeyword = EndKeyword(keyword);
  section.SafeWrite(f, TSTGlobals::FileVersion);
}

}  // namespace

bool TSTGlobals::WriteSections(TTextFile& f) const {
  const TSTSectionKeywords& k = SectionKeywords();

  // Always written; the chain starts with the titles.
  Check(FGeometry != nullptr, "FGeometry has not been initialized!");
  Check(FSoilList != nullptr, "FSoilList has not been initialized!");
  FileVersionTable().WriteBlock(f);
  FSoilList->WriteToText(f, TDSoilList::FileVersion);
  f.WriteLn();
  FGeometry->WriteGeometrySection(f);
  bool chain = WriteRunIdentificationTitles(f);

  // A step runs only while every earlier chained step succeeded; a chained
  // step's result becomes the chain's.
  auto chained = [&](auto&& writer) {
    if (chain) chain = writer();
  };
  auto unchained = [&](auto&& writer) {
    if (chain) writer();
  };

  unchained([&] { WriteEnclosed(f, k.Model, [&] { FModel->Write(f); }); });
  chained([&] { return WriteFluxaNet(f); });
  if (ForbiddenLineCount() > 0) chained([&] { return WriteForbiddenLines(f); });
  chained([&] { return WriteUnitWeightWater(f); });
  chained([&] { return WriteDegreeOfConsolidation(f); });
  chained([&] { return WriteDegreeTemporaryLoads(f); });
  chained([&] { return WriteDegreeEarthquake(f); });
  chained([&] { return WriteCircles(f); });
  chained([&] {
    bool ok = false;
    WriteEnclosed(f, k.SpencerSlipData, [&] { ok = WriteSpencerSlipData(f, FSlipSpencer1.get()); });
    return ok;
  });
  chained([&] {
    bool ok = false;
    WriteEnclosed(f, k.SpencerSlipData2,
                  [&] { ok = WriteSpencerSlipData(f, FSlipSpencer2.get()); });
    return ok;
  });
  chained([&] { return WriteSpencerSlipInterval(f); });
  if (FMinimalSlipPlaneLength > 0.001) chained([&] { return WriteMinimalSlipPlaneLength(f); });
  if (FZonePenalty > 0.001) chained([&] { return WriteZonePenalty(f); });
  if (std::fabs(FPartialFactorUnitWeight - 1.0) > 0.001)
    chained([&] { return WritePartialFactorUnitWeight(f); });
  chained([&] { return WriteLineLoads(f); });
  chained([&] { return WriteUniformLoads(f); });
  chained([&] {
    bool ok = false;
    WriteEnclosed(f, k.TreeOnSlope, [&] { ok = FTreeOnSlope->SafeWrite(f, FileVersion); });
    return ok;
  });
  chained([&] { return WriteEarthquake(f); });
  unchained([&] {
    WriteEnclosed(f, k.SigmaTauCurves,
                  [&] { FStressCurves->WriteToText(f, TDStressCurveList::FormatVersion); });
  });
  unchained([&] {
    WriteEnclosed(f, k.BondStressDiagrams, [&] {
      FBondStressDiagrams->WriteToText(f, TDBondStressDiagramList::FormatVersion);
    });
  });
  unchained([&] {
    WriteEnclosed(f, k.MeasuredYieldStresses,
                  [&] { FMeasuredYieldStress->SafeWrite(f, TDYieldStress::FormatVersion); });
  });
  if (SoilGroupCount() > 0) chained([&] { return WriteSoilGroups(f); });
  if (GeotextileCount() > 0) chained([&] { return WriteGeotextiles(f); });
  chained([&] { return WriteMinimalRequiredCircleDepth(f); });
  chained([&] { return WriteSlipCircleSelection(f); });
  chained([&] { return WriteStartValueSafetyFactor(f); });
  if (FReferenceLevel) chained([&] { return WriteReferenceLevel(f); });
  chained([&] { return WriteLiftSlipData(f); });
  chained([&] { return WriteExternalWaterLevels(f); });
  chained([&] { return WriteModelFactor(f); });
  chained([&] { return WriteEndSection(f); });
  chained([&] {
    bool ok = false;
    WriteEnclosed(f, k.CalculationOptions,
                  [&] { ok = FCalculationOptions->SafeWrite(f, FileVersion); });
    return ok;
  });
  chained([&] {
    bool ok = false;
    WriteEnclosed(f, k.ProbabilisticDefaults,
                  [&] { ok = FProbabilisticDefaults->SafeWrite(f, FileVersion); });
    return ok;
  });
  chained([&] { return WriteZonePlotData(f); });
  unchained([&] { WriteEnclosed(f, k.HorizontalBalance, [&] { FHorizontalBalance->Write(f); }); });
  if (FSliceData) {
    chained(
        [&] { return WriteRequestedSlices(f, k.RequestedCircleSlices, FSliceData->CircleSlices); });
    chained([&] { return WriteRequestedSlices(f, k.RequestedLiftSlices, FSliceData->LiftSlices); });
    chained([&] {
      return WriteRequestedSlices(f, k.RequestedSpencerSlices, FSliceData->SpencerSlices);
    });
  }
  unchained([&] {
    WriteEnclosed(f, k.SoilResistance, [&] { FModel->SoilResistance->SafeWrite(f, FileVersion); });
  });
  const TSTCalculationOptions& options = *FCalculationOptions;
  unchained([&] {
    WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsBishop,
                                 k.GeneticAlgorithmOptionsBishop);
  });
  unchained([&] {
    WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsLiftVan,
                                 k.GeneticAlgorithmOptionsLiftVan);
  });
  unchained([&] {
    WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsSpencer,
                                 k.GeneticAlgorithmOptionsSpencer);
  });
  if (FNails->Count() > 0)
    unchained([&] { WriteEnclosed(f, k.Nails, [&] { FNails->WriteToText(f, FileVersion); }); });
  unchained([&] {
    WriteEnclosed(f, k.NailTypeDefaults, [&] { FNailTypeDefaults->SafeWrite(f, FileVersion); });
  });
  return chain;
}
