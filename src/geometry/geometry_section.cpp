// The geometry section of the stability input file ("[GEOMETRY DATA]") and
// reading a geometry file.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/keywords.h"
#include "geometry/geometry.h"
#include "geometry/geometry_base.h"
#include "geometry/value_reading.h"
#include "platform/errors.h"
#include "platform/line_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "soil/soil_list.h"

namespace {

// WritePositions puts at most this many numbers on a line: 23 positions give lines of 10, 10 and
// 3.
constexpr int kNumbersPerLine = 10;

// Positions in lines of ten: "    " then "  " and I(4) per number.
template <class TNumberAt>
void WritePositions(TTextFile& f, TLineText& line, std::size_t count, TNumberAt numberAt) {
  std::size_t i = 0;
  // A do-while, so a list of zero numbers still writes one line holding only the leading spaces.
  // The reader skips one line after the listed numbers, so the line count stays in step.
  do {
    line.Clear().Text("    ");
    // i carries on from the previous line, and lineEnd caps each line at ten numbers or the end of
    // the list.
    for (const std::size_t lineEnd = std::min(count, i + kNumbersPerLine); i < lineEnd; ++i)
      line.Int(numberAt(i), 4, 2);
    f.WriteLn(line.View());
  } while (i < count);
}

// The 1-based positions of a geometry's items, looked up by address: an
// open-addressing table of positions, one small allocation with no sorting
// and no node per item. An item listed twice keeps its first position.
template <class T>
class TPositions {
 public:
  // The table size is a power of two, at least 16 and at least twice the item count, so the table
  // is never more than half full and every probe ends at an empty slot. For example, 20 items give
  // 64 slots, and mask_ 63 takes the place of a modulo.
  explicit TPositions(const std::vector<std::unique_ptr<T>>& items) : items_(items) {
    std::size_t size = 16;
    while (size < 2 * items.size()) size *= 2;
    slots_.assign(size, 0);
    mask_ = size - 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::size_t slot = SlotOf(items[i].get());
      while (slots_[slot] != 0 && ItemIn(slot) != items[i].get()) slot = (slot + 1) & mask_;
      // Stored as index plus one, so 0 marks an empty slot.
      if (slots_[slot] == 0) slots_[slot] = static_cast<int>(i) + 1;
    }
  }
  // 0 for an item not in the list.
  int Of(const T* item) const {
    // An empty slot ends the search, so an item not in the list, or any item looked up in an empty
    // list, gives 0.
    for (std::size_t slot = SlotOf(item);; slot = (slot + 1) & mask_) {
      if (slots_[slot] == 0) return 0;
      if (ItemIn(slot) == item) return slots_[slot];
    }
  }

 private:
  std::size_t SlotOf(const T* item) const {
    // Fibonacci hashing of the address without its alignment bits.
    const auto address = reinterpret_cast<std::uintptr_t>(item) >> 4;
    // The product wraps at 64 bits, and the bits from 32 up are masked down to a slot.
    return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ULL) >> 32) & mask_;
  }
  const T* ItemIn(std::size_t slot) const {
    // Only called on non-zero slots, so the minus one never yields a bad index.
    return items_[static_cast<std::size_t>(slots_[slot]) - 1].get();
  }

  // Held by reference, so the vector must outlive the table and must not change while the table is
  // in use, or addresses and positions disagree.
  const std::vector<std::unique_ptr<T>>& items_;
  std::vector<int> slots_;
  std::size_t mask_ = 0;
};

// Used for the three per-boundary sections, which list one value per boundary.
void WriteCountedHeader(TTextFile& f, const std::string& begin, int count) {
  f.WriteLn(begin);
  f.WriteLn(FormatInt(count, 4) + " - Number of boundaries -");
}

// The keyword a line stands for: the whole line, untrimmed, ignoring case.
int KeywordOf(const std::string& line) {
  for (int i = 1; i <= TDGeometry::SectionKeywordCount; ++i)
    if (SameText(line, TDGeometry::SectionKeyword(i))) return i;
  return 0;
}

// The first integer of the next line; the rest of the line is skipped.
int ReadIntegerLine(TTextFile& f) {
  int value = ReadIntegerValue(f);
  f.SkipLine();
  return value;
}

double ReadRealLine(TTextFile& f) {
  double value = ReadRealValue(f);
  f.SkipLine();
  return value;
}

[[noreturn]] void Damaged() {
  throw EGeometryError("damaged geometry data");
}

}  // namespace

// ---------------------------------------------------------------------------
// Writing

void TDGeometry::WriteLineList(TTextFile& f, const TLineList& lines, int firstNumber,
                               bool isPLLine) const {
  // An empty list writes nothing and builds no position table; the caller has already written the
  // count.
  if (lines.empty()) return;
  // Built once per call and shared by every line in the list; a curve not in curves_ is written as
  // 0.
  const TPositions<TDGeometryCurve> positions(curves_);
  const std::string_view numberText = isPLLine ? " - PlLine number" : " - Boundary number";
  const std::string_view countText =
      isPLLine ? " - number of curves on PlLine,  next line(s) are curvenumbers"
               : " - number of curves on boundary, next line(s) are curvenumbers";
  TLineText text;
  // Boundaries are numbered from 0 and PL lines from 1, as the two callers pass.
  int number = firstNumber;
  for (const auto& line : lines) {
    f.WriteLn(text.Clear().Int(number, 4, 2).Text(numberText).View());
    f.WriteLn(text.Clear().Int(line->CurveCount(), 4, 4).Text(countText).View());
    const auto& curves = line->Curves();
    WritePositions(f, text, curves.size(), [&](std::size_t i) { return positions.Of(curves[i]); });
    ++number;
  }
}

// Sections are written in the order the reader needs them. Points come before the curves that name
// them by position, curves come before boundaries and PL lines, and boundaries come before the
// per-boundary values and layers, which look boundaries up by index.
void TDGeometry::WriteGeometrySection(TTextFile& f) const {
  f.WriteLn(GeometrySectionKeyword(gkGeometryData));
  f.WriteLn(GeometrySectionKeyword(gkAccuracy));
  // The reader skips this line, so the tolerance is written to the file but not read back.
  f.WriteLn("  " + FormatFixed(GeometryTolerance, 12, 4));
  f.WriteLn(GeometrySectionKeyword(gkEndOfAccuracy));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkPoints));
  f.WriteLn("  " + FormatInt(PointCount(), 5) + "  - Number of geometry points -");
  TLineText line;  // reused for every line of numbers
  for (int i = 1; i <= PointCount(); ++i) {
    const TDGeometryPoint* p = PointAtIndex(i);
    line.Clear().Int(i, 8);
    // Z is written too, but the reader takes only X and Y and skips the rest of the line, so
    // points read back get Z 0.
    for (double value : {p->X(), p->Y(), p->Z()}) line.Fixed(value, 13, 3, 2);
    f.WriteLn(line.View());
  }
  // Positions are 1-based, matching the numbers written in the loop above and the reader's
  // PointAtIndex lookups.
  const TPositions<TDGeometryPoint> pointPositions(points_);
  f.WriteLn(GeometrySectionKeyword(gkEndOfPoints));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkCurves));
  f.WriteLn(FormatInt(CurveCount(), 4) + " - Number of curves -");
  for (int c = 1; c <= CurveCount(); ++c) {
    const TDGeometryCurve* curve = CurveAtIndex(c);
    f.WriteLn(line.Clear().Int(c, 4, 2).Text(" - Curve number").View());
    f.WriteLn(line.Clear()
                  .Int(curve->PointCount(), 4, 4)
                  .Text(" - number of points on curve,  next line(s) are pointnumbers")
                  .View());
    WritePositions(f, line, static_cast<std::size_t>(curve->PointCount()), [&](std::size_t i) {
      return pointPositions.Of(curve->PointAt(static_cast<int>(i) + 1));
    });
  }
  f.WriteLn(GeometrySectionKeyword(gkEndOfCurves));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkBoundaries));
  f.WriteLn(FormatInt(BoundaryCount(), 4) + " - Number of boundaries -");
  WriteLineList(f, boundaries_, 0, false);
  f.WriteLn(GeometrySectionKeyword(gkEndOfBoundaries));
  f.WriteLn();

  WriteCountedHeader(f, GeometrySectionKeyword(gkUseProbabilisticDefaults), BoundaryCount());
  for (const auto& b : boundaries_)
    f.WriteLn("  " + FormatInt(b->UseProbabilisticDefaults ? 1 : 0));
  f.WriteLn(GeometrySectionKeyword(gkEndOfUseProbabilisticDefaults));
  f.WriteLn();

  WriteCountedHeader(f, GeometrySectionKeyword(gkStdv), BoundaryCount());
  for (const auto& b : boundaries_) f.WriteLn("  " + FormatScientific23(b->StandardDeviation));
  f.WriteLn(GeometrySectionKeyword(gkEndOfStdv));
  f.WriteLn();

  WriteCountedHeader(f, GeometrySectionKeyword(gkDistribution), BoundaryCount());
  for (const auto& b : boundaries_) f.WriteLn("  " + FormatInt(b->Distribution));
  f.WriteLn(GeometrySectionKeyword(gkEndOfDistribution));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkPiezoLines));
  f.WriteLn(FormatInt(PLLineCount(), 4) + " - Number of piezometric level lines -");
  WriteLineList(f, plLines_, 1, true);
  f.WriteLn(GeometrySectionKeyword(gkEndOfPiezoLines));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkPhreaticLine));
  // Capped at the PL-line count: PhreaticLine 5 with 3 PL lines writes 3.
  const int phreaticLine = std::min(PhreaticLine, PLLineCount());
  f.WriteLn(FormatInt(phreaticLine, 4) +
            " - Number of the piezometric level line acting as phreatic line -");
  f.WriteLn(GeometrySectionKeyword(gkEndOfPhreaticLine));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkWorldCoordinates));
  f.WriteLn(FormatFixed(WorldCoordinates[0], 15, 3) + " - X world 1 -");
  f.WriteLn(FormatFixed(WorldCoordinates[1], 15, 3) + " - Y world 1 -");
  f.WriteLn(FormatFixed(WorldCoordinates[2], 15, 3) + " - X world 2 -");
  f.WriteLn(FormatFixed(WorldCoordinates[3], 15, 3) + " - Y world 2 -");
  f.WriteLn(GeometrySectionKeyword(gkEndOfWorldCoordinates));
  f.WriteLn();

  f.WriteLn(GeometrySectionKeyword(gkLayers));
  // Layer i lies between boundary i - 1 at its bottom and boundary i at its top, so n boundaries
  // give n - 1 layers. With no boundaries the count written is -1 and no layer follows.
  f.WriteLn(FormatInt(BoundaryCount() - 1, 4) + " - Number of layers -");
  for (int i = 1; i <= BoundaryCount() - 1; ++i) {
    const TDGeometryBoundary* b = BoundaryAt(i);
    f.WriteLn("  " + FormatInt(i, 4) + " - Layer number, next line is material of layer");
    f.WriteLn("       " + LayerMaterialName(i));
    f.WriteLn("    " + FormatInt(b->PLLineAtTop, 4) + " - Piezometric level line at top of layer");
    f.WriteLn("    " + FormatInt(b->PLLineAtBottom, 4) +
              " - Piezometric level line at bottom of layer");
    // The reader skips both boundary numbers and derives them from the layer number, so only this
    // pairing reads back the same.
    f.WriteLn("    " + FormatInt(i, 4) + " - Boundarynumber at top of layer");
    f.WriteLn("    " + FormatInt(i - 1, 4) + " - Boundarynumber at bottom of layer");
  }
  f.WriteLn(GeometrySectionKeyword(gkEndOfLayers));
  f.WriteLn();
  f.WriteLn(GeometrySectionKeyword(gkEndOfGeometryData));
}

// ---------------------------------------------------------------------------
// Reading

bool TDGeometry::ReadGeometrySection(TTextFile& f) {
  // Reads lines until the end keyword. Each keyword line hands the lines after it to
  // ReadSubSection, and any other line is passed over.
  bool complete = false;
  while (!complete) {
    std::string line = f.ReadLine();
    int keyword = KeywordOf(line);
    complete = keyword == gkEndOfGeometryData;
    if (keyword != 0 && !complete) ReadSubSection(f, keyword);
    // Input that ends before the end keyword leaves complete false, and that is what the caller
    // gets back.
    if (f.Eof()) break;
  }
  Is2D = true;
  if (BoundaryCount() <= 0 && PointCount() > 0) {
    ExtendRight(MaxPointX());
    ExtendLeft(MinPointX());
  }
  return complete;
}

// Any EError raised while reading a subsection, including the value-reading failures, is replaced
// by one EGeometryError naming the section.
void TDGeometry::ReadSubSection(TTextFile& f, int keyword) {
  try {
    switch (keyword) {
      case gkTitles:
        f.ReadLine();
        f.ReadLine();
        break;
      case gkExtraTitle:
      case gkAccuracy:
        f.ReadLine();
        break;
      case gkPoints: {
        const int count = ReadIntegerLine(f);
        for (int i = 0; i < count; ++i) {
          // The point's number in the file counts for nothing: its position does.
          ReadIntegerValue(f);
          const double x = ReadRealValue(f);
          const double y = ReadRealValue(f);
          f.SkipLine();
          // A coordinate too large to keep on the millimetre grid is damaged data.
          if (!std::isfinite(RoundCoordinate(x)) || !std::isfinite(RoundCoordinate(y))) Damaged();
          if (!AddPoint(x, y, 0)) continue;
          PointAtIndex(PointCount())->LineKind = TDGeometryPoint::FreePoint;
        }
        break;
      }
      case gkCurves: {
        const int count = ReadIntegerLine(f);
        for (int c = 0; c < count; ++c) {
          SkipRequiredLine(f);
          // A curve is a segment: fewer than two points is damaged data.
          const int pointCount = ReadIntegerLine(f);
          if (pointCount < 2) Damaged();
          TDGeometryCurve curve;
          for (int i = 0; i < pointCount; ++i) {
            // Point numbers are positions from the points section, so that section must be read
            // first; a number with no point is damaged data.
            TDGeometryPoint* point = PointAtIndex(ReadIntegerValue(f));
            if (point == nullptr) Damaged();
            curve.AddPoint(point);  // a third point and more are ignored
          }
          f.SkipLine();
          AddCurve(&curve);
        }
        break;
      }
      case gkBoundaries:
      case gkPiezoLines: {
        const int count = ReadIntegerLine(f);
        for (int b = 0; b < count; ++b) {
          SkipRequiredLine(f);
          const int curveCount = ReadIntegerLine(f);
          // Zero curves is allowed and gives an empty line; the SkipLine below then takes the
          // empty number line that follows.
          if (curveCount < 0) Damaged();
          TDGeometryBoundary line;
          for (int i = 0; i < curveCount; ++i) {
            // Curve numbers are positions from the curves section, so that section must come
            // first.
            TDGeometryCurve* curve = CurveAtIndex(ReadIntegerValue(f));
            if (curve == nullptr) Damaged();
            line.AddCurve(curve);
          }
          f.SkipLine();
          if (keyword == gkBoundaries)
            AddBoundary(&line);
          else
            AddPLLine(&line);
        }
        break;
      }
      case gkLayers: {
        const int count = ReadIntegerLine(f);
        // Layers are numbered from 1 and layer i uses boundary i, so the boundaries section must
        // come before this one; a layer past the last boundary is damaged data.
        for (int i = 1; i <= count; ++i) {
          SkipRequiredLine(f);
          const std::string name = Trim(ReadRequiredLine(f));
          TDGeometryBoundary* boundary = BoundaryAt(i);
          if (boundary == nullptr) Damaged();
          SetLayerMaterialName(i, name);
          boundary->PLLineAtTop = ReadIntegerLine(f);
          boundary->PLLineAtBottom = ReadIntegerLine(f);
          SkipRequiredLine(f);
          SkipRequiredLine(f);
        }
        break;
      }
      case gkUseProbabilisticDefaults:
      case gkStdv:
      case gkDistribution: {
        const int count = ReadIntegerLine(f);
        for (int i = 0; i < count; ++i) {
          // Values go to boundaries 0 to count - 1, one value per line; a count above the boundary
          // count is damaged data.
          TDGeometryBoundary* boundary = BoundaryAt(i);
          if (boundary == nullptr) Damaged();
          if (keyword == gkUseProbabilisticDefaults)
            boundary->UseProbabilisticDefaults = ReadIntegerLine(f) == 1;
          else if (keyword == gkStdv)
            boundary->StandardDeviation = ReadRealLine(f);
          else
            boundary->Distribution = static_cast<std::uint8_t>(ReadIntegerLine(f));
        }
        break;
      }
      case gkPhreaticLine:
        PhreaticLine = ReadIntegerLine(f);
        break;
      case gkWorldCoordinates:
        for (double& value : WorldCoordinates) value = ReadRealLine(f);
        break;
      default:
        break;
    }
  } catch (const EError&) {
    throw EGeometryError("Error reading " + SectionKeyword(keyword) + "\n\r" +
                         "Please select other file.");
  }
}

bool TDGeometry::ReadGeometryFile(const std::string& fileName, TDSoilList* soilList) {
  bool found = false;
  {
    // The block ends this TTextFile's lifetime before the file is opened a second time.
    TTextFile f = TTextFile::OpenRead(fileName);
    while (!f.Eof() && !found) {
      const std::string line = Trim(f.ReadLine());
      // Lines without "[GEOMETRY " are skipped before the full keyword comparisons, and the first
      // 2D or 1D section found ends the search.
      if (FindText(line, "[GEOMETRY ") == std::string::npos) continue;
      if (SameText(line, SectionKeywords().GeometryData)) {
        // found is set even when the section lacks its end keyword, since the result of
        // ReadGeometrySection is not used here.
        ReadGeometrySection(f);
        found = true;
      } else if (SameText(line, SectionKeywords().Geometry1DData)) {
        Is2D = false;
        Profile1D = std::make_unique<TDGeometry1D>();
        Profile1D->ReadProfileText(f, GeometryFileVersion);
        found = true;
      }
    }
  }
  // A second pass from the top reads every soil collection section in the file, and runs only when
  // a geometry section was found.
  if (found && soilList != nullptr) {
    TTextFile f = TTextFile::OpenRead(fileName);
    while (!f.Eof()) {
      if (!SameText(Trim(f.ReadLine()), SectionKeywords().SoilCollection)) continue;
      int version = TDSoilList::FileVersion;
      soilList->ReadFromText(f, version);
    }
  }
  return found;
}

TDSoil* TDGeometry::LayerSoil(int layer) const {
  // Valid layers run from 1 to BoundaryCount - 1, as written in the layers section; any other
  // number, or no SoilList, gives null.
  if (SoilList == nullptr || layer < 1 || layer >= BoundaryCount()) return nullptr;
  return SoilList->SoilByName(LayerMaterialName(layer));
}
