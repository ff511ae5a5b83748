#pragma once

#include <cstdint>
#include <vector>

#include "core/object_base.h"

class TDGeometry;

// The PL lines at the top and bottom of one layer.
struct TSTPLLine {
  int PLTop = 0;
  int PLBottom = 0;
};

// One set of external water data; its PL line entries follow the layers of
// the geometry.
class TSTStochasticWater : public TDObject {
 public:
  TSTStochasticWater();

  int PhreaticLine = 1;
  double Level = 0.0;
  std::vector<TSTPLLine> PLLines;
  TDGeometry* Geometry = nullptr;  // not owned

  void Assign(const TDObject& source) override;
  // Drops entries beyond the geometry's layers and appends the missing ones
  // with the PL lines of those layers.
  void SynchroniseWithGeometry();
  // The name line, the phreatic line, the level and the PL line entries;
  // entries beyond the geometry's capacity of layers are not kept.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;
};

class TSTStochasticWaterList : public TDListOf<TSTStochasticWater> {
 public:
  // Holds one default item.
  TSTStochasticWaterList();

  double DesignLevel = 0.0;
  std::uint8_t Norm = 0;
  bool IsWaterDataUsed = false;
  double DecimateHeight = 0.3;

  TDGeometry* Geometry() const { return geometry_; }
  // Hands the geometry to the list and every item.
  void SetGeometry(TDGeometry* geometry);
  TSTStochasticWater* AddItem(int sourceIndex) override;

  // The section content: the list's settings, then its items, each written
  // as synchronised with the geometry; the list itself stays as it is.
  void WriteContent(TTextFile& f, int fileVersion) const;
  // Reads what WriteContent produces; the items read replace the list's own.
  void ReadContent(TTextFile& f, int fileVersion);

 private:
  TDGeometry* geometry_ = nullptr;  // not owned
};
