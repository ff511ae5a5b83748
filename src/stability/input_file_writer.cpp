// The frame of the stability input file: header block, sections, end marker,
// and the file as a whole on disk.
#include "stability/input_file_writer.h"

#include "platform/clock.h"
#include "platform/program_info.h"
#include "platform/whole_file.h"
#include "stability/globals.h"

namespace {

const char* kEndOfInputFile = "[END OF INPUT FILE]";

void WriteHeader(TTextFile& f, const std::string& fileName, const std::string& programName,
                 const std::string& programVersion, const std::string& company) {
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

// A model without geometry is no model.
void CheckHasGeometry(const TSTGlobals& model) {
  if (model.FGeometry == nullptr) throw EInputFileWriteError("The model has no geometry");
}

// Writes the whole text of the file into f and closes it.
void WriteText(TTextFile& f, const TSTGlobals& model, const std::string& fileName,
               const std::string& programName, const std::string& programVersion,
               const std::string& company) {
  WriteHeader(f, fileName, programName.empty() ? ProgramName() : programName,
              programVersion.empty() ? ProgramVersion() : programVersion, company);
  WriteSections(model, f);
  f.WriteLn(kEndOfInputFile);
  f.Close();
}

}  // namespace

std::string InputFileText(const TSTGlobals& model, const std::string& fileName,
                          const std::string& programName, const std::string& programVersion,
                          const std::string& company) {
  CheckHasGeometry(model);
  TTextFile f = TTextFile::ToMemory();
  WriteText(f, model, fileName, programName, programVersion, company);
  return f.TakeText();
}

// The file is complete or absent: it is written beside its target as it is
// made and put in place in one step, also when several processes write it at
// once (the last to finish wins). A failed save leaves no file, so that
// nobody takes an older one for its result.
void WriteInputFile(const TSTGlobals& model, const std::string& fileName,
                    const std::string& programName, const std::string& programVersion,
                    const std::string& company) {
  CheckHasGeometry(model);  // before anything is touched
  WriteWholeFileInPieces(fileName, [&](const TByteSink& sink) {
    TTextFile f = TTextFile::ToSink(sink);
    WriteText(f, model, fileName, programName, programVersion, company);
  });
}
