#pragma once

#include <cstddef>

// Page faults are dear where this converter mostly runs: a virtual machine
// traps each one (15 to 25 µs on ours), while the kernel maps pages it is
// asked for in bulk at 1 to 2 µs a page. A conversion's heap grows by a few
// hundred pages, so they are mapped ahead, many in one call, instead of being
// faulted in one by one. (Mapping the program's code in bulk too did not pay:
// a run touches it too thinly.) None of this changes memory content or what
// the program does; where the kernel cannot do it (before Linux 5.14),
// nothing happens.

// Keeps freed heap with the process, maps the heap's free top, and from now
// on lets `MapFreshHeap` map the heap ahead of use.
// Called once a conversion is sure to run; a start that only prints its
// usage does without.
void PrepareProcessMemory();

// Called with every block the program allocates: where the block reaches
// beyond the part of the heap mapped so far, maps the heap up to a stretch
// past it; a large block outside the heap (a mapping of its own) is mapped
// whole. Costs a comparison when there is nothing to do, and nothing at all
// before `PrepareProcessMemory`.
void MapFreshHeap(const void* block, std::size_t size);
