#pragma once

#include <string>

#include "platform/errors.h"
#include "platform/text_file.h"

class TSTGlobals;

// The model could not be written as a stability input file: it has no
// geometry, or one of its sections could not be written; carries the cause.
XML2STI_DECLARE_ERROR(EInputFileWriteError, EError);

// The whole stability input file of the model, as text; the header names
// fileName and the program that made it (this program when programName or
// programVersion is empty). Writing never changes the model.
std::string InputFileText(const TSTGlobals& model, const std::string& fileName,
                          const std::string& programName, const std::string& programVersion,
                          const std::string& company);

// Writes the whole stability input file to fileName, complete or not at all:
// on any error no file is left there, not even an older one, except that a
// model without geometry leaves the file untouched.
void WriteInputFile(const TSTGlobals& model, const std::string& fileName,
                    const std::string& programName, const std::string& programVersion,
                    const std::string& company);

// Everything between the header block and the end marker.
void WriteSections(const TSTGlobals& model, TTextFile& f);
