#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/object_base.h"
#include "platform/text_file.h"

class TDSoilList;

// One layer of a 1D soil profile.
struct TLayerData {
  std::string Id;  // compared without regard to letter case
  double TopLevel = 0.0;
  std::string MaterialName;
  std::int32_t PlAtTop = 0;
  std::int32_t PlAtBottom = 0;
  double ExcessPorePressureAtTop = 0.0;
  double ExcessPorePressureAtBottom = 0.0;
  double OCRValue = 0.0;
};

using TLayerDataArray = std::vector<TLayerData>;

// A vertical column of horizontal layers, from the top (index 0) down, ending
// at BottomLevel. Operations taking a layer index treat an index outside
// 0..LayerCount-1 as a broken precondition unless stated otherwise.
class TDGeometry1DBase : public TDObject {
 public:
  TDGeometry1DBase();

  // Copies name, layers (without their Ids), levels, location and the three
  // special layers; the source must be a profile.
  void Assign(const TDObject& source) override;

  virtual double GetTopLevel(int index) const;
  // Stores the top and pulls BottomLevel down to it when it lies lower.
  virtual void SetTopLevel(int index, double level);
  virtual double GetBottomOfLayer(int index) const;
  virtual std::string GetMaterialName(int index) const;
  virtual void SetMaterialName(int index, const std::string& name);
  virtual std::int32_t GetPlAtTop(int index) const;
  virtual void SetPlAtTop(int index, std::int32_t number);
  virtual std::int32_t GetPlAtBottom(int index) const;
  virtual void SetPlAtBottom(int index, std::int32_t number);
  virtual int LayerCount() const { return static_cast<int>(Layers.size()); }
  // Keeps the layers below the new count; added layers are all zero.
  virtual void SetLayerCount(int count);
  // One layer "L0" of the default material at 0.0, bottom -10.0, name "New Profile".
  virtual void Reset();
  // The 1D profile block of a geometry file (after "[GEOMETRY 1D DATA]").
  virtual void ReadProfileText(TTextFile& f, int fileVersion);

  void SetBottomLevel(double level) { BottomLevel = level; }

  // Callers pass a valid index; a bad one still fails rather than reaching
  // outside the layers.
  double GetExcessPorePressureAtTop(int index) const;
  void SetExcessPorePressureAtTop(int index, double value);
  double GetExcessPorePressureAtBottom(int index) const;
  void SetExcessPorePressureAtBottom(int index, double value);
  double GetOCRValue(int index) const;
  void SetOCRValue(int index, double value);

  std::int32_t GetInBetweenSandLayer() const { return InBetweenSandLayer; }
  void SetInBetweenSandLayer(std::int32_t index) { InBetweenSandLayer = index; }
  std::int32_t GetInfiltrationLayer() const { return InfiltrationLayer; }
  void SetInfiltrationLayer(std::int32_t index) { InfiltrationLayer = index; }
  std::int32_t GetBottomSandLayer() const { return BottomSandLayer; }
  void SetBottomSandLayer(std::int32_t index) { BottomSandLayer = index; }

  // "" for an index outside the layers.
  std::string GetLayerId(int index) const;
  void SetLayerId(int index, const std::string& text);
  // Index of the layer with that Id (letter case ignored), -1 when none;
  // EGeometryError "Duplicate Layer Id "..."" when two layers have it.
  int LayerIndexById(const std::string& text) const;
  // Ids "L0", "L1", ... from the top down.
  void RenumberLayerIds();

  double PhreaticLevel = 0.0;
  bool HasPhreaticLevel = false;
  double BottomLevel = -10.0;
  double XCoordinate = 0.0;
  double YCoordinate = 0.0;
  TLayerDataArray Layers;
  std::int32_t InBetweenSandLayer = 0;
  std::int32_t InfiltrationLayer = 0;
  std::int32_t BottomSandLayer = 0;

 protected:
  TLayerData& Layer(int index);
  const TLayerData& Layer(int index) const;
};

// The profile a 2D geometry owns; SoilList is handed to it, not owned.
class TDGeometry1D : public TDGeometry1DBase {
 public:
  TDGeometry1D() = default;
  TDSoilList* SoilList = nullptr;
};
