// The forbidden line and geotextile sections of the stability input file.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_writers.h"

// Each line takes three file lines: its number, its start and its end. ReadForbiddenLines reads
// the number with Integer and keeps it as the name.
void WriteForbiddenLines(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().ForbiddenLines;
  f.WriteLn(keyword);
  f.WriteLn(FormatInt(m.ForbiddenLineCount(), 3) + "  - Forbidden lines");
  for (int i = 1; i <= m.ForbiddenLineCount(); ++i) {
    const TSTForbiddenLine& line = *m.ForbiddenLine(i);
    // A name that is not an integer is written as the position instead. For example, "abc" at
    // position 2 is written as 2 and comes back named "2".
    f.WriteLn("    " + FormatInt(ItemNumber(line.Name, i), 3));
    f.WriteLn("    " + FormatFixed(line.XStart, 6, 2) + "    " + FormatFixed(line.YStart, 6, 2) +
              "    " + "- X1 Y1 ");
    f.WriteLn("    " + FormatFixed(line.XEnd, 6, 2) + "    " + FormatFixed(line.YEnd, 6, 2) +
              "    " + "- X2 Y2");
  }
  f.WriteLn(EndKeyword(keyword));
}

// Each geotextile takes five lines, in the order ReadGeotextiles expects: number, start, end,
// tensile strength and reduction zone.
void WriteGeotextiles(const TSTGlobals& m, TTextFile& f) {
  const std::string& keyword = SectionKeywords().Geotextiles;
  f.WriteLn(keyword);
  // The count comes first because the reader loops on it, and reading stops at MaxLoads items.
  f.WriteLn(FormatInt(m.GeotextileCount(), 3) + "    " + " = number of items");
  for (int i = 1; i <= m.GeotextileCount(); ++i) {
    const TSTGeoTextile& g = *m.Geotextile(i);
    f.WriteLn("    " + FormatInt(ItemNumber(g.Name, i), 3));
    f.WriteLn(FormatFixed(g.XStart, 10, 2) + " " + FormatFixed(g.YStart, 10, 2) +
              "   = x and y start ");
    f.WriteLn(FormatFixed(g.XEnd, 10, 2) + " " + FormatFixed(g.YEnd, 10, 2) +
              "   = x and y end    ");
    f.WriteLn(FormatFixed(g.TensileStrength(), 10, 2) + "   = effective tensile strength ");
    f.WriteLn(FormatFixed(g.ReductionZone, 10, 2) + "   = reduction zone ");
  }
  f.WriteLn(EndKeyword(keyword));
}
