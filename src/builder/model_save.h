#pragma once

#include <functional>
#include <string>

class TSTGlobals;

// The program and version the written file names as its reader.
inline constexpr const char* TargetProgramName = "Pendra";
inline constexpr const char* TargetProgramVersion = "18.2.2.1";

// Puts the text of a built model's file on disk (with a picture beside it,
// say); the model is at hand for whatever goes with the file.
using TModelFileWriter = std::function<void(const TSTGlobals& model, const std::string& fileName,
                                            const std::string& text)>;

// Writes the model as the stability input file fileName, through `write`
// when given (whole, as WriteWholeFile writes it, otherwise).
// ECreateRolvaProject when the model could not be written, so that a missing
// file is never reported as success; no older file is left then.
void SaveModel(const TSTGlobals& model, const std::string& fileName,
               const TModelFileWriter& write = {});
