#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_base.h"

class TDParameters;

// One measured yield stress at a point of the model.
struct TYieldStressPoint {
  double X = 0.0;
  double Y = 0.0;
  double YieldStress = 0.0;
};

using TYieldStressPointArray = std::vector<TYieldStressPoint>;

// The measured yield stresses of a whole model. The block has no name line.
class TDYieldStress : public TDObject {
 public:
  // The format version of the block in a stability input file.
  static constexpr int FormatVersion = 1001;

  TDYieldStress() {
    SkipNameLine = true;
    TDYieldStress::SetDefaults();
  }

  const TYieldStressPointArray& Points() const { return Points_; }
  std::int32_t PointCount() const { return static_cast<std::int32_t>(Points_.size()); }

  // Formats every value line; not owned.
  const TDParameters* Registry = nullptr;
  std::string XName;
  std::string YName;
  std::string YieldStressName;

  // No points, the soil registry and the yield stress value names.
  virtual void SetDefaults();

  TYieldStressPoint GetPoint(int index) const;
  void SetPoint(int index, const TYieldStressPoint& point);
  // Resizes to n points (n >= 0); new points are zero.
  void SetPointCount(int n);
  // Stores a value read under a parameter name (names ignore case); other
  // names are ignored.
  void SetPointValue(std::string_view name, int index, double value);

  // Copies the name, the points, the registry and the value names; source
  // must be a yield stress object.
  void Assign(const TDObject& source) override;
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;

 private:
  TYieldStressPointArray Points_;
};
