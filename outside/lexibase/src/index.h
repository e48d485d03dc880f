// The ordered index of one dictionary: record pointers in key order.
//
// Leaves of up to kLeafCapacity entries, each entry a key prefix (KeyPrefix)
// and a pointer to its record, in one vector; beside it the first prefix of
// every leaf (searched first, small enough to stay in cache) and a Fenwick
// tree of leaf sizes that turns positions into leaves and back in
// O(log leaves). Look-up, insertion and removal are O(log n + leaf size);
// a walk by consecutive positions is O(1) per step through a per-thread
// memory of the last leaf used.
//
// Built over the blocks of a file image (AdoptBlocks), a leaf is first a
// block not yet read: its size and first key come from the image's own
// index (a BlockTable reading it where it is mapped), so opening costs
// nothing per entry and copies nothing per block. The first use of a leaf
// checks the block (checksum, records, order) and decodes it; a damaged
// block throws CorruptData and stays unread, so every use of it fails
// alike.
// Readers sharing a const Index may read leaves at the same time: a leaf is
// published with one atomic store, and a loser of a race drops its copy.
//
// The index does not own the records. Readers share a const Index (the
// store's lock held shared); writers have sole use.
// Invariants: keys strictly ascending over all leaves; no leaf empty.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "block.h"

namespace lexibase {

class Index {
 public:
  static constexpr uint32_t kLeafCapacity = 128;
  // Leaves built by Append keep some room, so the first insertions into a
  // freshly opened dictionary do not split at once.
  static constexpr uint32_t kAppendFill = kLeafCapacity - kLeafCapacity / 8;

  // Where a key is or would go.
  struct Bound {
    size_t pos = 0;      // first position whose key is not less than the key
    bool found = false;  // the key is at pos
    uint32_t leaf = 0;   // internal location of pos, for Insert and Replace
    uint32_t slot = 0;
  };

  // A block of records in an image, read into a leaf when first used.
  struct LazyBlock {
    const uint8_t* bytes = nullptr;  // the records, back to back
    uint32_t size = 0;               // bytes of the block
    uint32_t count = 0;              // records (1 .. kLeafCapacity)
    uint64_t checksum = 0;           // of the bytes
    std::string_view first_key;      // from the image's index
  };

  // The blocks of an image as its own index describes them (checked when
  // the image was opened). It points into the image, which the owner of
  // the Index keeps as long as the Index has unread leaves.
  class BlockTable {
   public:
    virtual ~BlockTable() = default;
    virtual LazyBlock Block(size_t i) const = 0;
    // Block(i).first_key alone (look-ups read nothing else).
    virtual std::string_view FirstKey(size_t i) const = 0;
  };

  Index();
  ~Index();
  Index(const Index&) = delete;
  Index& operator=(const Index&) = delete;

  size_t Size() const { return size_; }

  Bound LowerBound(std::string_view key) const;

  // The record at `pos` (< Size()).
  const uint8_t* At(size_t pos) const;

  // Inserts at `where` (from LowerBound of the record's key, not found, no
  // change since). Throws std::bad_alloc before changing anything.
  void Insert(const Bound& where, uint64_t prefix, const uint8_t* rec);

  // Points the entry at `where` (found) to a record with the same key.
  void Replace(const Bound& where, const uint8_t* rec);

  // Removes the entry at `pos` (< Size()).
  void Erase(size_t pos);

  // Building from records in strictly ascending key order: Append each,
  // then FinishAppend. Throws std::bad_alloc (the index is then Clear()).
  void Append(uint64_t prefix, const uint8_t* rec) {
    if (leaves_.empty() || leaves_.back()->n == kAppendFill) {
      AppendLeaf();
    }
    Leaf& l = *leaves_.back();
    l.prefix[l.n] = prefix;
    l.rec[l.n] = rec;
    if (l.n == 0) fence_.back() = prefix;
    ++l.n;
    ++size_;
  }
  void FinishAppend();

  // Builds the index over the `count` blocks of `table` (an empty index;
  // first keys strictly ascending, counts within 1 .. kLeafCapacity,
  // checked by the caller). Throws std::bad_alloc (the index is then
  // Clear()).
  void AdoptBlocks(std::unique_ptr<const BlockTable> table, size_t count);

  // Whether some leaf is still an unread block of an image.
  bool HasUnreadBlocks() const;

  void Clear();

  // Exchanges the contents of two indexes (both get new stamps).
  void Swap(Index& other);

  // Calls f(const uint8_t* rec) for every entry in order.
  // Reads every unread block (throws CorruptData for a damaged one).
  template <typename F>
  void ForEach(F&& f) const {
    for (size_t l = 0; l < leaves_.size(); ++l) {
      const Leaf& leaf = Load(l);
      for (uint32_t i = 0; i < leaf.n; ++i) f(leaf.rec[i]);
    }
  }

  // Calls rec = f(rec) for every entry of the leaves already read (moving
  // records; unread blocks stay where they are).
  template <typename F>
  void Remap(F&& f) {
    for (Leaf* leaf : leaves_) {
      if (leaf == nullptr) continue;
      for (uint32_t i = 0; i < leaf->n; ++i) leaf->rec[i] = f(leaf->rec[i]);
    }
    Touch();
  }

 private:
  struct Leaf {
    uint32_t n = 0;
    uint64_t prefix[kLeafCapacity];
    const uint8_t* rec[kLeafCapacity];
  };
  struct Location {
    uint32_t leaf;
    uint32_t slot;
  };

  void AppendLeaf();
  // Until the first change after AdoptBlocks, leaf i is block i and the
  // sizes and first keys of the image's index are the leaves' own, so
  // adopting stores nothing per block but the leaf pointers (untouched
  // until used), the fences and the Fenwick tree.
  bool Adopted() const { return adopted_; }
  // Before the first change after AdoptBlocks: numbers the blocks (throws
  // std::bad_alloc before anything changes).
  void PrepareChange();
  // The leaf, read from its block on first use (throws CorruptData).
  Leaf& Load(size_t leaf) const;
  Leaf* ReadBlock(size_t leaf) const;
  // Inline: walks and the Fenwick tree ask for every leaf.
  uint32_t LeafSize(size_t leaf) const {
    const Leaf* l = std::atomic_ref<Leaf*>(leaves_[leaf]).load(std::memory_order_acquire);
    return l != nullptr ? l->n : UnreadLeafSize(leaf);
  }
  uint32_t UnreadLeafSize(size_t leaf) const;
  std::string_view FirstKey(size_t leaf) const;
  void FreeLeaves();
  bool FirstKeyLess(size_t leaf, uint64_t prefix, std::string_view key) const;
  Location Select(size_t pos) const;
  size_t LeafStart(size_t leaf) const;
  void FenwickAdd(size_t leaf, int delta);
  void RebuildFenwick();
  void ReserveForNewLeaf();
  void InsertLeaf(size_t at, Leaf* leaf);
  void RemoveLeaf(size_t at);
  void MaybeMerge(size_t leaf);
  void Touch();

  // The image's block that an unread leaf is.
  LazyBlock BlockOf(size_t leaf) const {
    return table_->Block(block_of_.empty() ? leaf : block_of_[leaf]);
  }
  // Its first key (while Adopted(), leaf i is block i).
  std::string_view AdoptedFirstKey(size_t leaf) const { return table_->FirstKey(leaf); }

  // Owned leaves; null: unread, described by BlockOf(i). Read under the
  // shared lock through std::atomic_ref.
  using LeafVector = std::vector<Leaf*, ZeroedAllocator<Leaf*>>;
  mutable LeafVector leaves_;
  std::unique_ptr<const BlockTable> table_;  // null unless built over an image
  // Beside leaves_ once changed (PrepareChange): the block number of each
  // leaf (meaningless for leaves made in memory); empty while leaf i is
  // block i.
  std::vector<uint32_t> block_of_;
  std::vector<uint64_t> fence_;  // fence_[i] == the prefix of leaf i's first key
  bool adopted_ = false;         // see Adopted()
  std::vector<uint32_t> fenwick_;  // 1-based tree of leaf sizes
  size_t size_ = 0;
  uint64_t stamp_ = 0;  // process-unique; renewed by every change
};

}  // namespace lexibase
