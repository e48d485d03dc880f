#include "index.h"

#include <atomic>
#include <cstring>
#include <utility>

#include "record.h"
#include "reserve.h"

namespace lexibase {
namespace {

std::atomic<uint64_t> g_next_stamp{1};

// The last leaf that this thread resolved, valid while the index's stamp is
// unchanged; stamps are unique in the process, so no other index matches.
struct SelectMemory {
  uint64_t stamp = 0;
  uint32_t leaf = 0;
  size_t start = 0;
};
thread_local SelectMemory t_select;

std::string_view RecordKey(const uint8_t* rec) { return DecodeRecord(rec).Key(); }

}  // namespace

Index::Index() { Touch(); }
Index::~Index() = default;

void Index::Touch() { stamp_ = g_next_stamp.fetch_add(1, std::memory_order_relaxed); }

void Index::Clear() {
  leaves_.clear();
  fence_.clear();
  fenwick_.clear();
  size_ = 0;
  Touch();
}

void Index::Swap(Index& other) {
  leaves_.swap(other.leaves_);
  fence_.swap(other.fence_);
  fenwick_.swap(other.fenwick_);
  std::swap(size_, other.size_);
  Touch();
  other.Touch();
}

bool Index::FirstKeyLess(size_t leaf, uint64_t prefix, std::string_view key) const {
  if (fence_[leaf] != prefix) return fence_[leaf] < prefix;
  return CompareKeys(RecordKey(leaves_[leaf]->rec[0]), key) < 0;
}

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
  size_t leaf = lo == 0 ? 0 : lo - 1;
  const Leaf& l = *leaves_[leaf];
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
  if (slot == l.n && leaf + 1 < leaves_.size()) {
    ++leaf;
    slot = 0;
  }
  const Leaf& at = *leaves_[leaf];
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

size_t Index::LeafStart(size_t leaf) const {
  size_t sum = 0;
  for (size_t i = leaf; i > 0; i &= i - 1) sum += fenwick_[i];
  return sum;
}

void Index::FenwickAdd(size_t leaf, int delta) {
  const size_t n = leaves_.size();
  for (size_t i = leaf + 1; i <= n; i += i & (~i + 1)) {
    fenwick_[i] = static_cast<uint32_t>(static_cast<int64_t>(fenwick_[i]) + delta);
  }
}

void Index::RebuildFenwick() {
  const size_t n = leaves_.size();
  fenwick_.assign(n + 1, 0);  // capacity reserved by ReserveForNewLeaf
  for (size_t i = 1; i <= n; ++i) fenwick_[i] = leaves_[i - 1]->n;
  for (size_t i = 1; i <= n; ++i) {
    const size_t parent = i + (i & (~i + 1));
    if (parent <= n) fenwick_[parent] += fenwick_[i];
  }
}

Index::Location Index::Select(size_t pos) const {
  SelectMemory& m = t_select;
  if (m.stamp == stamp_) {
    const size_t n = leaves_[m.leaf]->n;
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
      m.start -= leaves_[m.leaf]->n;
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
  m.stamp = stamp_;
  m.leaf = static_cast<uint32_t>(idx);
  m.start = pos - rest;
  return {m.leaf, static_cast<uint32_t>(rest)};
}

const uint8_t* Index::At(size_t pos) const {
  const Location loc = Select(pos);
  return leaves_[loc.leaf]->rec[loc.slot];
}

void Index::ReserveForNewLeaf() {
  const size_t n = leaves_.size() + 1;
  ReserveAtLeast(leaves_, n);
  ReserveAtLeast(fence_, n);
  ReserveAtLeast(fenwick_, n + 1);
}

void Index::InsertLeaf(size_t at, std::unique_ptr<Leaf> leaf) {
  const uint64_t first = leaf->n != 0 ? leaf->prefix[0] : 0;
  leaves_.insert(leaves_.begin() + static_cast<std::ptrdiff_t>(at), std::move(leaf));
  fence_.insert(fence_.begin() + static_cast<std::ptrdiff_t>(at), first);
}

void Index::RemoveLeaf(size_t at) {
  leaves_.erase(leaves_.begin() + static_cast<std::ptrdiff_t>(at));
  fence_.erase(fence_.begin() + static_cast<std::ptrdiff_t>(at));
}

void Index::Insert(const Bound& where, uint64_t prefix, const uint8_t* rec) {
  size_t leaf = where.leaf;
  uint32_t slot = where.slot;
  bool rebuilt = false;
  if (leaves_.empty()) {
    ReserveForNewLeaf();
    InsertLeaf(0, std::make_unique<Leaf>());
    leaf = 0;
    slot = 0;
    rebuilt = true;
  } else if (leaves_[leaf]->n == kLeafCapacity) {
    ReserveForNewLeaf();
    auto fresh = std::make_unique<Leaf>();
    Leaf& full = *leaves_[leaf];
    if (slot == kLeafCapacity && leaf + 1 == leaves_.size()) {
      // Appending past the last key: start a new leaf, so that ascending
      // insertion fills leaves completely.
      InsertLeaf(leaf + 1, std::move(fresh));
      ++leaf;
      slot = 0;
    } else if (slot == 0 && leaf == 0) {
      InsertLeaf(0, std::move(fresh));
    } else {
      const uint32_t half = kLeafCapacity / 2;
      fresh->n = kLeafCapacity - half;
      std::memcpy(fresh->prefix, full.prefix + half, fresh->n * sizeof(uint64_t));
      std::memcpy(fresh->rec, full.rec + half, fresh->n * sizeof(const uint8_t*));
      full.n = half;
      InsertLeaf(leaf + 1, std::move(fresh));
      if (slot > half) {
        ++leaf;
        slot -= half;
      }
    }
    rebuilt = true;
  }
  Leaf& l = *leaves_[leaf];
  std::memmove(l.prefix + slot + 1, l.prefix + slot, (l.n - slot) * sizeof(uint64_t));
  std::memmove(l.rec + slot + 1, l.rec + slot, (l.n - slot) * sizeof(const uint8_t*));
  l.prefix[slot] = prefix;
  l.rec[slot] = rec;
  ++l.n;
  if (slot == 0) fence_[leaf] = prefix;
  ++size_;
  if (rebuilt) {
    RebuildFenwick();
  } else {
    FenwickAdd(leaf, 1);
  }
  Touch();
}

void Index::Replace(const Bound& where, const uint8_t* rec) {
  leaves_[where.leaf]->rec[where.slot] = rec;
  // Same key, same positions: the stamp may stay.
}

void Index::Erase(size_t pos) {
  const Location loc = Select(pos);
  Leaf& l = *leaves_[loc.leaf];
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

void Index::MaybeMerge(size_t leaf) {
  constexpr uint32_t kSparse = kLeafCapacity / 4;
  constexpr uint32_t kMergedMax = kLeafCapacity * 3 / 4;
  if (leaves_[leaf]->n >= kSparse) return;
  size_t left = leaf, right = leaf + 1;
  if (right >= leaves_.size() || leaves_[left]->n + leaves_[right]->n > kMergedMax) {
    if (leaf == 0) return;
    left = leaf - 1;
    right = leaf;
    if (leaves_[left]->n + leaves_[right]->n > kMergedMax) return;
  }
  Leaf& a = *leaves_[left];
  const Leaf& b = *leaves_[right];
  std::memcpy(a.prefix + a.n, b.prefix, b.n * sizeof(uint64_t));
  std::memcpy(a.rec + a.n, b.rec, b.n * sizeof(const uint8_t*));
  a.n += b.n;
  RemoveLeaf(right);
  RebuildFenwick();
}

void Index::AppendLeaf() {
  try {
    ReserveForNewLeaf();
    leaves_.push_back(std::make_unique<Leaf>());
    fence_.push_back(0);
  } catch (...) {
    Clear();
    throw;
  }
}

void Index::FinishAppend() {
  try {
    ReserveAtLeast(fenwick_, leaves_.size() + 1);
  } catch (...) {
    Clear();
    throw;
  }
  RebuildFenwick();
  Touch();
}

}  // namespace lexibase
