#pragma once
// Counts every heap allocation of a benchmark executable. Include it in
// exactly one file of the executable.
#include <cstdlib>
#include <new>

namespace bench {
inline long allocations = 0;
}

// malloc and free pair up behind new and delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++bench::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
