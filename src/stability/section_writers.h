#pragma once

#include <exception>
#include <string>

#include "platform/text_file.h"
#include "stability/input_file_writer.h"

class TSTGlobals;
class TSTDocLayer;
class TSTSlipSpencer;

// The section writers of the stability input file, each writing one whole
// section of the model; WriteSections calls them in the file's order. They
// are grouped in files by subject, as the section readers are.

// Assessment and project (assessment_sections.cpp).
void WriteRunIdentificationTitles(const TSTGlobals& m, TTextFile& f);
void WriteZonePenalty(const TSTGlobals& m, TTextFile& f);
void WritePartialFactorUnitWeight(const TSTGlobals& m, TTextFile& f);
void WriteModelFactor(const TSTGlobals& m, TTextFile& f);
void WriteEndSection(const TSTGlobals& m, TTextFile& f);
void WriteZonePlotData(const TSTGlobals& m, TTextFile& f);
void WriteRequestedSlices(TTextFile& f, const std::string& keyword, int slices);
void WriteSoilGroups(const TSTGlobals& m, TTextFile& f);

// Loads and water (load_sections.cpp).
void WriteFluxaNet(const TSTGlobals& m, TTextFile& f);
void WriteUnitWeightWater(const TSTGlobals& m, TTextFile& f);
void WriteDegreeOfConsolidation(const TSTGlobals& m, TTextFile& f);
void WriteDegreeTemporaryLoads(const TSTGlobals& m, TTextFile& f);
void WriteDegreeEarthquake(const TSTGlobals& m, TTextFile& f);
void WriteLineLoads(const TSTGlobals& m, TTextFile& f);
void WriteUniformLoads(const TSTGlobals& m, TTextFile& f);
void WriteEarthquake(const TSTGlobals& m, TTextFile& f);
void WriteExternalWaterLevels(const TSTGlobals& m, TTextFile& f);

// Model and calculation options (option_sections.cpp).
void WriteMinimalRequiredCircleDepth(const TSTGlobals& m, TTextFile& f);
void WriteStartValueSafetyFactor(const TSTGlobals& m, TTextFile& f);
void WriteReferenceLevel(const TSTGlobals& m, TTextFile& f);
void WriteSlipCircleSelection(const TSTGlobals& m, TTextFile& f);

// Reinforcements (reinforcement_sections.cpp).
void WriteForbiddenLines(const TSTGlobals& m, TTextFile& f);
void WriteGeotextiles(const TSTGlobals& m, TTextFile& f);

// Slip planes (slip_sections.cpp).
void WriteCircles(const TSTGlobals& m, TTextFile& f);
// The content only; a missing plane is written as an empty one.
void WriteSpencerSlipData(TTextFile& f, const TSTSlipSpencer* plane);
void WriteSpencerSlipInterval(const TSTGlobals& m, TTextFile& f);
void WriteMinimalSlipPlaneLength(const TSTGlobals& m, TTextFile& f);
void WriteLiftSlipData(const TSTGlobals& m, TTextFile& f);

// Runs the writer of a section whose values may fail to format (a value
// that is not finite, a water level without its geometry): any error becomes
// EInputFileWriteError naming the section and the cause, which the saver
// reports as a file that could not be written.
template <class TWriter>
void WriteSectionOrFail(const std::string& keyword, TWriter&& writer) {
  try {
    writer();
  } catch (const std::exception& e) {
    throw EInputFileWriteError("Could not write " + keyword + ": " + e.what());
  }
}
