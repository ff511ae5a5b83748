// Grid and tangent line counts computed from lengths.
#include "builder/search_counts.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "platform/numbers.h"

namespace {

int Bounded(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -SearchCountLimit, SearchCountLimit));
}

}  // namespace

int RoundedCount(double value) {
  if (std::isnan(value)) return 0;
  return Bounded(RoundHalfEven(std::clamp(value, -SearchCountLimit, SearchCountLimit)));
}

// The quotient gives the count up to rounding; the corrections make it the
// least count for which the multiplied-out level has arrived.
int StepsUpTo(double from, double to, double step) {
  if (!(from < to)) return 0;
  int k = Bounded(std::ceil((to - from) / step));
  while (k < SearchCountLimit && from + k * step < to) ++k;
  while (k > 0 && from + (k - 1) * step >= to) --k;
  return k;
}

int StepsDownTo(double from, double to, double step) {
  if (!(from > to)) return 0;
  int k = Bounded(std::ceil((from - to) / step));
  while (k < SearchCountLimit && from - k * step > to) ++k;
  while (k > 1 && from - (k - 1) * step <= to) --k;
  return std::max(k, 1);
}
