/*
 * Writes and reads the zone plot and model factor sections as one value per line, in a fixed order
 * that Read follows exactly as Write lays it out. Write formats each real as fixed point, width 12
 * with two decimals, followed by a label. Read takes each value through a section reader and ends
 * the line after it, so the labels are passed over. Flags and the stability side are written as 0
 * or 1 at the start of their line and read back with Flag or Integer.
 */
#include "stability/assessment.h"

#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "soil/point_lines.h"
#include "stability/section_reader.h"

namespace {

// The label text carries its own leading separator, so value and label share one line.
void WriteValue(TTextFile& f, double value, const char* text) {
  f.WriteLn(FormatFixed(value, 12, 2) + text);
}

}  // namespace

void TSTZoneAreas::Write(TTextFile& f) const {
  WriteValue(f, DikeTableHeight, " = Diketable Height [m]");
  // Only the magnitude is written, so a negative width reads back as positive.
  WriteValue(f, std::fabs(WidthTopRestProfile), " = Width top rest profile [m]");
  WriteValue(f, XStartZone, " = X co-ordinate indicating start of zone [m]");
  WriteValue(f, BoundaryMHWInfluenceX, " = Boundary of M.H.W influence at X [m]");
  WriteValue(f, BoundaryMHWInfluenceY, " = Boundary of M.H.W influence at Y [m]");
  WriteValue(f, SafetyZone1a, " = Required safety in zone 1a");
  WriteValue(f, SafetyZone1b, " = Required safety in zone 1b");
  WriteValue(f, SafetyZone2a, " = Required safety in zone 2a");
  WriteValue(f, SafetyZone2b, " = Required safety in zone 2b");
  WriteValue(f, LeftSideMinimumRoad, " = Left side minimum road [m]");
  WriteValue(f, RightSideMinimumRoad, " = Right side minimum road [m]");
  WriteValue(f, SafetyZone3a, " = Required safety in zone 3a");
  WriteValue(f, SafetyZone3b, " = Required safety in zone 3b");
  // Only sides 0 and 1 produce a line here; any other value writes nothing for the side.
  if (StabilitySide == 0) f.WriteLn("   0    Stability calculation at left side");
  if (StabilitySide == 1) f.WriteLn("   1    Stability calculation at right side");
  WriteValue(f, RemoldingReductionFactor, " = Remolding reduction factor");
  WriteValue(f, SchematizationReductionFactor, " = Schematization reduction factor");
  // The flag is written as 1 or 0 at the start of the line, where Read takes it with Flag.
  f.WriteLn(IsOvertoppingAtMost01 ? "   1    Overtopping condition less or equal 0.1 l/m/s"
                                  : "   0    Overtopping condition more then 0.1 l/m/s");
}

void TSTModelFactor::Write(TTextFile& f) const {
  // Model factor lines get four spaces ahead of the width-12 field, which zone lines do not.
  const std::string lead = "    ";
  f.WriteLn(lead + FormatFixed(LimitValueStabilityFactor, 12, 2) +
            " = Limit value stability factor");
  f.WriteLn(lead + FormatFixed(LimitValueStdDev, 12, 2) +
            " = Standard deviation for limit value stability factor");
  f.WriteLn(lead + FormatFixed(ReferenceStdDevConsolidation, 12, 2) +
            " = Reference standard deviation for degree of consolidation");
  f.WriteLn(lead + FormatFixed(SectionLength, 12, 2) + " = Length of the section");
  // The flag is written as a bare 1 or 0 after the indent.
  f.WriteLn(lead + (IsEndSectionContributionUsed ? "1" : "0") +
            " = Use contribution of end section");
  f.WriteLn(lead + FormatFixed(LateralStressRatio, 12, 2) + " = Lateral stress ratio");
  f.WriteLn(lead + FormatFixed(EdgeVariationCoefficient, 12, 2) +
            " = Coefficient of variation contribution edge of section");
}

namespace {

// Each real sits alone on its line, so the line is closed right after the value.
double ReadValue(TSectionReader& r) {
  double value = r.Real();
  r.EndLine();
  return value;
}

}  // namespace

void TSTZoneAreas::Read(TTextFile& f, int modelVersion) {
  TSectionReader r(f);
  DikeTableHeight = ReadValue(r);
  // Version 1003 and older files have no width line. The member then keeps its prior value, which
  // is 3.0 for a fresh object.
  if (modelVersion > 1003) WidthTopRestProfile = ReadValue(r);
  XStartZone = ReadValue(r);
  BoundaryMHWInfluenceX = ReadValue(r);
  BoundaryMHWInfluenceY = ReadValue(r);
  SafetyZone1a = ReadValue(r);
  SafetyZone1b = ReadValue(r);
  SafetyZone2a = ReadValue(r);
  SafetyZone2b = ReadValue(r);
  LeftSideMinimumRoad = ReadValue(r);
  RightSideMinimumRoad = ReadValue(r);
  SafetyZone3a = ReadValue(r);
  SafetyZone3b = ReadValue(r);
  // The integer becomes a byte through RoundedInteger under the name StabilitySide. Nothing here
  // limits it to 0 or 1.
  StabilitySide = RoundedInteger<std::uint8_t>(r.Integer(), "StabilitySide");
  r.EndLine();
  RemoldingReductionFactor = ReadValue(r);
  SchematizationReductionFactor = ReadValue(r);
  // The flag is followed by its label, so the line is closed after it.
  IsOvertoppingAtMost01 = r.Flag();
  r.EndLine();
}

void TSTModelFactor::Read(TTextFile& f) {
  TSectionReader r(f);
  // The order matches Write line for line, with the flag read in fifth place.
  LimitValueStabilityFactor = ReadValue(r);
  LimitValueStdDev = ReadValue(r);
  ReferenceStdDevConsolidation = ReadValue(r);
  SectionLength = ReadValue(r);
  IsEndSectionContributionUsed = r.Flag();
  r.EndLine();
  LateralStressRatio = ReadValue(r);
  EdgeVariationCoefficient = ReadValue(r);
}
