// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Allocator.h"

#include <cstdint>
#include <cstring>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qf::platform {

void keepFreedBlocksForReuse()
{
#if defined(__GLIBC__)
  // 32 MB is the largest threshold the library takes on 64-bit systems; blocks above it (the plan of
  // a few hundred thousand renames) are still mapped and handed back. Freed memory at the top of
  // the heap is handed back beyond twice that.
  constexpr int largest = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, largest);
  mallopt(M_TRIM_THRESHOLD, 2 * largest);
#endif
}

void returnFreedMemory()
{
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::size_t releaseMappedPages(const void* mapping, std::size_t from, std::size_t to) noexcept
{
#if defined(MADV_DONTNEED)
  static const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
  const std::size_t end = to / page * page;
  if (end <= from)
    return from;
  ::madvise(static_cast<char*>(const_cast<void*>(mapping)) + from, end - from, MADV_DONTNEED);
  return end;
#else
  (void)mapping;
  (void)to;
  return from;
#endif
}

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

std::size_t mappedSize(std::size_t bytes)
{
  return (bytes + hugePage - 1) & ~(hugePage - 1);
}

} // namespace

void* allocateLarge(std::size_t bytes)
{
#if defined(MAP_ANONYMOUS)
  if (bytes >= hugePage) {
    const std::size_t size = mappedSize(bytes);
    // One huge page more than asked, so that an aligned block lies inside; the rest goes back.
    void* mapped =
        ::mmap(nullptr, size + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
      throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
    if (aligned > start)
      ::munmap(mapped, aligned - start);
    if (const std::size_t tail = start + size + hugePage - (aligned + size); tail > 0)
      ::munmap(reinterpret_cast<void*>(aligned + size), tail);
#if defined(MADV_HUGEPAGE)
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE); // a hint: refused is fine
#endif
    return reinterpret_cast<void*>(aligned);
  }
#endif
  return ::operator new(bytes);
}

void* allocateLargeZeroed(std::size_t bytes)
{
  void* block = allocateLarge(bytes);
#if defined(MAP_ANONYMOUS)
  if (bytes >= hugePage)
    return block; // a fresh mapping
#endif
  std::memset(block, 0, bytes);
  return block;
}

void freeLarge(void* block, std::size_t bytes) noexcept
{
  if (!block)
    return;
#if defined(MAP_ANONYMOUS)
  if (bytes >= hugePage) {
    ::munmap(block, mappedSize(bytes));
    return;
  }
#endif
  ::operator delete(block);
}

} // namespace qf::platform
