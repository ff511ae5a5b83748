#pragma once

#include <string>
#include <vector>

// A line load on the surface. The clamped values are set to the nearer bound.
class TSTLineLoad {
 public:
  std::string Name = "NoName";
  double XCoordinate = 0.0;
  double YCoordinate = 0.0;

  double Magnitude() const { return magnitude_; }
  double Direction() const { return direction_; }
  double DistributionAngle() const { return distributionAngle_; }
  void SetMagnitude(double value);          // 0..100000
  void SetDirection(double value);          // -90..90 degrees
  void SetDistributionAngle(double value);  // 0..90 degrees

 private:
  double magnitude_ = 0.0;
  double direction_ = 0.0;
  double distributionAngle_ = 0.0;
};

// A uniform load between two X co-ordinates, permanent or temporary.
class TSTUniformLoad {
 public:
  std::string Name = "NoName";
  double XStart = 0.0;
  double XEnd = 0.0;
  bool IsTemporary = false;

  double Magnitude() const { return magnitude_; }
  double DistributionAngle() const { return distributionAngle_; }
  void SetMagnitude(double value);          // -10000..100000
  void SetDistributionAngle(double value);  // 0..90 degrees

 private:
  double magnitude_ = 0.0;
  double distributionAngle_ = 0.0;
};

class TSTEarthquake {
 public:
  double HorizontalAcceleration() const { return horizontal_; }
  double VerticalAcceleration() const { return vertical_; }
  double FreeWaterMomentFactor() const { return freeWaterMomentFactor_; }
  void SetHorizontalAcceleration(double value);  // 0..10
  void SetVerticalAcceleration(double value);    // -10..10
  void SetFreeWaterMomentFactor(double value);   // 0..1

 private:
  double horizontal_ = 0.0;
  double vertical_ = 0.0;
  double freeWaterMomentFactor_ = 0.0;
};

// A degree of consolidation (per cent) for each of 500 layers.
class TSTDocLayer {
 public:
  static constexpr int MaxLayers = 500;

  // -1 outside 1..500.
  int Value(int layer) const;
  // Ignored outside 1..500; the value is kept within 0..100.
  void SetValue(int layer, int value);

 private:
  std::vector<int> values_ = std::vector<int>(MaxLayers, 100);
};

// The degree of consolidation (per cent) of layer j caused by layer i, for
// 1 <= i <= j <= 500.
class TSTConsPerc {
 public:
  static constexpr int MaxLayers = 500;

  // -1 when i <= 0, j outside 1..500 or j < i.
  double Value(int i, int j) const;
  // Ignored outside the triangle; the value is kept within 0..100.
  void SetValue(int i, int j, double value);

 private:
  static bool InRange(int i, int j);
  static constexpr double kUnsetValue = 100.0;
  // Row i holds the degrees of layers i..500 and is made when its first value
  // is set: the full triangle takes 1 MB, while a file read or a conversion
  // sets the rows of its few layers only, and the writer's defaults cost nothing.
  std::vector<std::vector<double>> rows_;
};
