/*
 * Keeps load, earthquake and consolidation values within fixed ranges. Each setter clamps its
 * value to the nearer bound. The layer tables ignore out-of-range indices on write and report -1
 * for them on read. TSTConsPerc stores only the triangle j >= i, one row per i, made on its first
 * write and filled with the unset value 100.
 */
#include "stability/loads.h"

#include <algorithm>

void TSTLineLoad::SetMagnitude(double value) {
  magnitude_ = std::clamp(value, 0.0, 100000.0);
}
void TSTLineLoad::SetDirection(double value) {
  direction_ = std::clamp(value, -90.0, 90.0);
}
void TSTLineLoad::SetDistributionAngle(double value) {
  distributionAngle_ = std::clamp(value, 0.0, 90.0);
}

void TSTUniformLoad::SetMagnitude(double value) {
  magnitude_ = std::clamp(value, -10000.0, 100000.0);
}
void TSTUniformLoad::SetDistributionAngle(double value) {
  distributionAngle_ = std::clamp(value, 0.0, 90.0);
}

void TSTEarthquake::SetHorizontalAcceleration(double value) {
  horizontal_ = std::clamp(value, 0.0, 10.0);
}
void TSTEarthquake::SetVerticalAcceleration(double value) {
  vertical_ = std::clamp(value, -10.0, 10.0);
}
void TSTEarthquake::SetFreeWaterMomentFactor(double value) {
  freeWaterMomentFactor_ = std::clamp(value, 0.0, 1.0);
}

int TSTDocLayer::Value(int layer) const {
  if (layer < 1 || layer > MaxLayers) return -1;
  return values_[static_cast<std::size_t>(layer - 1)];
}

void TSTDocLayer::SetValue(int layer, int value) {
  if (layer < 1 || layer > MaxLayers) return;
  values_[static_cast<std::size_t>(layer - 1)] = std::clamp(value, 0, 100);
}

bool TSTConsPerc::InRange(int i, int j) {
  return i >= 1 && i <= MaxLayers && j >= 1 && j <= MaxLayers && j >= i;
}

// Row i - 1 holds layers i..500, so the column is j - i: i = 3, j = 5 reads rows_[2][2]. A row not
// yet made reads 100, the same value SetValue fills a new row with.
double TSTConsPerc::Value(int i, int j) const {
  if (!InRange(i, j)) return -1.0;
  const auto row = static_cast<std::size_t>(i - 1);
  if (row >= rows_.size() || rows_[row].empty()) return kUnsetValue;
  return rows_[row][static_cast<std::size_t>(j - i)];
}

void TSTConsPerc::SetValue(int i, int j, double value) {
  if (!InRange(i, j)) return;
  const auto row = static_cast<std::size_t>(i - 1);
  // Resizing also makes any lower rows, as empty vectors that go on reading as unset.
  if (row >= rows_.size()) rows_.resize(row + 1);
  std::vector<double>& degrees = rows_[row];
  if (degrees.empty()) degrees.assign(static_cast<std::size_t>(MaxLayers - i + 1), kUnsetValue);
  degrees[static_cast<std::size_t>(j - i)] = std::clamp(value, 0.0, 100.0);
}
