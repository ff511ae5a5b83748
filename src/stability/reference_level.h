#pragma once

#include <vector>

#include "platform/text_file.h"
#include "stability/slip_definitions.h"

// The reference level for undrained shear strength with the unit weights of
// the excavation above and below the phreatic level.
class TSTReferenceLevel {
 public:
  static constexpr int MaxPoints = 1001;

  double ExcavationGammaAboveFreaticLevel = 16.0;
  double ExcavationGammaBelowFreaticLevel = 18.0;

  int Count() const { return static_cast<int>(points_.size()); }
  const std::vector<TSTCoordinates>& Points() const { return points_; }
  // Appends a copy; false (nothing changed) when 1001 points are held.
  bool AddPoint(const TSTCoordinates& point);

  // The content of the section, without its keywords.
  void Write(TTextFile& f) const;
  // Reads what Write produces; points beyond the 1001st are not kept.
  void Read(TTextFile& f);

 private:
  std::vector<TSTCoordinates> points_;
};
