/*
 * A reference level keeps its points together with two excavation unit weights. Write puts out
 * both weights, a count, and one x-y line per point, each followed by a label. Read takes the same
 * order through a section reader, calling EndLine after each group. Both paths add points through
 * AddPoint, which stops at MaxPoints.
 */
#include "stability/reference_level.h"

#include "platform/numbers.h"
#include "stability/section_reader.h"

bool TSTReferenceLevel::AddPoint(const TSTCoordinates& point) {
  if (Count() >= MaxPoints) return false;
  points_.push_back(point);
  return true;
}

void TSTReferenceLevel::Write(TTextFile& f) const {
  f.WriteLn(FormatFixed(ExcavationGammaAboveFreaticLevel, 8, 3) + "   " +
            " Excavation gamma above freatic level");
  f.WriteLn(FormatFixed(ExcavationGammaBelowFreaticLevel, 8, 3) + "   " +
            " Excavation gamma below freatic level");
  // The count written always equals the number of points, so Read takes all of them back.
  f.WriteLn(FormatInt(Count(), 8) + "   " + " number of points");
  for (const auto& point : points_)
    f.WriteLn(FormatFixed(point.X, 12, 3) + "   " + FormatFixed(point.Y, 12, 3) + "   " +
              " x   y ");
}

void TSTReferenceLevel::Read(TTextFile& f) {
  TSectionReader r(f);
  ExcavationGammaAboveFreaticLevel = r.Real();
  r.EndLine();
  ExcavationGammaBelowFreaticLevel = r.Real();
  r.EndLine();
  // A negative count reads no points.
  const int count = r.Integer();
  r.EndLine();
  // Never more points than a reference level holds, whatever the count says.
  for (int i = 0; i < count && i < MaxPoints; ++i) {
    TSTCoordinates point;
    point.X = r.Real();
    point.Y = r.Real();
    r.EndLine();
    AddPoint(point);
  }
}
