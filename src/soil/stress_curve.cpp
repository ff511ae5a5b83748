/*
 * Implements stress curves, their bond stress and soil nail variants, and the lists that hold
 * them. A curve names its point values and its number of tests by parameter names: Registry
 * formats each line written under those names, and SetPointValue maps a name read back to its
 * field. Writing and reading therefore agree only while both use the same names. The lists create
 * every item through the virtual CreateItem and copy curves through Assign.
 */
#include "soil/stress_curve.h"

#include <typeinfo>

#include "core/number_text.h"
#include "core/parameters.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "soil/point_lines.h"
#include "soil/soil_parameters.h"
#include "soil/stability_parameters.h"

namespace {

// ReadFromText compares the trimmed first line with CurveKeyword; the other three keywords go to
// ReadPointBlocks, which uses them to find the point blocks and the end of the curve.
const std::string CurveKeyword = "[STRESS CURVE]";
const std::string CurveEndKeyword = "[END OF STRESS CURVE]";
const std::string PointKeyword = "[POINT]";
const std::string PointEndKeyword = "[END OF POINT]";

}  // namespace

// TDStressCurve

void TDStressCurve::SetDefaults() {
  SetName("Curve (1)");
  Points_.assign(2, TStressPoint{});
  Reserved = false;
  WriteExtraValues = true;
  // WriteToText dereferences Registry without a check, so every curve needs one.
  Registry = &SoilParameters();
  SigmaName = "SoilStressTableSigma";
  TauName = "SoilStressTableTau";
  TauCharacteristicName = "SoilStressTableTauCharacteristic";
  TauMeanName = "SoilStressTableTauMean";
  Settings = {2, 1, 1, 1};
  MinimumPointCount = 2;
  NumberOfTests = 0;
  WriteNumberOfTests = true;
  NumberOfTestsName = "SoilStressTableNumberOfTests";
}

TStressPoint TDStressCurve::GetPoint(int index) const {
  CheckPointIndex(index, PointCount());
  return Points_[static_cast<std::size_t>(index)];
}

void TDStressCurve::SetPoint(int index, const TStressPoint& point) {
  CheckPointIndex(index, PointCount());
  Points_[static_cast<std::size_t>(index)] = point;
}

void TDStressCurve::SetPointCount(int n) {
  CheckedPointCount(n);
  Points_.resize(static_cast<std::size_t>(n));
}

// Only grows: a curve longer than n keeps its points, so SetMinimumPointCount(1) on a two-point
// curve still leaves two points.
void TDStressCurve::SetMinimumPointCount(int n) {
  MinimumPointCount = n;
  if (PointCount() < n) SetPointCount(n);
}

void TDStressCurve::SetPointValue(std::string_view name, int index, double value) {
  // The names are tested one after another, not as alternatives, so a name equal to both SigmaName
  // and TauName sets both fields; each branch goes through GetPoint and SetPoint, which check the
  // index.
  if (SameText(name, SigmaName)) {
    TStressPoint point = GetPoint(index);
    point.Sigma = value;
    SetPoint(index, point);
  }
  if (SameText(name, TauName)) {
    TStressPoint point = GetPoint(index);
    point.Tau = value;
    SetPoint(index, point);
  }
  // Values under the third and fourth names are dropped unless WriteExtraValues is set, as in bond
  // diagrams and nail curves.
  if (WriteExtraValues) {
    if (SameText(name, TauCharacteristicName)) {
      TStressPoint point = GetPoint(index);
      point.TauCharacteristic = value;
      SetPoint(index, point);
    }
    if (SameText(name, TauMeanName)) {
      TStressPoint point = GetPoint(index);
      point.TauMean = value;
      SetPoint(index, point);
    }
  }
  if (WriteNumberOfTests && SameText(name, NumberOfTestsName))
    NumberOfTests = RoundedInteger<std::int32_t>(value, NumberOfTestsName);
}

void TDStressCurve::Assign(const TDObject& source) {
  // dynamic_cast accepts any curve of the family, so a bond diagram assigned into a plain curve
  // brings over its own value names and flags; the check comes before anything is copied.
  const auto* curve = dynamic_cast<const TDStressCurve*>(&source);
  Check(curve != nullptr, "Assign of a stress curve needs a stress curve");
  TDObject::Assign(source);
  Points_ = curve->Points_;
  Reserved = curve->Reserved;
  WriteExtraValues = curve->WriteExtraValues;
  Registry = curve->Registry;
  SigmaName = curve->SigmaName;
  TauName = curve->TauName;
  TauCharacteristicName = curve->TauCharacteristicName;
  TauMeanName = curve->TauMeanName;
  Settings = curve->Settings;
  MinimumPointCount = curve->MinimumPointCount;
  NumberOfTests = curve->NumberOfTests;
  WriteNumberOfTests = curve->WriteNumberOfTests;
  NumberOfTestsName = curve->NumberOfTestsName;
}

void TDStressCurve::ApplyLine(const std::string& line, int index) {
  TNameValueLine split = SplitNameValue(line);
  SetPointValue(split.Name, index, StrToFloatEither(split.ValueText));
}

void TDStressCurve::ReadFromText(TTextFile& f, int& fileVersion) {
  Check(Trim(f.ReadLine()) == CurveKeyword,
        [&] { return "Stress curve does not start with " + CurveKeyword; });
  TDObject::ReadFromText(f, fileVersion);
  const int count = CheckedPointCount(ParseInt(f.ReadLine()));
  // The points are made as their blocks come and the rest at the end, so that
  // a count the curve's own lines cannot back is refused before it takes
  // memory: a list of short curves each announcing a huge count would
  // otherwise exhaust memory from a small file. Points kept from before and
  // the index checks are as if the count had been set first.
  if (count < PointCount()) SetPointCount(count);
  // For each point line, an index at or past PointCount but below count grows the curve to index +
  // 1. An index at or past count is never grown for, so the index check in ApplyLine rejects a
  // surplus block.
  const int lines = ReadPointBlocks(f, {PointKeyword, PointEndKeyword, CurveEndKeyword},
                                    [this, count](const std::string& line, int index) {
                                      if (index >= PointCount() && index < count)
                                        SetPointCount(index + 1);
                                      ApplyLine(line, index);
                                    });
  // Example: a curve with no earlier points whose blocks gave 2 points in 8 lines may announce up
  // to 13 points (13 - 2 = 11, not more than 8 + 3); an announced 1000000 is refused before the
  // resize.
  if (count - PointCount() > lines + 3)
    throw EConvertError("Point count " + std::to_string(count) +
                        " is more than the stress curve's lines hold");
  // Fills the remaining places with zero points; a count below the earlier points was already cut
  // at the start.
  SetPointCount(count);
}

void TDStressCurve::WriteToText(TTextFile& f, int fileVersion) const {
  f.WriteLn(CurveKeyword);
  TDObject::WriteToText(f, fileVersion);
  f.WriteLn(std::to_string(PointCount()));
  for (const TStressPoint& point : Points_) {
    f.WriteLn(PointKeyword);
    Registry->WriteNameValue(f, SigmaName, point.Sigma);
    Registry->WriteNameValue(f, TauName, point.Tau);
    if (WriteExtraValues) {
      Registry->WriteNameValue(f, TauCharacteristicName, point.TauCharacteristic);
      Registry->WriteNameValue(f, TauMeanName, point.TauMean);
    }
    f.WriteLn(PointEndKeyword);
  }
  if (WriteNumberOfTests) Registry->WriteNameValue(f, NumberOfTestsName, NumberOfTests);
  f.WriteLn(CurveEndKeyword);
}

// The family

void TDBondStressDiagram::SetDefaults() {
  // The base defaults run first and are then overridden; in the other order the stress table names
  // would come back.
  TDStressCurve::SetDefaults();
  SigmaName = "SoilBondStressTableSigmaUltimate";
  TauName = "SoilBondStressTableTauUltimate";
  TauCharacteristicName.clear();
  TauMeanName.clear();
  WriteExtraValues = false;
  WriteNumberOfTests = false;
}

namespace {

// A soil nail curve: one point, two values, formatted by the stability registry.
void SetNailCurveDefaults(TDStressCurve& curve) {
  // DistanceNailHead and SigmaUltimate are rows of the stability registry, so that registry
  // formats them.
  curve.Registry = &StabilityParameters();
  curve.SigmaName = "DistanceNailHead";
  curve.TauName = "SigmaUltimate";
  curve.WriteExtraValues = false;
  curve.WriteNumberOfTests = false;
  curve.Settings[0] = 1;
  curve.Settings[1] = 0;
  // SetMinimumPointCount only grows, so the two default points stay until SetPointCount(1) cuts
  // them to one.
  curve.SetMinimumPointCount(1);
  curve.SetPointCount(1);
}

}  // namespace

void TSTLateralStress::SetDefaults() {
  TDStressCurve::SetDefaults();
  SetNailCurveDefaults(*this);
}

void TSTShearStress::SetDefaults() {
  TDStressCurve::SetDefaults();
  SetNailCurveDefaults(*this);
}

// TDStressCurveList

void TDStressCurveList::SetDefaults() {
  // A temporary plain curve supplies the settings, so the list's defaults follow
  // TDStressCurve::SetDefaults; TDBondStressDiagramList changes the names afterwards.
  TDStressCurve curve;
  WriteExtraValues = curve.WriteExtraValues;
  Registry = curve.Registry;
  SigmaName = curve.SigmaName;
  TauName = curve.TauName;
  TauCharacteristicName = curve.TauCharacteristicName;
  TauMeanName = curve.TauMeanName;
  Settings = curve.Settings;
  MinimumPointCount = curve.MinimumPointCount;
  WriteNumberOfTests = curve.WriteNumberOfTests;
  NumberOfTestsName = curve.NumberOfTestsName;
}

std::unique_ptr<TDStressCurve> TDStressCurveList::CreateItem() const {
  return std::make_unique<TDStressCurve>();
}

std::unique_ptr<TDStressCurve> TDStressCurveList::CopyOf(const TDStressCurve& source) const {
  std::unique_ptr<TDStressCurve> copy = CreateItem();
  copy->Assign(source);
  return copy;
}

TDStressCurve* TDStressCurveList::AddItem(int sourceIndex) {
  std::unique_ptr<TDStressCurve> item;
  // An entry that is empty adds nothing and returns none.
  if (sourceIndex == -1) {
    item = CreateItem();
  } else if (const TDStressCurve* source = Curves(sourceIndex)) {
    item = CopyOf(*source);
  } else {
    return nullptr;
  }
  // The pointer is taken before the move, because item is empty afterwards.
  TDStressCurve* added = item.get();
  Add(std::move(item));
  return added;
}

int TDStressCurveList::AddOrCreate(std::unique_ptr<TDStressCurve> item) {
  return Add(item ? std::move(item) : CreateItem());
}

void TDStressCurveList::AppendCopies(const TDStressCurveList& other) {
  for (int i = 0; i < other.Count(); ++i) {
    const TDStressCurve* curve = other.Curves(i);
    // An empty entry in other becomes a new default curve, so the copied curves keep the same
    // places they had in other.
    Add(curve ? CopyOf(*curve) : CreateItem());
  }
}

// TDBondStressDiagramList

TDBondStressDiagramList::TDBondStressDiagramList() {
  // The base constructor has already run TDStressCurveList::SetDefaults; this call runs the bond
  // list's own, which repeats the base defaults and then changes the names.
  ItemClass = &typeid(TDBondStressDiagram);
  TDBondStressDiagramList::SetDefaults();
}

void TDBondStressDiagramList::SetDefaults() {
  TDStressCurveList::SetDefaults();
  SigmaName = "SoilBondStressTableSigmaUltimate";
  TauName = "SoilBondStressTableTauUltimate";
  TauCharacteristicName.clear();
  TauMeanName.clear();
  WriteExtraValues = false;
  WriteNumberOfTests = false;
}

// Makes AddItem, AddOrCreate and AppendCopies produce bond diagrams; Assign still copies the
// source's value names into them.
std::unique_ptr<TDStressCurve> TDBondStressDiagramList::CreateItem() const {
  return std::make_unique<TDBondStressDiagram>();
}
