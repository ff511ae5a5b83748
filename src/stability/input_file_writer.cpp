// The frame of the stability input file: header block, sections, end marker,
// and the file as a whole on disk.

#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/program_info.h"
#include "platform/whole_file.h"
#include "stability/globals.h"

namespace {

const char* kEndOfInputFile = "[END OF INPUT FILE]";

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

bool TSTGlobals::InputFileText(std::string& text, const std::string& programName,
                               const std::string& programVersion,
                               const std::string& company) const {
  Check(FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  const std::string name = programName.empty() ? ProgramName() : programName;
  const std::string version = programVersion.empty() ? ProgramVersion() : programVersion;
  if (FGeometry == nullptr) return false;
  TTextFile f = TTextFile::ToMemory();
  WriteHeader(f, FKerrowGlobals->FileName, name, version, company);
  if (!WriteSections(f)) return false;
  f.WriteLn(kEndOfInputFile);
  text = f.Text();
  return true;
}

// The file is complete or absent: it is written whole beside its target and
// put in place in one step, also when several processes write it at once
// (the last to finish wins). A failed save leaves no file, so that nobody
// takes an older one for its result.
bool TSTGlobals::SaveInputFile(const std::string& programName, const std::string& programVersion,
                               const std::string& company) const {
  Check(FKerrowGlobals != nullptr, "FKerrowGlobals has not been initialized!");
  // A model without geometry is no model: the file is not touched at all.
  if (FGeometry == nullptr) return false;
  std::string text;
  bool written = false;
  try {
    written = InputFileText(text, programName, programVersion, company);
  } catch (...) {
    RemoveFileQuietly(FKerrowGlobals->FileName);
    throw;
  }
  if (!written) {
    RemoveFileQuietly(FKerrowGlobals->FileName);
    return false;
  }
  WriteWholeFile(FKerrowGlobals->FileName, text);
  return true;
}
