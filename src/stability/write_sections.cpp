// The sections of the stability input file in their fixed order.
#include <cmath>

#include "core/file_version.h"
#include "core/keywords.h"
#include "geometry/geometry.h"
#include "soil/soil_list.h"
#include "soil/stress_curve.h"
#include "soil/yield_stress.h"
#include "stability/globals.h"
#include "stability/section_writers.h"
#include "stability/version_registration.h"

namespace {

// Writes a section whose keywords the writer adds around the object's own
// content.
template <class TContent>
void WriteEnclosed(TTextFile& f, const std::string& keyword, TContent&& content) {
  // The section keyword, then the content, then the matching end keyword.
  f.WriteLn(keyword);
  content();
  f.WriteLn(EndKeyword(keyword));
}

// Written from a copy that carries the section's keywords, so that the
// model's options stay as they are.
void WriteGeneticAlgorithmOptions(TTextFile& f, const TDGeneticAlgorithmOptions& options,
                                  const std::string& keyword) {
  // Works on a copy, so the options held by the model keep their own keywords.
  TDGeneticAlgorithmOptions section;
  section.Assign(options);
  section.BeginKeyword = keyword;
  section.EndKeyword = EndKeyword(keyword);
  section.SafeWrite(f, TSTGlobals::FileVersion);
}

}  // namespace

void WriteSections(const TSTGlobals& m, TTextFile& f) {
  const TSTSectionKeywords& k = SectionKeywords();
  // Both are checked before the first line is written, so a missing geometry or soil list fails
  // before any output.
  Check(m.FGeometry != nullptr, "FGeometry has not been initialized!");
  Check(m.FSoilList != nullptr, "FSoilList has not been initialized!");
  const int version = TSTGlobals::FileVersion;

  // The version block comes first, then the soil list, a blank line and the geometry.
  FileVersionTable().WriteBlock(f);
  m.FSoilList->WriteToText(f, TDSoilList::FileVersion);
  f.WriteLn();
  m.FGeometry->WriteGeometrySection(f);
  WriteRunIdentificationTitles(m, f);
  WriteEnclosed(f, k.Model, [&] { m.FModel->Write(f); });
  WriteFluxaNet(m, f);
  // Forbidden lines are written only when there are any.
  if (m.ForbiddenLineCount() > 0) WriteForbiddenLines(m, f);
  WriteUnitWeightWater(m, f);
  WriteDegreeOfConsolidation(m, f);
  WriteDegreeTemporaryLoads(m, f);
  WriteDegreeEarthquake(m, f);
  WriteCircles(m, f);
  // Both Spencer sections are always written; a missing plane gives a section holding a count of
  // 0.
  WriteEnclosed(f, k.SpencerSlipData, [&] { WriteSpencerSlipData(f, m.FSlipSpencer1.get()); });
  WriteEnclosed(f, k.SpencerSlipData2, [&] { WriteSpencerSlipData(f, m.FSlipSpencer2.get()); });
  WriteSpencerSlipInterval(m, f);
  // These three are written only when they differ from their neutral value by more than 0.001: a
  // length of 0.0005 or a partial factor of 1.0005 is left out.
  if (m.FMinimalSlipPlaneLength > 0.001) WriteMinimalSlipPlaneLength(m, f);
  if (m.FZonePenalty > 0.001) WriteZonePenalty(m, f);
  if (std::fabs(m.FPartialFactorUnitWeight - 1.0) > 0.001) WritePartialFactorUnitWeight(m, f);
  WriteLineLoads(m, f);
  WriteUniformLoads(m, f);
  WriteEnclosed(f, k.TreeOnSlope, [&] { m.FTreeOnSlope->SafeWrite(f, version); });
  WriteEarthquake(m, f);
  WriteEnclosed(f, k.SigmaTauCurves,
                [&] { m.FStressCurves->WriteToText(f, TDStressCurveList::FormatVersion); });
  WriteEnclosed(f, k.BondStressDiagrams, [&] {
    m.FBondStressDiagrams->WriteToText(f, TDBondStressDiagramList::FormatVersion);
  });
  WriteEnclosed(f, k.MeasuredYieldStresses,
                [&] { m.FMeasuredYieldStress->SafeWrite(f, TDYieldStress::FormatVersion); });
  if (m.SoilGroupCount() > 0) WriteSoilGroups(m, f);
  if (m.GeotextileCount() > 0) WriteGeotextiles(m, f);
  WriteMinimalRequiredCircleDepth(m, f);
  WriteSlipCircleSelection(m, f);
  WriteStartValueSafetyFactor(m, f);
  WriteReferenceLevel(m, f);
  WriteLiftSlipData(m, f);
  WriteExternalWaterLevels(m, f);
  WriteModelFactor(m, f);
  WriteEndSection(m, f);
  WriteEnclosed(f, k.CalculationOptions, [&] { m.FCalculationOptions->SafeWrite(f, version); });
  WriteEnclosed(f, k.ProbabilisticDefaults,
                [&] { m.FProbabilisticDefaults->SafeWrite(f, version); });
  WriteZonePlotData(m, f);
  WriteEnclosed(f, k.HorizontalBalance, [&] { m.FHorizontalBalance->Write(f); });
  // The three requested-slices sections are written only when slice data exists.
  if (m.FSliceData) {
    WriteRequestedSlices(f, k.RequestedCircleSlices, m.FSliceData->CircleSlices);
    WriteRequestedSlices(f, k.RequestedLiftSlices, m.FSliceData->LiftSlices);
    WriteRequestedSlices(f, k.RequestedSpencerSlices, m.FSliceData->SpencerSlices);
  }
  WriteEnclosed(f, k.SoilResistance, [&] { m.FModel->SoilResistance->SafeWrite(f, version); });
  const TSTCalculationOptions& options = *m.FCalculationOptions;
  // The genetic algorithm sections are written in the order Bishop, LiftVan, Spencer, each with
  // its own keyword.
  WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsBishop,
                               k.GeneticAlgorithmOptionsBishop);
  WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsLiftVan,
                               k.GeneticAlgorithmOptionsLiftVan);
  WriteGeneticAlgorithmOptions(f, *options.GeneticAlgorithmOptionsSpencer,
                               k.GeneticAlgorithmOptionsSpencer);
  // Nails are written only when there are any, while their type defaults are always written.
  if (m.FNails->Count() > 0) WriteEnclosed(f, k.Nails, [&] { m.FNails->WriteToText(f, version); });
  WriteEnclosed(f, k.NailTypeDefaults, [&] { m.FNailTypeDefaults->SafeWrite(f, version); });
}
