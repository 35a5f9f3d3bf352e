// SPDX-License-Identifier: GPL-3.0-or-later
// How the program asks the system for memory where the amounts are large.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace qf::platform {

// Keeps freed blocks of up to 32 MB in the heap for the next use instead of handing them back to
// the system. A preview builds and frees the same large tables (a folder's names, the names the
// batch takes) at every refresh; handed back, each refresh of 100,000 items spent as long faulting
// fresh pages in as on its own work. A process that repeats its work calls this once at start.
void keepFreedBlocksForReuse();

// Hands the heap's free memory back to the system, wherever it lies in the heap. A batch calls it
// before it makes its large arrays: the walk's items, freed by then, would otherwise stay resident
// beside them (a million items are about 150 MB).
void returnFreedMemory();

// Lets go of the resident pages of a file's read-only mapping from byte from (where an earlier call
// ended) up to byte to, rounded down to a whole page: they are read again from the file if touched
// again. Returns where it ended.
std::size_t releaseMappedPages(const void* mapping, std::size_t from, std::size_t to) noexcept;

// Memory for one large array (a plan's entries, a batch's steps, a folder's names): blocks of 2 MiB
// and more are mapped on their own, aligned so the system may back them with huge pages, which it
// faults in 512 times less often than small ones. Smaller blocks come from the heap.
void* allocateLarge(std::size_t bytes);
// The same with every byte zero. A mapped block comes zeroed from the system and is not written
// here, so its pages are faulted in as they are first used instead of all at once: a table of a
// million names is 32 MB, whose faults alone can hold a window up for tens of milliseconds.
void* allocateLargeZeroed(std::size_t bytes);
void freeLarge(void* block, std::size_t bytes) noexcept;

// Destroys a long vector's elements from its end a piece at a time, letting pending events run
// (yield) after each piece, then frees its storage: a million elements with strings of their own
// take a while to destroy, longer than a window may stand still.
template <class Vector>
void destroyInPieces(Vector& elements, const std::function<void()>& yield, std::size_t piece = 16384)
{
  while (!elements.empty()) {
    elements.erase(elements.end() - std::ptrdiff_t(std::min(piece, elements.size())), elements.end());
    if (yield)
      yield();
  }
  Vector().swap(elements);
}

// A fixed number of T, every byte zero when made (T must be trivially copyable, and all zero a
// valid T): a large array is not written before use, so that its pages are faulted in by the code
// that uses them, a piece at a time, instead of all at once (see allocateLargeZeroed).
template <class T> class ZeroedArray {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  ZeroedArray() = default;
  explicit ZeroedArray(std::size_t count)
      : m_data(static_cast<T*>(allocateLargeZeroed(count * sizeof(T)))), m_size(count)
  {
  }
  ZeroedArray(const ZeroedArray&) = delete;
  ZeroedArray(ZeroedArray&& other) noexcept { swap(other); }
  ZeroedArray& operator=(const ZeroedArray&) = delete;
  ZeroedArray& operator=(ZeroedArray&& other) noexcept
  {
    ZeroedArray(std::move(other)).swap(*this);
    return *this;
  }
  ~ZeroedArray() { freeLarge(m_data, m_size * sizeof(T)); }
  void swap(ZeroedArray& other) noexcept
  {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
  }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T& operator[](std::size_t i) { return m_data[i]; }
  const T& operator[](std::size_t i) const { return m_data[i]; }
  const T* begin() const { return m_data; }
  const T* end() const { return m_data + m_size; }

private:
  T* m_data = nullptr;
  std::size_t m_size = 0;
};

// For std::vector<T, LargeBlocks<T>>.
template <class T> struct LargeBlocks {
  using value_type = T;
  LargeBlocks() = default;
  template <class U> LargeBlocks(const LargeBlocks<U>&) noexcept {}
  T* allocate(std::size_t count) { return static_cast<T*>(allocateLarge(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { freeLarge(block, count * sizeof(T)); }
  template <class U> bool operator==(const LargeBlocks<U>&) const noexcept { return true; }
};

} // namespace qf::platform
