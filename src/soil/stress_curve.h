#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_base.h"

class TDParameters;

// One point of a stress curve. For bond stress diagrams the first two values
// are the ultimate sigma and tau, for nail curves the distance from the nail
// head and the ultimate sigma.
struct TStressPoint {
  double Sigma = 0.0;
  double Tau = 0.0;
  double TauCharacteristic = 0.0;
  double TauMean = 0.0;
};

using TStressPointArray = std::vector<TStressPoint>;

// A named, ordered list of points relating a normal stress to a shear stress
// (a stress table). Each point value is written and read as one line
// name=value under a parameter name of its registry.
class TDStressCurve : public TDObject {
 public:
  TDStressCurve() { TDStressCurve::SetDefaults(); }
  // The points, in order; PointCount is always their number.
  const TStressPointArray& Points() const { return Points_; }
  std::int32_t PointCount() const { return static_cast<std::int32_t>(Points_.size()); }

  // A flag and four settings that are kept and copied but mean nothing here.
  bool Reserved = false;
  std::array<std::uint8_t, 4> Settings{2, 1, 1, 1};
  // The third and fourth point values are written and read.
  bool WriteExtraValues = true;
  // Formats every value line; not owned.
  const TDParameters* Registry = nullptr;
  std::string SigmaName;
  std::string TauName;
  std::string TauCharacteristicName;
  std::string TauMeanName;
  std::int32_t MinimumPointCount = 2;
  std::int32_t NumberOfTests = 0;
  bool WriteNumberOfTests = true;
  std::string NumberOfTestsName;

  // Two zero points, the soil registry and the stress table value names.
  virtual void SetDefaults();

  TStressPoint GetPoint(int index) const;
  void SetPoint(int index, const TStressPoint& point);
  // Resizes to n points (n >= 0); new points are zero.
  void SetPointCount(int n);
  // Sets the minimum and grows the curve to it.
  void SetMinimumPointCount(int n);
  // Stores a value read under a parameter name (names ignore case); other
  // names are ignored.
  void SetPointValue(std::string_view name, int index, double value);

  // Copies the name, the points and every setting, the registry and value
  // names included; source must be a curve of this family.
  void Assign(const TDObject& source) override;
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  void WriteToText(TTextFile& f, int fileVersion) const override;

 private:
  void ApplyLine(const std::string& line, int index);

  TStressPointArray Points_;
};

// A bond stress diagram: two values per point, no number of tests.
class TDBondStressDiagram : public TDStressCurve {
 public:
  TDBondStressDiagram() { TDBondStressDiagram::SetDefaults(); }
  void SetDefaults() override;
};

// The lateral stress curve of a soil nail, formatted by the stability registry.
class TSTLateralStress : public TDStressCurve {
 public:
  TSTLateralStress() { TSTLateralStress::SetDefaults(); }
  void SetDefaults() override;
};

// The shear stress curve of a soil nail, formatted by the stability registry.
class TSTShearStress : public TDStressCurve {
 public:
  TSTShearStress() { TSTShearStress::SetDefaults(); }
  void SetDefaults() override;
};

// The stress curves of a model. Items are exactly of the list's item class.
class TDStressCurveList : public TDListOf<TDStressCurve> {
 public:
  // The format version of the list in a stability input file.
  static constexpr int FormatVersion = 1000;

  TDStressCurveList() { TDStressCurveList::SetDefaults(); }

  // The settings of a default curve; kept for the record, items take theirs
  // from their own defaults.
  bool WriteExtraValues = true;
  const TDParameters* Registry = nullptr;
  std::string SigmaName;
  std::string TauName;
  std::string TauCharacteristicName;
  std::string TauMeanName;
  std::array<std::uint8_t, 4> Settings{2, 1, 1, 1};
  std::int32_t MinimumPointCount = 2;
  bool WriteNumberOfTests = true;
  std::string NumberOfTestsName;

  TDStressCurve* Curves(int index) const { return Items(index); }
  // The first curve whose name equals name ignoring case, or none.
  TDStressCurve* CurveByName(std::string_view name) const { return FindByName(name); }

  // Appends a new curve (sourceIndex -1) or a copy of the curve at
  // sourceIndex; returns the appended curve, none when the entry is empty.
  TDStressCurve* AddItem(int sourceIndex) override;

  virtual void SetDefaults();
  // A new curve of the item class, not added to the list.
  virtual std::unique_ptr<TDStressCurve> CreateItem() const;
  // Appends item, or a new curve when item is absent; returns its index.
  virtual int AddOrCreate(std::unique_ptr<TDStressCurve> item);
  // Appends a copy, of this list's item class, of every curve of other.
  virtual void AppendCopies(const TDStressCurveList& other);

 protected:
  std::unique_ptr<TDStressCurve> CopyOf(const TDStressCurve& source) const;
};

// The bond stress diagrams of a model.
class TDBondStressDiagramList : public TDStressCurveList {
 public:
  // The format version of the list in a stability input file; it changes
  // apart from the stress curves' own.
  static constexpr int FormatVersion = 1000;

  TDBondStressDiagramList();
  void SetDefaults() override;
  std::unique_ptr<TDStressCurve> CreateItem() const override;
};
