/*
 * Hands out raw memory in two ways. Blocks of 4 MiB or more are private anonymous mappings with
 * their pages populated, and smaller ones come from malloc. The deleter's mapped length, zero for
 * heap, picks munmap or free. Zeroed arrays split the same way at 64 KiB, so FreeZeroed needs the
 * byte count used at allocation.
 */
#include "block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace lexibase {
namespace {

constexpr size_t kMapFrom = size_t{4} << 20;
// Below this, calloc (which may have to clear reused memory) is cheaper
// than a mapping of its own.
constexpr size_t kZeroedMapFrom = size_t{64} << 10;

}  // namespace

void BlockDeleter::operator()(uint8_t* p) const {
  if (mapped != 0) {
    munmap(p, mapped);
  } else {
    std::free(p);
  }
}

Block AllocateBlock(size_t size) {
  if (size >= kMapFrom) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return Block(static_cast<uint8_t*>(p), BlockDeleter{size});
  }
  // Asking for one byte when the size is zero keeps a null return meaning failure only.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return Block(static_cast<uint8_t*>(p));
}

void* AllocateZeroed(size_t bytes) {
  if (bytes >= kZeroedMapFrom) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  void* p = std::calloc(bytes == 0 ? 1 : bytes, 1);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void FreeZeroed(void* p, size_t bytes) {
  if (bytes >= kZeroedMapFrom) {
    munmap(p, bytes);
  } else {
    std::free(p);
  }
}

}  // namespace lexibase
