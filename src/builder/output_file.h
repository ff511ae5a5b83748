#pragma once

#include <string>
#include <vector>

// The output file of a conversion.

// True when both names lead to the same file: the same file on disk when both
// exist, otherwise the same resolved path.
bool NamesSameFile(const std::string& a, const std::string& b);

// Deletes an existing file named like the output, so that a failed
// conversion leaves none behind. ECreateRolvaProject, before anything is
// deleted, when the output names one of the inputs (empty names are skipped).
void DeleteExistingOutputFile(const std::string& outputName,
                              const std::vector<std::string>& inputNames);
