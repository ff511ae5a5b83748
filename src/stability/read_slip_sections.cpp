// Reading the slip plane sections of the stability input file.
#include "stability/globals.h"
#include "stability/input_file_reader.h"
#include "stability/section_reader.h"

namespace {

// The levels of the multiple tangents kept at most: every level added is
// compared with those held, so an endless list would take quadratic time.
constexpr int kMaxTangentLevels = 1000;

struct TGridLine {
  double From = 0.0;
  double To = 0.0;
  int Count = 0;
};

TGridLine ReadGridLine(TSectionReader& r) {
  TGridLine line;
  line.From = r.Real();
  line.To = r.Real();
  line.Count = r.Integer();
  r.EndLine();
  return line;
}

// A grid: its X line, then its level line.
TSTGrid ReadGrid(TSectionReader& r) {
  const TGridLine x = ReadGridLine(r);
  const TGridLine y = ReadGridLine(r);
  return {x.From, x.To, y.From, y.To, x.Count, y.Count};
}

}  // namespace

void TSTInputFileReader::ReadCircles() {
  TSectionReader r(f_);
  TSTSlipCircle circle;
  circle.SetGrid(ReadGrid(r));
  const TGridLine tangents = ReadGridLine(r);  // top first
  circle.TangentLineTop = tangents.From;
  circle.TangentLineBottom = tangents.To;
  circle.SetTangentLineCount(tangents.Count);
  circle.FixedPointX = r.Real();
  circle.FixedPointY = r.Real();
  circle.IsFixedPointUsed = r.Flag();
  r.EndLine();
  m_.SetSlipCircle(circle);
}

void TSTInputFileReader::ReadSpencerPlane(bool second) {
  TSectionReader r(f_);
  const int count = r.Integer();
  r.EndLine();
  auto plane = std::make_unique<TSTSlipSpencer>();
  // Never more points than a plane holds, whatever the count says.
  for (int i = 0; i < count && i < TSTSlipSpencer::MaxPoints; ++i) {
    TSTCoordinates point;
    point.X = r.Real();
    point.Y = r.Real();
    r.EndLine();
    plane->AddPoint(point);
  }
  (second ? m_.FSlipSpencer2 : m_.FSlipSpencer1) = std::move(plane);
}

void TSTInputFileReader::ReadSpencerSlipData() {
  ReadSpencerPlane(false);
}

void TSTInputFileReader::ReadSpencerSlipData2() {
  ReadSpencerPlane(true);
}

void TSTInputFileReader::ReadSpencerSlipInterval() {
  m_.FSpencerSlipInterval = ReadIntegerLine();
}

void TSTInputFileReader::ReadMinimalSlipPlaneLength() {
  m_.FMinimalSlipPlaneLength = ReadRealLine();
}

void TSTInputFileReader::ReadLiftSlipData() {
  TSectionReader r(f_);
  TSTSlipLift lift;
  lift.SetLeftGrid(ReadGrid(r));
  lift.SetRightGrid(ReadGrid(r));
  const TGridLine tangents = ReadGridLine(r);  // bottom first
  lift.TangentLineBottom = tangents.From;
  lift.TangentLineTop = tangents.To;
  lift.SetTangentLineCount(tangents.Count);
  lift.IsAutomaticTangents = r.Flag();
  r.EndLine();
  m_.SetSlipLift(lift);
}

void TSTInputFileReader::ReadMultipleLiftTangents() {
  if (!m_.FSlipLift) m_.FSlipLift = std::make_unique<TSTSlipLift>();
  TSTSlipLift& lift = *m_.FSlipLift;
  try {
    TSectionReader r(f_);
    lift.IsMultipleTangents = true;
    const int count = r.Integer();
    r.EndLine();
    // The levels of the file replace the ones the definition starts with.
    lift.TangentLevels.clear();
    for (int i = 0; i < count && i < kMaxTangentLevels; ++i) {
      lift.AddTangentLevel(r.Real());
      r.EndLine();
    }
  } catch (const EError&) {
    throw EInputRolvaError("error reading multi tangent lines");
  }
}
