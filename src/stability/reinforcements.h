#pragma once

#include <string>

// A geotextile; its tensile strength is kept within 0..1000000 kN/m.
class TSTGeoTextile {
 public:
  std::string Name = "NoName";
  double XStart = 0.0;
  double XEnd = 0.0;
  double YStart = 0.0;
  double YEnd = 0.0;
  double ReductionZone = 0.0;

  double TensileStrength() const { return tensileStrength_; }
  void SetTensileStrength(double value);

 private:
  double tensileStrength_ = 0.0;
};

// A line that no slip plane may cross.
class TSTForbiddenLine {
 public:
  std::string Name = "NoName";
  double XStart = 0.0;
  double XEnd = 0.0;
  double YStart = 0.0;
  double YEnd = 0.0;
};

// The number written for a forbidden line or geotextile: its name read as a
// decimal integer, or its 1-based position when the name is not one.
int ItemNumber(const std::string& name, int position);
