// Mapping memory ahead of use: pages come in mapped, with their content as it was.
#include "platform/process_memory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

bool KernelMapsAhead() {
#ifdef MADV_POPULATE_WRITE
  const long page = sysconf(_SC_PAGESIZE);
  void* probe = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return false;
  const bool maps = madvise(probe, page, MADV_POPULATE_WRITE) == 0;
  munmap(probe, page);
  return maps;
#else
  return false;
#endif
}

// How many of the pages wholly inside the block are mapped.
std::size_t MappedPages(const unsigned char* block, std::size_t size, std::size_t& pages) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
  pages = (end - begin) / page;
  std::vector<unsigned char> resident(pages);
  if (mincore(reinterpret_cast<void*>(begin), end - begin, resident.data()) != 0) return 0;
  std::size_t mapped = 0;
  for (unsigned char r : resident) mapped += r & 1;
  return mapped;
}

TEST(ProcessMemoryTest, ALargeBlockIsMappedWholeAndKeepsItsContent) {
  if (!KernelMapsAhead()) GTEST_SKIP() << "the kernel cannot map pages ahead";
  PrepareProcessMemory();
  PrepareProcessMemory();            // a second call changes nothing
  const std::size_t size = 1 << 20;  // beyond the heap: a mapping of its own
  auto* block = static_cast<unsigned char*>(std::malloc(size));
  ASSERT_NE(block, nullptr);
  std::memset(block, 0x5a, 100);
  std::memset(block + size - 100, 0xa5, 100);

  MapFreshHeap(block, size);

  std::size_t pages = 0;
  EXPECT_EQ(MappedPages(block, size, pages), pages);
  EXPECT_GT(pages, 200u);
  for (std::size_t i = 0; i < 100; ++i) {
    EXPECT_EQ(block[i], 0x5a);
    EXPECT_EQ(block[size - 100 + i], 0xa5);
  }
  std::free(block);
}

}  // namespace
