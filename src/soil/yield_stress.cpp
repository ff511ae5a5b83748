/*
 * Keeps a model's yield stress points as a vector of X, Y and yield stress values and moves them
 * to and from a text block delimited by keywords. GetPoint and SetPoint reach a point by index and
 * check that index against the count first. SetPointValue picks a member by matching a parameter
 * name, ignoring case, against the three configured value names, then goes through GetPoint and
 * SetPoint. ReadFromText grows the vector one point per block as the blocks appear. WriteToText
 * writes the same layout, and Registry, which must be set before writing, formats each value line.
 */
#include "soil/yield_stress.h"

#include "core/number_text.h"
#include "core/parameters.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "soil/point_lines.h"
#include "soil/soil_parameters.h"

namespace {

const std::string YieldStressesKeyword = "[YIELD STRESSES]";
const std::string YieldStressesEndKeyword = "[END OF YIELD STRESSES]";
const std::string PointKeyword = "[YIELD STRESS POINT]";
const std::string PointEndKeyword = "[END OF YIELD STRESS POINT]";

}  // namespace

// Registry points at the soil parameter registry, so WriteToText can format value lines right
// after construction. The three names are the keys that SetPointValue matches and that each point
// is written under.
void TDYieldStress::SetDefaults() {
  SetName("Curve (1)");
  Points_.clear();
  Registry = &SoilParameters();
  XName = "SoilYieldStressTableX";
  YName = "SoilYieldStressTableY";
  YieldStressName = "SoilYieldStressTableYieldStress";
}

TYieldStressPoint TDYieldStress::GetPoint(int index) const {
  CheckPointIndex(index, PointCount());
  return Points_[static_cast<std::size_t>(index)];
}

void TDYieldStress::SetPoint(int index, const TYieldStressPoint& point) {
  CheckPointIndex(index, PointCount());
  Points_[static_cast<std::size_t>(index)] = point;
}

void TDYieldStress::SetPointCount(int n) {
  // CheckedPointCount vets n before the resize. Growing appends value-initialised points, so all
  // their values are zero, and shrinking drops points from the end.
  Points_.resize(static_cast<std::size_t>(CheckedPointCount(n)));
}

void TDYieldStress::SetPointValue(std::string_view name, int index, double value) {
  // A pointer to member lets one read, modify and store path serve all three fields.
  double TYieldStressPoint::*member = nullptr;
  if (SameText(name, XName))
    member = &TYieldStressPoint::X;
  else if (SameText(name, YName))
    member = &TYieldStressPoint::Y;
  else if (SameText(name, YieldStressName))
    member = &TYieldStressPoint::YieldStress;
  // An unmatched name returns here before GetPoint, so its index is never checked.
  if (member == nullptr) return;
  // Copying the point out and storing it back keeps both index checks on the path.
  TYieldStressPoint point = GetPoint(index);
  point.*member = value;
  SetPoint(index, point);
}

void TDYieldStress::Assign(const TDObject& source) {
  // The cast and Check come first, so a source of the wrong type fails before the base copies
  // anything.
  const auto* yieldStress = dynamic_cast<const TDYieldStress*>(&source);
  Check(yieldStress != nullptr, "Assign of a yield stress needs a yield stress");
  TDObject::Assign(source);
  Points_ = yieldStress->Points_;
  // Only the registry pointer is copied, so both objects then format through the same parameters.
  Registry = yieldStress->Registry;
  XName = yieldStress->XName;
  YName = yieldStress->YName;
  YieldStressName = yieldStress->YieldStressName;
}

void TDYieldStress::ReadFromText(TTextFile& f, int& fileVersion) {
  Check(Trim(f.ReadLine()) == YieldStressesKeyword,
        "Yield stresses do not start with " + YieldStressesKeyword);
  TDObject::ReadFromText(f, fileVersion);  // no name line
  // The count is vetted by CheckedPointCount before any resize uses it.
  const int count = CheckedPointCount(f.ReadInteger());
  f.SkipLine();
  // As for stress curves: points are made as their blocks come, and a count
  // the block's own lines cannot back is refused before it takes memory.
  if (count < PointCount()) SetPointCount(count);
  const int lines =
      ReadPointBlocks(f, {PointKeyword, PointEndKeyword, YieldStressesEndKeyword},
                      [this, count](const std::string& line, int index) {
                        // The vector only grows while the index is below count, to index + 1. For
                        // example, with count 3, the block at index 0 makes one point and the
                        // block at index 1 makes two.
                        if (index >= PointCount() && index < count) SetPointCount(index + 1);
                        TNameValueLine split = SplitNameValue(line);
                        SetPointValue(split.Name, index, StrToFloatEither(split.ValueText));
                      });
  // Compares the points still missing with the lines the blocks held, with a margin of two. For
  // example, count 1000 after two points with lines = 10 gives 998 > 12 and throws instead of
  // resizing.
  if (count - PointCount() > lines + 2)
    throw EConvertError("Point count " + std::to_string(count) +
                        " is more than the yield stresses' lines hold");
  // Pads to the declared count once the guard has passed; any added points are zero.
  SetPointCount(count);
}

void TDYieldStress::WriteToText(TTextFile& f, int fileVersion) const {
  f.WriteLn(YieldStressesKeyword);
  TDObject::WriteToText(f, fileVersion);  // no name line
  // The count comes first, width 5, so ReadFromText can vet it before reading any point block.
  f.WriteLn(FormatInt(PointCount(), 5) + " = number of items");
  for (const TYieldStressPoint& point : Points_) {
    f.WriteLn(PointKeyword);
    Registry->WriteNameValue(f, XName, point.X);
    Registry->WriteNameValue(f, YName, point.Y);
    Registry->WriteNameValue(f, YieldStressName, point.YieldStress);
    f.WriteLn(PointEndKeyword);
  }
  f.WriteLn(YieldStressesEndKeyword);
}
