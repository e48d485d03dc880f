// Large blocks of raw memory: file images and record chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

}  // namespace lexibase
