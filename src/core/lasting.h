#pragma once

#include <new>
#include <utility>

// A process-wide table built once and never destroyed: nothing runs at exit,
// and whatever still refers to it while the process ends finds it whole. Its
// own destructor is trivial, so a function-local static of it registers no
// teardown either.
// Asks TLasting to default-construct its table and hand it to a filler.
struct TFilledBy {};

template <class T>
class TLasting {
 public:
  template <class... TArgs>
  explicit TLasting(TArgs&&... args) {
    ::new (static_cast<void*>(storage_)) T(std::forward<TArgs>(args)...);
  }
  // For tables that are filled rather than constructed whole (and cannot be
  // moved); a filler that throws leaves nothing behind.
  template <class TFill>
  TLasting(TFilledBy, TFill&& fill) {
    T* table = ::new (static_cast<void*>(storage_)) T();
    try {
      fill(*table);
    } catch (...) {
      table->~T();
      throw;
    }
  }
  TLasting(const TLasting&) = delete;
  TLasting& operator=(const TLasting&) = delete;

  const T& Get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }

 private:
  alignas(T) unsigned char storage_[sizeof(T)];
};
