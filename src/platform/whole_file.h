#pragma once

#include <string>

// Writes bytes as the whole content of fileName: they go to a new file
// beside it first, which then replaces fileName in one step. So the file is
// either complete or, when anything fails, absent (an older one is removed
// as well, so that nobody takes it for the result). EInOutError with the
// system's message on failure.
void WriteWholeFile(const std::string& fileName, const std::string& bytes);

// Removes fileName when it is a regular file; never a folder, never an error.
void RemoveFileQuietly(const std::string& fileName);
