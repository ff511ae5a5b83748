/*
 * The file clamps geotextile strength and turns reinforcement names into the numbers written for
 * them.
 */
#include "stability/reinforcements.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/numbers.h"

void TSTGeoTextile::SetTensileStrength(double value) {
  tensileStrength_ = std::clamp(value, 0.0, 1000000.0);
}

int ItemNumber(const std::string& name, int position) {
  std::int64_t number = 0;
  // A number outside the 32-bit int range falls back to the position.
  if (TryParseInt(name, number) && number >= INT32_MIN && number <= INT32_MAX)
    return static_cast<int>(number);
  return position;
}
