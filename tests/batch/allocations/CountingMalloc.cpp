// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's allocator, with a count of the blocks asked for: linked into a test program
// alone, it stands in for malloc and its kin, so every allocation of the program (Qt's strings,
// the standard containers, operator new) passes through it.
#include "CountingMalloc.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {
std::atomic<unsigned long long> allocations{0};
}

unsigned long long qf::testing::allocationsSoFar()
{
  return allocations.load(std::memory_order_relaxed);
}

extern "C" {

void* malloc(std::size_t size)
{
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size)
{
  allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size)
{
  return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size)
{
  void* made = memalign(alignment, size);
  if (!made && size)
    return ENOMEM;
  *block = made;
  return 0;
}

void free(void* block)
{
  __libc_free(block);
}

} // extern "C"
