#include "block.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace lexibase {
namespace {

constexpr size_t kMapFrom = size_t{4} << 20;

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
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return Block(static_cast<uint8_t*>(p));
}

}  // namespace lexibase
