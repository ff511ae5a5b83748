#pragma once

#include <string>

class TSTGlobals;

// The program and version the written file names as its reader.
inline constexpr const char* TargetProgramName = "Pendra";
inline constexpr const char* TargetProgramVersion = "18.2.2.1";

// Writes the model as the stability input file fileName. ECreateRolvaProject
// when the model could not be written, so that a missing file is never
// reported as success.
void SaveModel(TSTGlobals& model, const std::string& fileName);
