// Reading the model and calculation option sections of the stability input file.
#include <algorithm>
#include <cmath>

#include "core/keywords.h"
#include "geometry/geometry.h"
#include "stability/globals.h"
#include "stability/input_file_reader.h"
#include "stability/section_reader.h"

namespace {

// The reference level as the points of a boundary: the first point of its
// first curve, then the second point of every curve.
void ReferenceLevelFromBoundary(TSTReferenceLevel& level, const TDGeometryBoundary& boundary) {
  // Null curves are skipped. The first non-null curve gives both of its points, and each later one
  // gives only point 2. So curves a-b, b-c, c-d yield a, b, c, d.
  bool first = true;
  for (const TDGeometryCurve* curve : boundary.Curves()) {
    if (curve == nullptr) continue;
    for (int index : {1, 2}) {
      if (index == 1 && !first) continue;
      const TDGeometryPoint* point = curve->PointAt(index);
      if (point != nullptr) level.AddPoint({point->X(), point->Y()});
    }
    // This is cleared only after a non-null curve, so leading null curves do not use up the first
    // curve.
    first = false;
  }
}

}  // namespace

void TSTInputFileReader::ReadModel() {
  m_.FModel->Read(f_);
}

void TSTInputFileReader::ReadModelSpecial() {
  // Only IsAlternativeStrength is used and other lines are skipped. The value is truncated toward
  // zero, so 0.7 gives false while 1.2 or -1.5 give true.
  ReadParameterLines(f_, [this](const std::string& name, const std::string& value) {
    if (name == "IsAlternativeStrength")
      m_.FModel->IsAlternativeStrength = std::trunc(ParameterReal(value)) != 0.0;
  });
}

void TSTInputFileReader::ReadCalculationOptions() {
  int version = versions_.Model;
  m_.FCalculationOptions->SafeRead(f_, version);
}

void TSTInputFileReader::ReadSoilResistance() {
  int version = versions_.Model;
  m_.FModel->SoilResistance->SafeRead(f_, version);
}

void TSTInputFileReader::ReadGeneticAlgorithmOptions(TDGeneticAlgorithmOptions& options,
                                                     const std::string& keyword) {
  // Each of the three option objects gets its own section keyword and end keyword before it reads.
  options.BeginKeyword = keyword;
  options.EndKeyword = EndKeyword(keyword);
  // The local copy keeps versions_.Model unchanged.
  int version = versions_.Model;
  options.SafeRead(f_, version);
}

void TSTInputFileReader::ReadGeneticAlgorithmOptionsBishop() {
  ReadGeneticAlgorithmOptions(*m_.FCalculationOptions->GeneticAlgorithmOptionsBishop,
                              SectionKeywords().GeneticAlgorithmOptionsBishop);
}

void TSTInputFileReader::ReadGeneticAlgorithmOptionsLiftVan() {
  ReadGeneticAlgorithmOptions(*m_.FCalculationOptions->GeneticAlgorithmOptionsLiftVan,
                              SectionKeywords().GeneticAlgorithmOptionsLiftVan);
}

void TSTInputFileReader::ReadGeneticAlgorithmOptionsSpencer() {
  ReadGeneticAlgorithmOptions(*m_.FCalculationOptions->GeneticAlgorithmOptionsSpencer,
                              SectionKeywords().GeneticAlgorithmOptionsSpencer);
}

void TSTInputFileReader::ReadMinimalRequiredCircleDepth() {
  m_.FMinimalCircleDepth = ReadRealLine();
}

void TSTInputFileReader::ReadSlipCircleSelection() {
  // Names absent from the file keep the model's earlier values. The flags treat any nonzero number
  // as true.
  ReadParameterLines(f_, [this](const std::string& name, const std::string& value) {
    if (name == "IsMinXEntryUsed") m_.FIsMinXEntryUsed = ParameterFlag(value);
    if (name == "IsMaxXEntryUsed") m_.FIsMaxXEntryUsed = ParameterFlag(value);
    if (name == "XEntryMin") m_.FXEntryMin = ParameterReal(value);
    if (name == "XEntryMax") m_.FXEntryMax = ParameterReal(value);
  });
}

void TSTInputFileReader::ReadStartValueSafetyFactor() {
  m_.FStartValueSafetyFactor = ReadRealLine();
}

void TSTInputFileReader::ReadReferenceLevelSu() {
  // A fresh level replaces any earlier one, so its points do not add to those of a previous
  // section.
  m_.FReferenceLevel = std::make_unique<TSTReferenceLevel>();
  m_.FReferenceLevel->Read(f_);
}

void TSTInputFileReader::ReadReferenceLevelCu() {
  // Files with a model version above 1004 hold a full reference level section, which is read the
  // same way as the Su section.
  if (versions_.Model > 1004) {
    ReadReferenceLevelSu();
    return;
  }
  // Older files name the boundary that is the reference level.
  int boundaryNumber = 0;
  // An unreadable boundary number becomes 0 instead of failing the read; only EError is caught.
  try {
    boundaryNumber = ReadIntegerLine();
  } catch (const EError&) {
    boundaryNumber = 0;
  }
  // The number is clamped to 0 up to the geometry layer count, so 7 with 5 layers gives 5 and -2
  // gives 0. When BoundaryAt yields nothing, the level keeps no points and its default unit
  // weights.
  boundaryNumber = std::clamp(boundaryNumber, 0, std::max(0, m_.GeometryLayerCount()));
  m_.FReferenceLevel = std::make_unique<TSTReferenceLevel>();
  if (const TDGeometryBoundary* boundary = m_.FGeometry->BoundaryAt(boundaryNumber))
    ReferenceLevelFromBoundary(*m_.FReferenceLevel, *boundary);
}

void TSTInputFileReader::ReadMeasurements() {
  // Any value other than 1, including 0 or 2, means the measurements are not global.
  m_.FModel->IsGlobalMeasurements = ReadIntegerLine() == 1;
}
