#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A table keyed by the address of an object: open addressing with linear
// probing in flat arrays. Unlike a node-based set or map, no entry allocates
// on its own, and the whole table is one or two blocks. The null address is
// never a key. Clearing keeps the room, so that a table refilled to the same
// size (a geometry rebuilt in place) takes no fresh memory.
template <class Value>
class TAddressTable {
 public:
  std::size_t Size() const { return size_; }

  void Clear() {
    if (size_ == 0) return;
    for (const void*& key : keys_) key = nullptr;
    size_ = 0;
  }

  // Room for count keys without growing.
  void Reserve(std::size_t count) {
    if (2 * count > keys_.size()) Rehash(count);
  }

  // Adds the key with the value, or gives an existing key the value.
  void Insert(const void* key, Value value) {
    if (key == nullptr) return;
    if (2 * (size_ + 1) > keys_.size()) Rehash(size_ + 1);
    std::size_t slot = SlotOf(key);
    if (keys_[slot] == nullptr) {
      keys_[slot] = key;
      ++size_;
    }
    values_[slot] = value;
  }

  // The key's value; none when the key is absent.
  const Value* Find(const void* key) const {
    if (size_ == 0 || key == nullptr) return nullptr;
    std::size_t slot = SlotOf(key);
    return keys_[slot] == key ? &values_[slot] : nullptr;
  }

  bool Contains(const void* key) const { return Find(key) != nullptr; }

  void Erase(const void* key) {
    if (size_ == 0 || key == nullptr) return;
    std::size_t hole = SlotOf(key);
    if (keys_[hole] != key) return;
    // Later keys of the same run move back into the hole when their home
    // slot lies at or before it, so that no search stops early at a gap.
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; keys_[next] != nullptr; next = (next + 1) & mask) {
      const std::size_t home = Home(keys_[next]);
      const bool homeBeyondHole =
          hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
      if (homeBeyondHole) continue;
      keys_[hole] = keys_[next];
      values_[hole] = values_[next];
      hole = next;
    }
    keys_[hole] = nullptr;
    --size_;
  }

 private:
  static constexpr std::size_t MinimumSlots = 16;

  std::size_t Home(const void* key) const {
    // Objects are at least 8 bytes apart: the low bits carry nothing.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) >> 3;
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> shift_);
  }

  // The slot holding the key, or the empty slot where it would go.
  std::size_t SlotOf(const void* key) const {
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = Home(key);
    while (keys_[slot] != nullptr && keys_[slot] != key) slot = (slot + 1) & mask;
    return slot;
  }

  // At most half full, so that runs stay short.
  void Rehash(std::size_t count) {
    std::size_t slots = MinimumSlots;
    unsigned shift = 64 - 4;
    while (slots < 2 * count) {
      slots *= 2;
      --shift;
    }
    std::vector<const void*> oldKeys(slots, nullptr);
    std::vector<Value> oldValues(slots);
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    shift_ = shift;
    for (std::size_t i = 0; i < oldKeys.size(); ++i)
      if (oldKeys[i] != nullptr) {
        std::size_t slot = SlotOf(oldKeys[i]);
        keys_[slot] = oldKeys[i];
        values_[slot] = oldValues[i];
      }
  }

  std::vector<const void*> keys_;
  std::vector<Value> values_;
  std::size_t size_ = 0;
  unsigned shift_ = 64;
};

// A set of addresses: the table with a byte as value.
class TAddressSet {
 public:
  std::size_t Size() const { return table_.Size(); }
  void Clear() { table_.Clear(); }
  void Reserve(std::size_t count) { table_.Reserve(count); }
  void Insert(const void* key) { table_.Insert(key, 1); }
  bool Contains(const void* key) const { return table_.Contains(key); }
  void Erase(const void* key) { table_.Erase(key); }

 private:
  TAddressTable<char> table_;
};
