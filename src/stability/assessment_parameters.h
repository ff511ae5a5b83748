#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/object_base.h"

// The default variation, design factors and distributions of the
// probabilistic calculation, one value per key of the stability registry.
class TSTProbabilisticDefaults : public TDObject {
 public:
  TSTProbabilisticDefaults();

  // The keys in the order they are written.
  static std::span<const std::string_view> Keys();
  // The value of a key; EAssertionFailed for a key that is not one of Keys().
  double Value(const std::string& key) const;
  void SetValue(const std::string& key, double value);

  // Parameter lines up to the end of the section; names that are not keys
  // are skipped.
  void ReadFromText(TTextFile& f, int& fileVersion) override;
  // One parameter line per key, no name line.
  void WriteToText(TTextFile& f, int fileVersion) const override;

 private:
  std::size_t IndexOf(const std::string& key) const;
  std::vector<double> values_;
};

// The area of the horizontal balance calculation.
class TSTHorizontalBalance {
 public:
  TSTHorizontalBalance();

  double XLeft;
  double XRight;
  double YTop;
  double YBottom;
  int NYInterval;

  // Stores the value in the member of that key (rounded for the interval
  // count); an unknown key changes nothing.
  void SetByKey(const std::string& key, double value);
  // The five parameter lines of the section, without its keywords.
  void Write(TTextFile& f) const;
  // Parameter lines up to the end of the section, each stored by its key.
  void Read(TTextFile& f);
};
