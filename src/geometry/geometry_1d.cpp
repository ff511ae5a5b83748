/*
 * Implements the 1D soil profile: range-checked access to its layers, copying from another
 * profile, resetting to one default layer, reading the profile block of a geometry file, and
 * looking up and renumbering layer Ids. Nearly every per-layer getter and setter goes through
 * Layer, which throws EAssertionFailed outside 0..LayerCount-1; GetLayerId is the exception.
 * SetTopLevel also pulls BottomLevel down, so code that sets many tops through it may lower the
 * bottom. Reading and copying both set BottomLevel explicitly afterwards, so the final value comes
 * from the file or the source.
 */
#include "geometry/geometry_1d.h"

#include <algorithm>

#include "geometry/geometry_base.h"
#include "geometry/value_reading.h"
#include "platform/errors.h"
#include "platform/text.h"

TDGeometry1DBase::TDGeometry1DBase() {
  Reset();
}

TLayerData& TDGeometry1DBase::Layer(int index) {
  if (index < 0 || index >= LayerCount())
    throw EAssertionFailed("Layer index out of range: " + std::to_string(index));
  return Layers[static_cast<std::size_t>(index)];
}

const TLayerData& TDGeometry1DBase::Layer(int index) const {
  if (index < 0 || index >= LayerCount())
    throw EAssertionFailed("Layer index out of range: " + std::to_string(index));
  return Layers[static_cast<std::size_t>(index)];
}

void TDGeometry1DBase::Assign(const TDObject& source) {
  const auto* other = dynamic_cast<const TDGeometry1DBase*>(&source);
  Check(other != nullptr, "Incompatible item classes");
  TDObject::Assign(source);
  // The count is set first so that the Layer(i) calls below stay in range. Ids are not copied.
  // BottomLevel may be lowered by SetTopLevel here, but it is overwritten from other further down.
  SetLayerCount(other->LayerCount());
  for (int i = 0; i < other->LayerCount(); ++i) {
    const TLayerData& from = other->Layer(i);
    SetTopLevel(i, from.TopLevel);
    SetMaterialName(i, from.MaterialName);
    SetPlAtTop(i, from.PlAtTop);
    SetPlAtBottom(i, from.PlAtBottom);
    TLayerData& to = Layer(i);
    to.ExcessPorePressureAtTop = from.ExcessPorePressureAtTop;
    to.ExcessPorePressureAtBottom = from.ExcessPorePressureAtBottom;
    to.OCRValue = from.OCRValue;
  }
  PhreaticLevel = other->PhreaticLevel;
  HasPhreaticLevel = other->HasPhreaticLevel;
  BottomLevel = other->BottomLevel;
  XCoordinate = other->XCoordinate;
  YCoordinate = other->YCoordinate;
  InBetweenSandLayer = other->InBetweenSandLayer;
  InfiltrationLayer = other->InfiltrationLayer;
  BottomSandLayer = other->BottomSandLayer;
}

double TDGeometry1DBase::GetTopLevel(int index) const {
  return Layer(index).TopLevel;
}

void TDGeometry1DBase::SetTopLevel(int index, double level) {
  Layer(index).TopLevel = level;
  // BottomLevel only ever moves down here: with BottomLevel -10, a top of -12 makes it -12, while
  // a top of -5 leaves it at -10.
  BottomLevel = std::min(BottomLevel, level);
}

double TDGeometry1DBase::GetBottomOfLayer(int index) const {
  Layer(index);  // index check
  // The bottom of a layer is the top of the next layer down. The lowest layer ends at BottomLevel:
  // with 3 layers, index 2 gives BottomLevel.
  return index + 1 < LayerCount() ? Layer(index + 1).TopLevel : BottomLevel;
}

std::string TDGeometry1DBase::GetMaterialName(int index) const {
  return Layer(index).MaterialName;
}
void TDGeometry1DBase::SetMaterialName(int index, const std::string& name) {
  Layer(index).MaterialName = name;
}
std::int32_t TDGeometry1DBase::GetPlAtTop(int index) const {
  return Layer(index).PlAtTop;
}
void TDGeometry1DBase::SetPlAtTop(int index, std::int32_t number) {
  Layer(index).PlAtTop = number;
}
std::int32_t TDGeometry1DBase::GetPlAtBottom(int index) const {
  return Layer(index).PlAtBottom;
}
void TDGeometry1DBase::SetPlAtBottom(int index, std::int32_t number) {
  Layer(index).PlAtBottom = number;
}

void TDGeometry1DBase::SetLayerCount(int count) {
  Check(count >= 0, [&] { return "Invalid layer count: " + std::to_string(count); });
  // Existing layers are kept. New ones are value-initialised, so their OCRValue is 0.0, not the
  // 1.0 that Reset gives.
  Layers.resize(static_cast<std::size_t>(count));
}

void TDGeometry1DBase::Reset() {
  Layers.clear();
  // BottomLevel is set before SetTopLevel(0, 0.0), so min(-10, 0) leaves it at -10.
  SetLayerCount(1);
  BottomLevel = -10.0;
  TLayerData& top = Layer(0);
  top.Id = "L0";
  SetTopLevel(0, 0.0);
  top.MaterialName = DefaultLayerName;
  top.PlAtTop = 0;
  top.PlAtBottom = 0;
  top.ExcessPorePressureAtTop = 0.0;
  top.ExcessPorePressureAtBottom = 0.0;
  top.OCRValue = 1.0;
  SetName("New Profile");
}

void TDGeometry1DBase::ReadProfileText(TTextFile& f, int /*fileVersion*/) {
  auto readInteger = [&f] {
    int value = ReadIntegerValue(f);
    f.SkipLine();
    return value;
  };
  auto readReal = [&f] {
    double value = ReadRealValue(f);
    f.SkipLine();
    return value;
  };
  const int count = readInteger();
  if (count < 0)
    throw EGeometryError("Invalid layer count in 1D geometry data: " + std::to_string(count));
  // The layers grow as they are read, so a count larger than the data ends at
  // the end of the file instead of reserving memory for it.
  for (int i = 0; i < count; ++i) {
    if (i >= LayerCount()) SetLayerCount(i + 1);
    // The top is assigned directly rather than through SetTopLevel, so BottomLevel is not pulled
    // down; it is read from the file after the layers.
    Layer(i).TopLevel = readReal();
    Layer(i).MaterialName = ReadRequiredLine(f);
  }
  // This trims layers left over from before the read. A count of 0 removes even the layer that
  // Reset made.
  SetLayerCount(count);
  const int code = readInteger();
  // The code controls what follows. 1, 3 and 5 carry a phreatic level. Above 1, each layer has PL
  // numbers. Above 3, each layer also has excess pore pressures and an OCR. For example, code 4
  // has PL numbers and pressures but no phreatic level.
  HasPhreaticLevel = code == 1 || code == 3 || code == 5;
  PhreaticLevel = readReal();
  BottomLevel = readReal();
  XCoordinate = readReal();
  YCoordinate = readReal();
  // For codes 0 and 1, the PL numbers, pressures and OCR keep whatever values the layers already
  // had.
  if (code <= 1) return;
  for (TLayerData& layer : Layers) {
    layer.PlAtTop = readInteger();
    layer.PlAtBottom = readInteger();
    if (code > 3) {
      layer.ExcessPorePressureAtTop = readReal();
      layer.ExcessPorePressureAtBottom = readReal();
      layer.OCRValue = readReal();
    }
  }
}

double TDGeometry1DBase::GetExcessPorePressureAtTop(int index) const {
  return Layer(index).ExcessPorePressureAtTop;
}
void TDGeometry1DBase::SetExcessPorePressureAtTop(int index, double value) {
  Layer(index).ExcessPorePressureAtTop = value;
}
double TDGeometry1DBase::GetExcessPorePressureAtBottom(int index) const {
  return Layer(index).ExcessPorePressureAtBottom;
}
void TDGeometry1DBase::SetExcessPorePressureAtBottom(int index, double value) {
  Layer(index).ExcessPorePressureAtBottom = value;
}
double TDGeometry1DBase::GetOCRValue(int index) const {
  return Layer(index).OCRValue;
}
void TDGeometry1DBase::SetOCRValue(int index, double value) {
  Layer(index).OCRValue = value;
}

std::string TDGeometry1DBase::GetLayerId(int index) const {
  // Unlike the other accessors, this returns empty instead of failing.
  if (index < 0 || index >= LayerCount()) return "";
  return Layers[static_cast<std::size_t>(index)].Id;
}

void TDGeometry1DBase::SetLayerId(int index, const std::string& text) {
  Layer(index).Id = text;
}

int TDGeometry1DBase::LayerIndexById(const std::string& text) const {
  int found = -1;
  for (int i = 0; i < LayerCount(); ++i) {
    if (!SameText(Layers[static_cast<std::size_t>(i)].Id, text)) continue;
    // The scan continues past the first match so that a second match is reported.
    if (found >= 0) throw EGeometryError("Duplicate Layer Id \"" + text + "\"");
    found = i;
  }
  return found;
}

void TDGeometry1DBase::RenumberLayerIds() {
  for (int i = 0; i < LayerCount(); ++i)
    Layers[static_cast<std::size_t>(i)].Id = "L" + std::to_string(i);
}
