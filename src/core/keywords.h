#pragma once

#include <string>
#include <string_view>

// The begin keywords of the sections of a stability input file, shared by the
// writer and the reader. A section closes with its end keyword: the begin
// keyword with "END OF " inserted after the opening bracket (EndKeyword).
struct TSTSectionKeywords {
  // Their owners write the end keywords of these two.
  std::string SoilCollection = "[SOIL COLLECTION]";
  std::string GeometryData = "[GEOMETRY DATA]";
  // The 1D profile that a geometry file may hold instead of geometry data.
  std::string Geometry1DData = "[GEOMETRY 1D DATA]";

  std::string RunIdentificationTitles = "[RUN IDENTIFICATION TITLES]";
  std::string Model = "[MODEL]";
  std::string FluxaNet = "[FLUXANET]";
  std::string ForbiddenLines = "[FORBIDDEN LINES]";
  std::string UnitWeightWater = "[UNIT WEIGHT WATER]";
  std::string DegreeOfConsolidation = "[DEGREE OF CONSOLIDATION]";
  std::string DegreeTemporaryLoads = "[DEGREE TEMPORARY LOADS]";
  std::string DegreeEarthQuake = "[DEGREE EARTH QUAKE]";
  std::string Circles = "[CIRCLES]";
  std::string SpencerSlipData = "[SPENCER SLIP DATA]";
  std::string SpencerSlipData2 = "[SPENCER SLIP DATA 2]";
  std::string SpencerSlipInterval = "[SPENCER SLIP INTERVAL]";
  std::string MinimalSlipPlaneLength = "[MINIMAL SLIP PLANE LENGTH]";
  std::string ZonePenalty = "[ZONE PENALTY]";
  std::string PartialFactorUnitWeight = "[PARTIAL FACTOR UNIT WEIGHT]";
  std::string LineLoads = "[LINE LOADS]";
  std::string UniformLoads = "[UNIFORM LOADS]";
  std::string TreeOnSlope = "[TREE ON SLOPE]";
  std::string EarthQuake = "[EARTH QUAKE]";
  std::string SigmaTauCurves = "[SIGMA-TAU CURVES]";
  std::string BondStressDiagrams = "[BOND STRESS DIAGRAMS]";
  std::string MeasuredYieldStresses = "[MEASURED YIELD STRESSES]";
  std::string SoilGroups = "[SOILGROUPS]";
  std::string Geotextiles = "[GEOTEXTILES]";
  std::string MinimalRequiredCircleDepth = "[MINIMAL REQUIRED CIRCLE DEPTH]";
  std::string SlipCircleSelection = "[SLIP CIRCLE SELECTION]";
  std::string StartValueSafetyFactor = "[START VALUE SAFETY FACTOR]";
  std::string ReferenceLevelSu = "[REFERENCE LEVEL SU]";
  std::string LiftSlipData = "[LIFT SLIP DATA]";
  std::string MultipleLiftTangents = "[MULTIPLE LIFT TANGENTS]";
  std::string ExternalWaterLevels = "[EXTERNAL WATER LEVELS]";
  std::string ModelFactor = "[MODEL FACTOR]";
  std::string EndSection = "[END SECTION]";
  std::string CalculationOptions = "[CALCULATION OPTIONS]";
  std::string ProbabilisticDefaults = "[PROBABILISTIC DEFAULTS]";
  std::string NewZonePlotData = "[NEWZONE PLOT DATA]";
  std::string HorizontalBalance = "[HORIZONTAL BALANCE]";
  std::string RequestedCircleSlices = "[REQUESTED CIRCLE SLICES]";
  std::string RequestedLiftSlices = "[REQUESTED LIFT SLICES]";
  std::string RequestedSpencerSlices = "[REQUESTED SPENCER SLICES]";
  std::string SoilResistance = "[SOIL RESISTANCE]";
  std::string GeneticAlgorithmOptionsBishop = "[GENETIC ALGORITHM OPTIONS BISHOP]";
  std::string GeneticAlgorithmOptionsLiftVan = "[GENETIC ALGORITHM OPTIONS LIFTVAN]";
  std::string GeneticAlgorithmOptionsSpencer = "[GENETIC ALGORITHM OPTIONS SPENCER]";
  std::string ModelSpecial = "[MODEL SPECIAL]";
  std::string Nails = "[NAILS]";
  std::string Nail = "[NAIL]";
  std::string NailType = "[NAIL TYPE]";
  std::string NailTypeDefaults = "[NAIL TYPE DEFAULTS]";
  std::string LateralStress = "[LATERAL STRESS]";
  std::string ShearStress = "[SHEAR STRESS]";

  // No end keywords.
  std::string ReferenceLevelCu = "[REFERENCE LEVEL CU]";
  std::string Measurements = "[MEASUREMENTS]";

  // A spelling older files use; read, never written.
  std::string UniformLoadsAlternative = "[UNIFORM LOADS ]";
};

// The process-wide table.
const TSTSectionKeywords& SectionKeywords();

// "[X]" gives "[END OF X]".
std::string EndKeyword(std::string_view beginKeyword);

// The keywords inside the geometry section, numbered 1 to 29 as the geometry
// numbers them (GeometrySectionKeyword); every begin keyword is followed by
// its end keyword. The reader recognises exactly these lines.
enum TGeometryKeyword : int {
  gkFileHeader = 1,
  gkGeometryData,
  gkTitles,
  gkEndOfTitles,
  gkExtraTitle,
  gkEndOfExtraTitle,
  gkAccuracy,
  gkEndOfAccuracy,
  gkPoints,
  gkEndOfPoints,
  gkCurves,
  gkEndOfCurves,
  gkBoundaries,
  gkEndOfBoundaries,
  gkPiezoLines,
  gkEndOfPiezoLines,
  gkLayers,
  gkEndOfLayers,
  gkUseProbabilisticDefaults,
  gkEndOfUseProbabilisticDefaults,
  gkStdv,
  gkEndOfStdv,
  gkDistribution,
  gkEndOfDistribution,
  gkPhreaticLine,
  gkEndOfPhreaticLine,
  gkWorldCoordinates,
  gkEndOfWorldCoordinates,
  gkEndOfGeometryData
};
constexpr int GeometrySectionKeywordCount = gkEndOfGeometryData;

// The keyword at index 1..GeometrySectionKeywordCount ("Invalid section
// keyword index" otherwise).
const std::string& GeometrySectionKeyword(int index);
