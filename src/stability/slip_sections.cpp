// The slip plane sections of the stability input file.
#include "core/keywords.h"
#include "platform/numbers.h"
#include "stability/globals.h"
#include "stability/section_writers.h"

namespace {

const std::string kGap = "    ";

// Both values are 13 wide with 3 decimals, the count is 4 wide, and each field is separated by
// four spaces.
std::string GridLine(double from, double to, int count, const char* text) {
  return FormatFixed(from, 13, 3) + kGap + FormatFixed(to, 13, 3) + kGap + FormatInt(count, 4) +
         kGap + text;
}

// The X line, then the level line of a grid; the texts end either line.
void WriteGrid(TTextFile& f, const TSTGrid& grid, const std::string& xText,
               const std::string& yText) {
  f.WriteLn(GridLine(grid.XLeft, grid.XRight, grid.XCount, xText.c_str()));
  f.WriteLn(GridLine(grid.YBottom, grid.YTop, grid.YCount, yText.c_str()));
}

}  // namespace

void WriteCircles(const TSTGlobals& m, TTextFile& f) {
  const TSTSlipCircle defaults;
  // Without a slip circle definition, a default-constructed one is written, so the section is
  // always present.
  const TSTSlipCircle& c = m.FSlipCircle ? *m.FSlipCircle : defaults;
  const std::string& keyword = SectionKeywords().Circles;
  f.WriteLn(keyword);
  WriteGrid(f, c.Grid(), "X-direction", "Y-direction");
  // The tangent line is written top first, then bottom, which is the reverse of the tangent line
  // in the lift section.
  f.WriteLn(GridLine(c.TangentLineTop, c.TangentLineBottom, c.TangentLineCount(), "Tangent lines"));
  f.WriteLn(FormatFixed(c.FixedPointX, 13, 3) + kGap + FormatFixed(c.FixedPointY, 13, 3) + kGap +
            (c.IsFixedPointUsed ? "   1" + kGap + "fixed point used "
                                : "   0" + kGap + "no fixed point used "));
  f.WriteLn(EndKeyword(keyword));
}

void WriteSpencerSlipData(TTextFile& f, const TSTSlipSpencer* plane) {
  const TSTSlipSpencer empty;
  // A missing plane writes a count of 0 and no point lines.
  const TSTSlipSpencer& p = plane != nullptr ? *plane : empty;
  f.WriteLn(FormatInt(p.Count(), 13) + "    Number of points");
  // i stays within 1..Count, so Point never returns nullptr here.
  for (int i = 1; i <= p.Count(); ++i)
    f.WriteLn(FormatFixed(p.Point(i)->X, 13, 3) + kGap + FormatFixed(p.Point(i)->Y, 13, 3));
}

void WriteSpencerSlipInterval(const TSTGlobals& m, TTextFile& f) {
  // A formatting failure becomes EInputFileWriteError naming this section.
  WriteSectionOrFail(SectionKeywords().SpencerSlipInterval, [&] {
    const std::string& keyword = SectionKeywords().SpencerSlipInterval;
    f.WriteLn(keyword);
    f.WriteLn("  " + FormatInt(m.FSpencerSlipInterval) + " : Slip spencer interval");
    f.WriteLn(EndKeyword(keyword));
  });
}

void WriteMinimalSlipPlaneLength(const TSTGlobals& m, TTextFile& f) {
  WriteSectionOrFail(SectionKeywords().MinimalSlipPlaneLength, [&] {
    const std::string& keyword = SectionKeywords().MinimalSlipPlaneLength;
    f.WriteLn(keyword);
    f.WriteLn("  " + FormatFixed(m.FMinimalSlipPlaneLength, 13, 3) + " : Slip plane length");
    f.WriteLn(EndKeyword(keyword));
  });
}

void WriteLiftSlipData(const TSTGlobals& m, TTextFile& f) {
  const TSTSlipLift defaults;
  const TSTSlipLift& l = m.FSlipLift ? *m.FSlipLift : defaults;
  const std::string& keyword = SectionKeywords().LiftSlipData;
  f.WriteLn(keyword);
  WriteGrid(f, l.LeftGrid(), "X-direction Left", "Y-direction Left");
  WriteGrid(f, l.RightGrid(), "X-direction Right", "Y-direction Right");
  f.WriteLn(GridLine(l.TangentLineBottom, l.TangentLineTop, l.TangentLineCount(),
                     "Y-direction tangent lines"));
  std::string automatic = FormatInt(l.IsAutomaticTangents ? 1 : 0, 13);
  // Seven gaps of padding follow the flag before its text.
  for (int k = 0; k < 7; ++k) automatic += kGap;
  f.WriteLn(automatic + " Automatic grid calculation (1)");
  // The multiple-tangents section is nested inside the lift section, between its content and its
  // end keyword, and only when the flag is set.
  if (l.IsMultipleTangents) {
    const std::string& tangents = SectionKeywords().MultipleLiftTangents;
    f.WriteLn(tangents);
    f.WriteLn(FormatInt(static_cast<std::int64_t>(l.TangentLevels.size()), 13) + kGap +
              "Number of tangentlines");
    // The levels are written in the order they are held, one per line.
    for (double level : l.TangentLevels) f.WriteLn(FormatFixed(level, 13, 3));
    f.WriteLn(EndKeyword(tangents));
  }
  f.WriteLn(EndKeyword(keyword));
}
