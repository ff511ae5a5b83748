// The frame of the stability input file: header block, sections, end marker,
// and the safe replacement of the file on disk.
#include <filesystem>
#include <system_error>

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/program_info.h"
#include "platform/signal_cleanup.h"
#include "platform/temp_folder.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "stability/globals.h"

namespace {

const char* kEndOfInputFile = "[END OF INPUT FILE]";

void MoveIntoPlace(const std::string& from, const std::string& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) {
    RemoveFileQuietly(from);
    throw EInOutError("Cannot create file \"" + to + "\": " + error.message());
  }
}

}  // namespace

void TSTGlobals::WriteHeader(TTextFile& f, const std::string& fileName,
                             const std::string& programName, const std::string& programVersion,
                             const std::string& company) const {
  TTimestamp now = CurrentTimestamp();
  f.WriteLn("Input file for " + ProgramName() + " : Stability of earth slopes.");
  f.WriteLn(std::string(78, '='));
  f.WriteLn("COMPANY    : " + company);
  f.WriteLn();
  f.WriteLn("DATE       : " + now.Date);
  f.WriteLn("TIME       : " + now.Time);
  f.WriteLn("FILENAME   : " + fileName);
  f.WriteLn("CREATED BY : " + programName + " version " + programVersion);
  f.WriteLn("==========================    BEGINNING OF DATA     ==========================");
}

bool TSTGlobals::WriteFile(const std::string& fileName, const std::string& programName,
                           const std::string& programVersion, const std::string& company) const {
  bool result = false;
  // The file is written under a name of this process's own beside the target
  // and renamed onto it when complete: the target only ever holds a whole
  // file, also when several processes write it at once (the last rename wins).
  const std::string tempName = [&] {
    try {
      return CreateTemporaryFileBeside(fileName);
    } catch (...) {
      RemoveFileQuietly(fileName);
      throw;
    }
  }();
  TRemoveOnSignal removeOnSignal(tempName);
  try {
    TTextFile f = [&] {
      try {
        return TTextFile::CreateWrite(tempName);
      } catch (const EInOutError& e) {
        throw EInOutError(ReplaceText(e.Message(), tempName, fileName));
      }
    }();
    WriteHeader(f, fileName, programName, programVersion, company);
    result = WriteSections(f);
    f.WriteLn(kEndOfInputFile);
    f.Close();
  } catch (...) {
    RemoveFileQuietly(tempName);
    RemoveFileQuietly(fileName);
    throw;
  }
  if (!result) {
    // A failed save leaves no file, so that nobody takes an older one for its result.
    RemoveFileQuietly(tempName);
    RemoveFileQuietly(fileName);
    return false;
  }
  MoveIntoPlace(tempName, fileName);
  return true;
}

bool TSTGlobals::SaveInputFile(const std::string& programName, const std::string& programVersion,
                               const std::string& company) const {
  Check(FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  const std::string name = programName.empty() ? ProgramName() : programName;
  const std::string version = programVersion.empty() ? ProgramVersion() : programVersion;
  if (FGeometry == nullptr) return false;
  return WriteFile(FKerrowGlobals->FileName, name, version, company);
}
