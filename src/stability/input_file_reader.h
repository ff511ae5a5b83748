#pragma once

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "stability/external_water_levels.h"

class TSTGlobals;
class TDGeneticAlgorithmOptions;
class TSectionReader;
class TSTDocLayer;

// The multiple lift tangents section could not be read.
XML2STI_DECLARE_ERROR(EInputRolvaError, EError);

// A section that could not be read completely: its keyword, the cause, and
// the message for the user of the file.
struct TSTSectionReadError {
  std::string Keyword;
  std::string Reason;
  std::string Message;
};

// The format versions of the file read, from its version block; -1 for an
// entry the file lacks.
struct TSTReadVersions {
  // The block's entries (name=value), former program names mapped to current ones.
  std::vector<std::string> Entries;
  int Model = 0;
  int Soil = 0;
  int Geometry = 0;
  int BondStress = 0;
  int StressCurve = 0;
  int YieldStress = 0;
};

// What reading a stability input file found besides the model.
struct TSTReadReport {
  TSTReadVersions Versions;
  // The sections that could not be read completely, in file order. Reading
  // goes on past a damaged section (what was read of it stays), except past
  // the few sections whose failure ends it; a caller that needs some section
  // whole looks here.
  std::vector<TSTSectionReadError> SectionErrors;
  // Notices for the user of the file (an older Uplift-Van implementation).
  std::vector<std::string> Notices;
  // Whether the whole file was read (no section ended the reading early).
  bool Complete = false;
  // The PL lines at the top and bottom of each layer of the geometry, from
  // layer 1 upward, as the file had them; only for a file read completely.
  std::vector<TSTPLLine> LayerPLLines;
};

// Reads the stability input file fileName into the model, which holds a
// geometry and a soil list already. Sections the file has replace what the
// model held; a section that cannot be read is recorded in the report and
// skipped. EFileVersionError for a damaged version block; EInOutError when
// the file cannot be read.
TSTReadReport ReadInputFile(TSTGlobals& model, const std::string& fileName);

// The reader of one stability input file: the section readers, each reading
// the content of its section into the model right after the section's
// keyword line and raising an error of the general error class when it
// cannot, and what the reading keeps from one section to the next. The
// section readers are grouped in files as the writers are.
class TSTInputFileReader {
 public:
  using TRead = void (TSTInputFileReader::*)();

  TSTInputFileReader(TSTGlobals& model, TTextFile& f, const TSTReadVersions& versions)
      : m_(model), f_(f), versions_(versions) {}

  // The keyword and reader for a trimmed keyword line (any letter case);
  // false for a line that opens no section we read. stopsReading is set for
  // the sections whose failure ends the reading of the file.
  static bool FindReader(const std::string& line, std::string& keyword, TRead& read,
                         bool& stopsReading);

  // Reads the section whose trimmed keyword line (any letter case) was just
  // read; other lines are ignored. A section that cannot be read goes into
  // the report; false only when it was one whose failure ends the reading.
  bool ReadSection(const std::string& line, TSTReadReport& report);

  // Soil, geometry and stress sections read by their own objects.
  void ReadSoilCollection();
  void ReadGeometryData();
  void ReadSigmaTauCurves();
  void ReadBondStressDiagrams();
  void ReadMeasuredYieldStresses();

  // Loads and water (read_load_sections.cpp).
  void ReadFluxaNet();
  void ReadUnitWeightWater();
  void ReadDegreeOfConsolidation();
  void ReadDegreeTemporaryLoads();
  void ReadDegreeEarthquake();
  void ReadLineLoads();
  void ReadUniformLoads();
  void ReadTreeOnSlope();
  void ReadEarthquake();
  void ReadExternalWaterLevels();

  // Slip planes (read_slip_sections.cpp).
  void ReadCircles();
  void ReadSpencerSlipData();
  void ReadSpencerSlipData2();
  void ReadSpencerSlipInterval();
  void ReadMinimalSlipPlaneLength();
  void ReadLiftSlipData();
  void ReadMultipleLiftTangents();

  // Model and calculation options (read_option_sections.cpp).
  void ReadModel();
  void ReadModelSpecial();
  void ReadCalculationOptions();
  void ReadSoilResistance();
  void ReadGeneticAlgorithmOptionsBishop();
  void ReadGeneticAlgorithmOptionsLiftVan();
  void ReadGeneticAlgorithmOptionsSpencer();
  void ReadMinimalRequiredCircleDepth();
  void ReadSlipCircleSelection();
  void ReadStartValueSafetyFactor();
  void ReadReferenceLevelSu();
  void ReadReferenceLevelCu();
  void ReadMeasurements();

  // Assessment and project (read_assessment_sections.cpp).
  void ReadRunIdentificationTitles();
  void ReadZonePenalty();
  void ReadPartialFactorUnitWeight();
  void ReadSoilGroups();
  void ReadModelFactor();
  void ReadEndSection();
  void ReadProbabilisticDefaults();
  void ReadZonePlotData();
  void ReadHorizontalBalance();
  void ReadRequestedCircleSlices();
  void ReadRequestedLiftSlices();
  void ReadRequestedSpencerSlices();

  // Reinforcements (read_reinforcement_sections.cpp).
  void ReadForbiddenLines();
  void ReadGeotextiles();
  void ReadNails();
  void ReadNailTypeDefaults();

 private:
  // One number on a line of its own.
  double ReadRealLine();
  int ReadIntegerLine();
  void ReadSpencerPlane(bool second);
  void ReadDegrees(TSectionReader& r, TSTDocLayer& degrees);
  void ReadGeneticAlgorithmOptions(TDGeneticAlgorithmOptions& options, const std::string& keyword);

  TSTGlobals& m_;
  TTextFile& f_;
  const TSTReadVersions& versions_;
  // The layer count of the degree of consolidation section just read, which
  // the degree sections after it follow; -1 before one is read.
  int readLayerCount_ = -1;
};
