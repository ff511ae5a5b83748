// Reading the forbidden line, geotextile and nail sections of the stability input file.
#include "stability/globals.h"
#include "stability/input_file_reader.h"
#include "stability/section_reader.h"

void TSTInputFileReader::ReadForbiddenLines() {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  // Lines beyond what the model holds are not read; the rest of the section
  // is skipped.
  for (int i = 0; i < count && m_.ForbiddenLineCount() < TSTGlobals::MaxLoads; ++i) {
    TSTForbiddenLine line;
    line.Name = std::to_string(r.Integer());
    r.EndLine();
    line.XStart = r.Real();
    line.YStart = r.Real();
    r.EndLine();
    line.XEnd = r.Real();
    line.YEnd = r.Real();
    r.EndLine();
    m_.AddForbiddenLine(line);
  }
}

void TSTInputFileReader::ReadGeotextiles() {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  for (int i = 0; i < count && m_.GeotextileCount() < TSTGlobals::MaxLoads; ++i) {
    TSTGeoTextile geotextile;
    geotextile.Name = std::to_string(r.Integer());
    r.EndLine();
    geotextile.XStart = r.Real();
    geotextile.YStart = r.Real();
    r.EndLine();
    geotextile.XEnd = r.Real();
    geotextile.YEnd = r.Real();
    r.EndLine();
    geotextile.SetTensileStrength(r.Real());
    r.EndLine();
    geotextile.ReductionZone = r.Real();
    r.EndLine();
    m_.AddGeotextile(geotextile);
  }
}

void TSTInputFileReader::ReadNails() {
  int version = versions_.Model;
  m_.FNails->ReadFromText(f_, version);
}

void TSTInputFileReader::ReadNailTypeDefaults() {
  int version = versions_.Model;
  m_.FNailTypeDefaults->SafeRead(f_, version);
}
