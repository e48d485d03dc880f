// KeyFilter: a bit filter over the key texts of a sorted array. It answers
// "maybe present" for every text added and "absent" for most others, for the
// price of a few steps whatever the text's length: the rule passes look up several
// keys of every word in every rule table, and nearly all are absent.
//
// A caller may ask for a framed key ("$" + type + "$") without building it. The bits
// only grow between Clears: a removed text may still answer "maybe".
// Const members may be used from several threads at once; changes need one
// writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace qob {

class KeyFilter {
 public:
  // The hash of a text, from its length and its first two and last two
  // bytes: constant cost whatever the length (keys that share those differ
  // in the table's own look-up).
  static uint64_t Hash(std::string_view text) {
    const size_t n = text.size();
    return Mix(n, n > 0 ? text[0] : 0, n > 1 ? text[1] : 0, n > 1 ? text[n - 2] : 0,
               n > 0 ? text[n - 1] : 0);
  }
  // The hash of `open` + `body` + `close`, with no text built.
  static uint64_t Hash(char open, std::string_view body, char close) {
    const size_t n = body.size();
    return Mix(n + 2, open, n > 0 ? body[0] : close, n > 0 ? body[n - 1] : open, close);
  }

  // Empties the filter and sizes it for `count` texts (about sixteen bits
  // a text, a power of two).
  void Reset(size_t count) {
    size_t words = 1;
    while (words * 64 < count * 16) words *= 2;
    bits_.assign(words, 0);
    capacity_ = words * 4;
  }
  // The texts the filter was sized for; past it the owner resizes.
  size_t Capacity() const { return capacity_; }
  void Add(uint64_t hash) {
    if (bits_.empty()) Reset(1);
    const uint64_t mask = bits_.size() * 64 - 1;
    Set(hash & mask);
    Set((hash >> 40) & mask);
  }
  // False only when no text of this hash was added.
  bool MayHold(uint64_t hash) const {
    if (bits_.empty()) return false;
    const uint64_t mask = bits_.size() * 64 - 1;
    return Has(hash & mask) && Has((hash >> 40) & mask);
  }
  void Swap(KeyFilter& other) {
    bits_.swap(other.bits_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  static uint64_t Mix(size_t size, char a, char b, char y, char z) {
    auto byte = [](char c) { return static_cast<uint64_t>(static_cast<unsigned char>(c)); };
    uint64_t h =
        static_cast<uint64_t>(size) ^ byte(a) << 16 ^ byte(b) << 24 ^ byte(y) << 32 ^ byte(z) << 40;
    h *= 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 29);
  }
  void Set(uint64_t bit) { bits_[bit >> 6] |= uint64_t{1} << (bit & 63); }
  bool Has(uint64_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }

  std::vector<uint64_t> bits_;
  size_t capacity_ = 0;
};

}  // namespace qob
