// Large blocks of raw memory: file images and record chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace lexibase {

// Frees a block: from the heap, or a mapping of `mapped` bytes.
struct BlockDeleter {
  size_t mapped = 0;
  void operator()(uint8_t* p) const;
};
using Block = std::unique_ptr<uint8_t[], BlockDeleter>;

// `size` bytes, uninitialised. Blocks of several megabytes are mapped with
// their pages made present at once: one call instead of a page fault per
// page, which halves the cost of reading a large file into fresh memory.
// Throws std::bad_alloc.
Block AllocateBlock(size_t size);

// Zero-filled memory whose pages are not touched until used (large arrays
// are fresh mappings, the rest comes from calloc).
void* AllocateZeroed(size_t bytes);
void FreeZeroed(void* p, size_t bytes);

// An allocator for vectors of pointers and numbers (types whose zero bytes
// are their value-initialised state): elements made without a value are
// left as the zero memory they lie in, so `std::vector<T, A>(n)` writes
// nothing and costs no page fault until an element is used. Only a vector
// made at its size this way relies on it; growth within capacity after
// erasing would not be zero, so the vectors that use it never resize().
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(AllocateZeroed(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { FreeZeroed(p, n * sizeof(T)); }

  template <typename U>
  void construct(U*) noexcept {}  // already zero
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) { return true; }
};

}  // namespace lexibase
