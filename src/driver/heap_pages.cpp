// The converter's allocation: the C library's, with the heap mapped ahead of use.
//
// Only the static converter links this file; the tests and the sanitizer
// builds keep the library's own operator new.
#include <cstdlib>
#include <new>

#include "platform/process_memory.h"

void* operator new(std::size_t size) {
  if (size == 0) size = 1;
  void* block;
  while ((block = std::malloc(size)) == nullptr) {
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
  MapFreshHeap(block, size);
  return block;
}
