// Maps the heap ahead of use, instead of a page fault a page.
#include "platform/process_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

// Linux 5.14 and later; older headers do not name it.
#ifndef MADV_POPULATE_WRITE
constexpr int MADV_POPULATE_WRITE = 23;
#endif

// How far past a new block the heap is mapped: 16 pages for one call.
constexpr std::uintptr_t HeapStretch = 64 * 1024;
// Freed heap stays with the process: a conversion is short, and memory given
// back to the kernel and asked for again would be faulted in anew.
constexpr int HeapKeptOnFree = 64 << 20;
// A block of its own mapping (glibc maps blocks of 128 KB and more apart from
// the heap) is mapped whole from this size on.
constexpr std::size_t LargeBlock = 64 * 1024;

// The end of the part of the heap mapped so far; 0 until prepared.
std::atomic<std::uintptr_t> heapMappedTo{0};

std::uintptr_t PageSize() {
  return static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
}

void Populate(std::uintptr_t begin, std::uintptr_t end, int advice) {
  const std::uintptr_t page = PageSize();
  begin &= ~(page - 1);
  end = (end + page - 1) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

std::uintptr_t HeapBreak() {
  return reinterpret_cast<std::uintptr_t>(sbrk(0));
}

void MapHeapPast(std::uintptr_t begin, std::uintptr_t end, std::uintptr_t mappedTo) {
  const std::uintptr_t heapBreak = HeapBreak();
  if (begin >= heapBreak || end > heapBreak) {
    // Not in the heap: a mapping of its own, or another thread's arena.
    if (end - begin >= LargeBlock) Populate(begin, end, MADV_POPULATE_WRITE);
    return;
  }
  const std::uintptr_t from = std::max(mappedTo, begin);
  const std::uintptr_t to = std::min(heapBreak, end + HeapStretch);
  Populate(from, to, MADV_POPULATE_WRITE);
  // Another thread may have got further meanwhile; the end only grows.
  std::uintptr_t seen = mappedTo;
  while (seen < to && !heapMappedTo.compare_exchange_weak(seen, to, std::memory_order_relaxed)) {
  }
}

}  // namespace

void PrepareProcessMemory() {
  if (heapMappedTo.load(std::memory_order_relaxed) != 0) return;
  mallopt(M_TRIM_THRESHOLD, HeapKeptOnFree);
  // The heap's free top starts where a new block is carved from it.
  void* probe = std::malloc(1);
  const auto start = reinterpret_cast<std::uintptr_t>(probe) & ~(PageSize() - 1);
  std::free(probe);
  std::uintptr_t unset = 0;
  if (heapMappedTo.compare_exchange_strong(unset, start, std::memory_order_relaxed))
    MapHeapPast(start, start + 1, start);
}

void MapFreshHeap(const void* block, std::size_t size) {
  const std::uintptr_t mappedTo = heapMappedTo.load(std::memory_order_relaxed);
  const auto begin = reinterpret_cast<std::uintptr_t>(block);
  if (mappedTo == 0 || begin + size <= mappedTo) return;
  MapHeapPast(begin, begin + size, mappedTo);
}
