/*
 * Keeps the sorted records as a list of leaves, each an array of record pointers with their 64-bit
 * key prefixes, and answers lookups by key (LowerBound) and by position (Select, At). An adopted
 * image leaves its leaves null until first use: Load decodes and checks a block through ReadBlock
 * and publishes it with a compare-exchange, so concurrent readers share one copy. A Fenwick tree
 * over leaf sizes maps positions to leaves, fence_ holds each leaf's first-key prefix for the leaf
 * search, and each change of positions calls Touch, whose new stamp voids every thread's
 * remembered leaf. Insert and Erase call PrepareChange first, which ends adoption.
 */
#include "index.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "api_internal.h"
#include "checksum.h"
#include "record.h"
#include "reserve.h"

namespace lexibase {
namespace {

// Starts at 1, so a thread's zeroed memory, stamp 0, matches no index.
std::atomic<uint64_t> g_next_stamp{1};

// The last leaf that this thread resolved, valid while the index's stamp is
// unchanged; stamps are unique in the process, so no other index matches.
struct SelectMemory {
  uint64_t stamp = 0;
  uint32_t leaf = 0;
  size_t start = 0;
};
// Per thread, so readers on different threads never share it; LowerBound and Select write it, and
// Select uses it to answer neighbouring positions without walking the tree.
thread_local SelectMemory t_select;

std::string_view RecordKey(const uint8_t* rec) { return DecodeRecord(rec).Key(); }

}  // namespace

// Even an empty index takes a unique stamp, so no memory left by another index applies to it.
Index::Index() { Touch(); }
Index::~Index() { FreeLeaves(); }

void Index::FreeLeaves() {
  for (Leaf* leaf : leaves_) delete leaf;
  leaves_.clear();
}

// The count from the image's block index, known without reading the block.
uint32_t Index::UnreadLeafSize(size_t leaf) const { return BlockOf(leaf).count; }

// An adopted index takes first keys from the image's key section; otherwise a loaded leaf gives
// its first record's key and an unread one the block table's. The acquire load pairs with Load's
// compare-exchange, so a leaf seen here is fully built.
std::string_view Index::FirstKey(size_t leaf) const {
  if (Adopted()) return AdoptedFirstKey(leaf);  // no change yet: the image's
  const Leaf* l = std::atomic_ref<Leaf*>(leaves_[leaf]).load(std::memory_order_acquire);
  return l != nullptr ? RecordKey(l->rec[0]) : BlockOf(leaf).first_key;
}

// Two threads may read the same block; the loser of the compare-exchange deletes its copy and
// returns the winner's, so each slot ends with one Leaf. A damaged block throws CorruptData from
// ReadBlock and leaves the slot null, so the next use checks it again.
Index::Leaf& Index::Load(size_t leaf) const {
  std::atomic_ref<Leaf*> slot(leaves_[leaf]);
  Leaf* l = slot.load(std::memory_order_acquire);
  if (l != nullptr) return *l;
  Leaf* fresh = ReadBlock(leaf);
  Leaf* expected = nullptr;
  if (slot.compare_exchange_strong(expected, fresh, std::memory_order_acq_rel)) return *fresh;
  delete fresh;  // another reader was first
  return *expected;
}

// Checks a block against its index entry and the keys around it, and
// decodes it. Everything here comes from a file: nothing is trusted.
Index::Leaf* Index::ReadBlock(size_t leaf) const {
  const LazyBlock b = BlockOf(leaf);
  // The checksum is verified before anything is parsed, so varints are decoded only from bytes
  // that match the index entry.
  if (!ChecksumMatches(b.checksum, Checksum::Of(b.bytes, b.size))) throw CorruptData{};
  auto out = std::make_unique_for_overwrite<Leaf>();  // filled below: no clearing
  const uint8_t* p = b.bytes;
  const uint8_t* const end = b.bytes + b.size;
  std::string_view previous;
  for (uint32_t i = 0; i < b.count; ++i) {
    const uint8_t* rec = p;
    uint32_t key_size = 0, data_size = 0;
    // Each varint read is bounded by `end`; nullptr means it ran past the block.
    p = GetVarintChecked(p, end, &key_size);
    if (p != nullptr) p = GetVarintChecked(p, end, &data_size);
    // The sum is taken in 64 bits, and key and data must fit in the bytes left: a record claiming
    // 10 + 20 bytes with 25 left is refused.
    if (p == nullptr || key_size > LB_MAX_KEY_SIZE || data_size > LB_MAX_DATA_SIZE ||
        uint64_t{key_size} + data_size > static_cast<uint64_t>(end - p)) {
      throw CorruptData{};
    }
    const std::string_view key(reinterpret_cast<const char*>(p), key_size);
    if (key.find('\0') != std::string_view::npos) throw CorruptData{};
    // The first key must equal the one the leaf search already used from the key section, and each
    // later key must be strictly greater, which also refuses duplicates.
    if (i == 0 ? key != b.first_key : CompareKeys(previous, key) >= 0) throw CorruptData{};
    out->prefix[i] = KeyPrefix(p, key_size);
    out->rec[i] = rec;
    previous = key;
    p += key_size + data_size;
  }
  // Bytes left after `count` records mean the index entry disagrees with the block.
  if (p != end) throw CorruptData{};
  // The last key must sort below the next block's first key, which FirstKey gives without reading
  // that block.
  if (leaf + 1 < leaves_.size() && CompareKeys(previous, FirstKey(leaf + 1)) >= 0) {
    throw CorruptData{};
  }
  out->n = b.count;
  return out.release();
}

// Takes the image's block table without reading any block: leaves stay null until Load, the
// Fenwick tree takes the table's counts, and fence_ each block's first-key prefix. A failed
// allocation clears the whole index before rethrowing, so it is not left half adopted; a count of
// zero takes nothing.
void Index::AdoptBlocks(std::unique_ptr<const BlockTable> table, size_t count) {
  if (count == 0) return;
  table_ = std::move(table);
  try {
    leaves_ = LeafVector(count);  // fresh: zero, and no page touched yet
    ReserveAtLeast(fenwick_, count + 1);
    fence_.resize(count);
  } catch (...) {
    Clear();
    throw;
  }
  adopted_ = true;  // before RebuildFenwick, which then leaves the leaves untouched
  RebuildFenwick();
  // LeafStart of the leaf count sums every leaf, so this is the total number of records.
  size_ = LeafStart(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string_view first = table_->FirstKey(i);
    fence_[i] = KeyPrefix(first.data(), first.size());
  }
  Touch();
}

// Scans every slot; true while any block of the image is still unread.
bool Index::HasUnreadBlocks() const {
  for (size_t i = 0; i < leaves_.size(); ++i) {
    if (std::atomic_ref<Leaf*>(leaves_[i]).load(std::memory_order_acquire) == nullptr) return true;
  }
  return false;
}

// Relaxed order is enough: the stamp only needs to be unique.
void Index::Touch() { stamp_ = g_next_stamp.fetch_add(1, std::memory_order_relaxed); }

void Index::Clear() {
  FreeLeaves();
  table_.reset();
  block_of_.clear();
  adopted_ = false;
  fence_.clear();
  fenwick_.clear();
  size_ = 0;
  Touch();
}

// Both sides take fresh stamps, since a position remembered for either would now point into the
// other's leaves.
void Index::Swap(Index& other) {
  leaves_.swap(other.leaves_);
  table_.swap(other.table_);
  block_of_.swap(other.block_of_);
  std::swap(adopted_, other.adopted_);
  fence_.swap(other.fence_);
  fenwick_.swap(other.fenwick_);
  std::swap(size_, other.size_);
  Touch();
  other.Touch();
}

// Compares the cached prefixes first and reads the leaf's full first key only when they are equal.
bool Index::FirstKeyLess(size_t leaf, uint64_t prefix, std::string_view key) const {
  if (fence_[leaf] != prefix) return fence_[leaf] < prefix;
  return CompareKeys(FirstKey(leaf), key) < 0;
}

// Finds the first entry not less than `key` with two binary searches: over the leaves' first keys,
// then inside the chosen leaf over prefixes and keys. A bound past that leaf's last entry moves to
// slot 0 of the next leaf, e.g. "m" after a leaf ending in "k" and before one starting with "p".
// The leaf and its start are remembered for this thread's Select.
Index::Bound Index::LowerBound(std::string_view key) const {
  Bound b;
  if (leaves_.empty()) return b;
  const uint64_t prefix = KeyPrefix(key.data(), key.size());
  // The last leaf whose first key is less than the key holds the bound, or
  // it is the first entry of the next leaf.
  size_t lo = 0, hi = leaves_.size();
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (FirstKeyLess(mid, prefix, key)) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // lo counts the leaves whose first key is less than `key`; with 0, leaf 0 is searched.
  size_t leaf = lo == 0 ? 0 : lo - 1;
  const Leaf& l = Load(leaf);
  uint32_t a = 0, z = l.n;
  while (a < z) {
    const uint32_t mid = (a + z) / 2;
    const bool less = l.prefix[mid] < prefix ||
                      (l.prefix[mid] == prefix && CompareKeys(RecordKey(l.rec[mid]), key) < 0);
    if (less) {
      a = mid + 1;
    } else {
      z = mid;
    }
  }
  uint32_t slot = a;
  // Past the last entry of the last leaf the slot stays at n, giving a position equal to the size
  // and found false.
  if (slot == l.n && leaf + 1 < leaves_.size()) {
    ++leaf;
    slot = 0;
  }
  const Leaf& at = Load(leaf);
  b.leaf = static_cast<uint32_t>(leaf);
  b.slot = slot;
  b.found = slot < at.n && at.prefix[slot] == prefix && RecordKey(at.rec[slot]) == key;
  const size_t start = LeafStart(leaf);
  b.pos = start + slot;
  SelectMemory& m = t_select;
  m.stamp = stamp_;
  m.leaf = static_cast<uint32_t>(leaf);
  m.start = start;
  return b;
}

// Records before `leaf`, summing nodes while clearing the lowest set bit: leaf 6 adds node 6
// (leaves 4 and 5) and node 4 (leaves 0 to 3).
size_t Index::LeafStart(size_t leaf) const {
  size_t sum = 0;
  for (size_t i = leaf; i > 0; i &= i - 1) sum += fenwick_[i];
  return sum;
}

void Index::FenwickAdd(size_t leaf, int delta) {
  const size_t n = leaves_.size();
  // ~i + 1 is the two's-complement negation of i, so i & (~i + 1) is its lowest set bit: each step
  // climbs to the next node that covers this leaf.
  for (size_t i = leaf + 1; i <= n; i += i & (~i + 1)) {
    fenwick_[i] = static_cast<uint32_t>(static_cast<int64_t>(fenwick_[i]) + delta);
  }
}

// Builds the tree in linear time: each node starts as its leaf's size and adds itself into its
// parent i + lowbit(i), e.g. four leaves of 10 give node 2 a count of 20 and node 4 a count of 40.
void Index::RebuildFenwick() {
  const size_t n = leaves_.size();
  fenwick_.assign(n + 1, 0);  // capacity reserved by ReserveForNewLeaf
  // An adopted index takes the sizes from the image's own index, which
  // leaves the leaf pointers untouched.
  if (Adopted()) {
    for (size_t i = 1; i <= n; ++i) fenwick_[i] = BlockOf(i - 1).count;
  } else {
    for (size_t i = 1; i <= n; ++i) fenwick_[i] = LeafSize(i - 1);
  }
  for (size_t i = 1; i <= n; ++i) {
    const size_t parent = i + (i & (~i + 1));
    if (parent <= n) fenwick_[parent] += fenwick_[i];
  }
}

// Tries this thread's remembered leaf first, valid only while the stamp matches: a position inside
// it, just after it or just before it needs no tree walk, which keeps scans in either direction
// cheap. Otherwise it descends the tree by powers of two, taking each node whose count still fits
// in the rest, e.g. leaves of 10, 10, 10 and pos 25: node 2 is taken (rest 5), node 3 is not, so
// leaf 2, slot 5.
Index::Location Index::Select(size_t pos) const {
  SelectMemory& m = t_select;
  if (m.stamp == stamp_) {
    const size_t n = LeafSize(m.leaf);
    if (pos >= m.start && pos < m.start + n) {
      return {m.leaf, static_cast<uint32_t>(pos - m.start)};
    }
    if (pos == m.start + n && m.leaf + 1 < leaves_.size()) {
      ++m.leaf;
      m.start += n;
      return {m.leaf, 0};
    }
    if (pos + 1 == m.start && m.leaf > 0) {
      --m.leaf;
      m.start -= LeafSize(m.leaf);
      return {m.leaf, static_cast<uint32_t>(pos - m.start)};
    }
  }
  const size_t count = leaves_.size();
  size_t step = 1;
  while (step * 2 <= count) step *= 2;
  size_t idx = 0, rest = pos;
  for (; step != 0; step /= 2) {
    if (idx + step <= count && fenwick_[idx + step] <= rest) {
      idx += step;
      rest -= fenwick_[idx];
    }
  }
  // pos minus the slot is the number of records before the found leaf.
  m.stamp = stamp_;
  m.leaf = static_cast<uint32_t>(idx);
  m.start = pos - rest;
  return {m.leaf, static_cast<uint32_t>(rest)};
}

const uint8_t* Index::At(size_t pos) const {
  // Loads the block if it is still unread, so a lookup by position can throw CorruptData.
  const Location loc = Select(pos);
  return Load(loc.leaf).rec[loc.slot];
}

// Before the first structural change block_of_ starts as the identity, leaf i still standing for
// block i, and from then on it moves with the leaves as they are inserted and removed.
void Index::PrepareChange() {
  if (!Adopted()) return;
  block_of_.resize(leaves_.size());
  for (size_t i = 0; i < leaves_.size(); ++i) block_of_[i] = static_cast<uint32_t>(i);
  adopted_ = false;
}

// Every vector gets room for one more leaf first, so the inserts that follow cannot throw and
// leave the vectors of different lengths.
void Index::ReserveForNewLeaf() {
  const size_t n = leaves_.size() + 1;
  ReserveAtLeast(leaves_, n);
  if (!block_of_.empty()) ReserveAtLeast(block_of_, n);
  ReserveAtLeast(fence_, n);
  ReserveAtLeast(fenwick_, n + 1);
}

void Index::InsertLeaf(size_t at, Leaf* leaf) {
  // An empty leaf gets fence 0, which Insert overwrites when it puts a record in slot 0.
  const uint64_t first = leaf->n != 0 ? leaf->prefix[0] : 0;
  // Capacity was reserved (ReserveForNewLeaf): nothing here throws.
  leaves_.insert(leaves_.begin() + static_cast<std::ptrdiff_t>(at), leaf);
  if (!block_of_.empty()) block_of_.insert(block_of_.begin() + static_cast<std::ptrdiff_t>(at), 0);
  fence_.insert(fence_.begin() + static_cast<std::ptrdiff_t>(at), first);
}

void Index::RemoveLeaf(size_t at) {
  delete leaves_[at];
  leaves_.erase(leaves_.begin() + static_cast<std::ptrdiff_t>(at));
  if (!block_of_.empty()) block_of_.erase(block_of_.begin() + static_cast<std::ptrdiff_t>(at));
  fence_.erase(fence_.begin() + static_cast<std::ptrdiff_t>(at));
}

// A full leaf is handled three ways: past the last key of the last leaf an empty leaf follows it;
// at the very front an empty leaf goes first; elsewhere the leaf splits in half and the record
// joins the half that holds its slot, e.g. a capacity of 8 splits into 4 and 4 and slot 6 becomes
// slot 2 of the new leaf.
void Index::Insert(const Bound& where, uint64_t prefix, const uint8_t* rec) {
  PrepareChange();
  size_t leaf = where.leaf;
  uint32_t slot = where.slot;
  bool rebuilt = false;
  if (leaves_.empty()) {
    ReserveForNewLeaf();
    InsertLeaf(0, new Leaf);
    leaf = 0;
    slot = 0;
    rebuilt = true;
  } else if (Load(leaf).n == kLeafCapacity) {
    ReserveForNewLeaf();
    auto fresh = std::make_unique<Leaf>();
    Leaf& full = Load(leaf);
    if (slot == kLeafCapacity && leaf + 1 == leaves_.size()) {
      // Appending past the last key: start a new leaf, so that ascending
      // insertion fills leaves completely.
      InsertLeaf(leaf + 1, fresh.release());
      ++leaf;
      slot = 0;
    } else if (slot == 0 && leaf == 0) {
      InsertLeaf(0, fresh.release());
    } else {
      const uint32_t half = kLeafCapacity / 2;
      fresh->n = kLeafCapacity - half;
      std::memcpy(fresh->prefix, full.prefix + half, fresh->n * sizeof(uint64_t));
      std::memcpy(fresh->rec, full.rec + half, fresh->n * sizeof(const uint8_t*));
      full.n = half;
      InsertLeaf(leaf + 1, fresh.release());
      if (slot > half) {
        ++leaf;
        slot -= half;
      }
    }
    rebuilt = true;
  }
  Leaf& l = Load(leaf);
  std::memmove(l.prefix + slot + 1, l.prefix + slot, (l.n - slot) * sizeof(uint64_t));
  std::memmove(l.rec + slot + 1, l.rec + slot, (l.n - slot) * sizeof(const uint8_t*));
  l.prefix[slot] = prefix;
  l.rec[slot] = rec;
  ++l.n;
  // A record at slot 0 is the leaf's new first key, so its fence moves.
  if (slot == 0) fence_[leaf] = prefix;
  ++size_;
  // A new leaf changes the tree's shape, so the tree is rebuilt; otherwise one count grows along
  // its path.
  if (rebuilt) {
    RebuildFenwick();
  } else {
    FenwickAdd(leaf, 1);
  }
  Touch();
}

void Index::Replace(const Bound& where, const uint8_t* rec) {
  Load(where.leaf).rec[where.slot] = rec;
  // Same key, same positions: the stamp may stay.
}

// Touch comes before either path below, since both change positions. An emptied leaf is dropped
// and the tree rebuilt; otherwise its count drops by one and a sparse leaf may merge.
void Index::Erase(size_t pos) {
  PrepareChange();
  const Location loc = Select(pos);
  Leaf& l = Load(loc.leaf);
  const uint32_t slot = loc.slot;
  std::memmove(l.prefix + slot, l.prefix + slot + 1, (l.n - slot - 1) * sizeof(uint64_t));
  std::memmove(l.rec + slot, l.rec + slot + 1, (l.n - slot - 1) * sizeof(const uint8_t*));
  --l.n;
  --size_;
  Touch();
  if (l.n == 0) {
    RemoveLeaf(loc.leaf);
    RebuildFenwick();
    return;
  }
  if (slot == 0) fence_[loc.leaf] = l.prefix[0];
  FenwickAdd(loc.leaf, -1);
  MaybeMerge(loc.leaf);
}

// A leaf under a quarter full joins its right neighbour, or else its left, when both are loaded
// and together hold at most three quarters of capacity, which leaves room for inserts before the
// next split; the right leaf's entries follow the left's and the tree is rebuilt.
void Index::MaybeMerge(size_t leaf) {
  constexpr uint32_t kSparse = kLeafCapacity / 4;
  constexpr uint32_t kMergedMax = kLeafCapacity * 3 / 4;
  if (leaves_[leaf]->n >= kSparse) return;
  // Only leaves already read merge: reading a block here could fail after
  // the erase, and an unread block is never sparse anyway.
  auto mergeable = [this](size_t l, size_t r) {
    return r < leaves_.size() && leaves_[l] != nullptr && leaves_[r] != nullptr &&
           leaves_[l]->n + leaves_[r]->n <= kMergedMax;
  };
  size_t left = leaf, right = leaf + 1;
  if (!mergeable(left, right)) {
    if (leaf == 0) return;
    left = leaf - 1;
    right = leaf;
    if (!mergeable(left, right)) return;
  }
  Leaf& a = *leaves_[left];
  const Leaf& b = *leaves_[right];
  std::memcpy(a.prefix + a.n, b.prefix, b.n * sizeof(uint64_t));
  std::memcpy(a.rec + a.n, b.rec, b.n * sizeof(const uint8_t*));
  a.n += b.n;
  RemoveLeaf(right);
  RebuildFenwick();
}

// Leaves the Fenwick tree as it was; FinishAppend rebuilds it and takes a new stamp. A failed
// allocation clears the whole index.
void Index::AppendLeaf() {
  try {
    ReserveForNewLeaf();
    leaves_.push_back(nullptr);  // capacity reserved: no throw
    leaves_.back() = new Leaf;
    fence_.push_back(0);
  } catch (...) {
    Clear();
    throw;
  }
}

void Index::FinishAppend() {
  try {
    // Reserving first leaves only the rebuild, which assigns within the reserved capacity.
    ReserveAtLeast(fenwick_, leaves_.size() + 1);
  } catch (...) {
    Clear();
    throw;
  }
  RebuildFenwick();
  Touch();
}

}  // namespace lexibase
