#pragma once

#include <cstddef>
#include <vector>

// Items in order of a small key (a point or curve number), in time linear in
// their number and the key range; items with equal keys keep their order, so
// ordering by the second key and then by the first orders by both.
template <class T, class Key>
std::vector<T> StableOrderByKey(const std::vector<T>& items, std::size_t keyCount, Key key) {
  std::vector<std::size_t> start(keyCount + 1, 0);
  for (const T& item : items) ++start[static_cast<std::size_t>(key(item)) + 1];
  for (std::size_t k = 0; k < keyCount; ++k) start[k + 1] += start[k];
  std::vector<T> ordered(items.size());
  for (const T& item : items) ordered[start[static_cast<std::size_t>(key(item))]++] = item;
  return ordered;
}
