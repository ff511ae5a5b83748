#pragma once

#include <string>

#include "platform/errors.h"
#include "platform/text_file.h"

class TSTGlobals;
class TDGeneticAlgorithmOptions;
class TSectionReader;
class TSTDocLayer;

// The multiple lift tangents section could not be read.
XML2STI_DECLARE_ERROR(EInputRolvaError, EError);

// The section readers of the stability input file, each reading the content
// of its section into the model right after the section's keyword line. A
// reader returns whether it succeeded or raises an error of the general
// error class; the model's ReadSection turns either into a report. The
// readers are grouped in files as the writers are.
class TSTInputFileReader {
 public:
  using TRead = bool (TSTInputFileReader::*)();

  TSTInputFileReader(TSTGlobals& model, TTextFile& f) : m_(model), f_(f) {}

  // The keyword and reader for a trimmed keyword line (any letter case);
  // false for a line that opens no section we read. stopsReading is set for
  // the sections whose failure ends the reading of the file.
  static bool FindReader(const std::string& line, std::string& keyword, TRead& read,
                         bool& stopsReading);

  // Soil, geometry and stress sections read by their own objects.
  bool ReadSoilCollection();
  bool ReadGeometryData();
  bool ReadSigmaTauCurves();
  bool ReadBondStressDiagrams();
  bool ReadMeasuredYieldStresses();

  // Loads and water (read_load_sections.cpp).
  bool ReadFluxaNet();
  bool ReadUnitWeightWater();
  bool ReadDegreeOfConsolidation();
  bool ReadDegreeTemporaryLoads();
  bool ReadDegreeEarthquake();
  bool ReadLineLoads();
  bool ReadUniformLoads();
  bool ReadTreeOnSlope();
  bool ReadEarthquake();
  bool ReadExternalWaterLevels();

  // Slip planes (read_slip_sections.cpp).
  bool ReadCircles();
  bool ReadSpencerSlipData();
  bool ReadSpencerSlipData2();
  bool ReadSpencerSlipInterval();
  bool ReadMinimalSlipPlaneLength();
  bool ReadLiftSlipData();
  bool ReadMultipleLiftTangents();

  // Model and calculation options (read_option_sections.cpp).
  bool ReadModel();
  bool ReadModelSpecial();
  bool ReadCalculationOptions();
  bool ReadSoilResistance();
  bool ReadGeneticAlgorithmOptionsBishop();
  bool ReadGeneticAlgorithmOptionsLiftVan();
  bool ReadGeneticAlgorithmOptionsSpencer();
  bool ReadMinimalRequiredCircleDepth();
  bool ReadSlipCircleSelection();
  bool ReadStartValueSafetyFactor();
  bool ReadReferenceLevelSu();
  bool ReadReferenceLevelCu();
  bool ReadMeasurements();

  // Assessment and project (read_assessment_sections.cpp).
  bool ReadRunIdentificationTitles();
  bool ReadZonePenalty();
  bool ReadPartialFactorUnitWeight();
  bool ReadSoilGroups();
  bool ReadModelFactor();
  bool ReadEndSection();
  bool ReadProbabilisticDefaults();
  bool ReadZonePlotData();
  bool ReadHorizontalBalance();
  bool ReadRequestedCircleSlices();
  bool ReadRequestedLiftSlices();
  bool ReadRequestedSpencerSlices();

  // Reinforcements (read_reinforcement_sections.cpp).
  bool ReadForbiddenLines();
  bool ReadGeotextiles();
  bool ReadNails();
  bool ReadNailTypeDefaults();

 private:
  // One number on a line of its own.
  double ReadRealLine();
  int ReadIntegerLine();
  bool ReadSpencerPlane(bool second);
  void ReadDegrees(TSectionReader& r, TSTDocLayer& degrees);
  bool ReadGeneticAlgorithmOptions(TDGeneticAlgorithmOptions& options, const std::string& keyword);

  TSTGlobals& m_;
  TTextFile& f_;
};
