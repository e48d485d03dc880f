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

#include <array>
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
    mask_ = words * 64 - 1;
    capacity_ = words * 4;
    firsts_.fill(0);
    holds_empty_ = false;
  }
  // The texts the filter was sized for; past it the owner resizes.
  size_t Capacity() const { return capacity_; }
  void Add(std::string_view text) {
    if (bits_.empty()) Reset(1);
    if (text.empty()) {
      holds_empty_ = true;
      return;
    }
    const auto first = static_cast<unsigned char>(text[0]);
    firsts_[first >> 6] |= uint64_t{1} << (first & 63);
    const uint64_t hash = Hash(text);
    Set(hash & mask_);
    Set((hash >> 40) & mask_);
  }
  // False only when `text` was not added. The first byte alone rules out
  // most texts of a small table.
  bool MayHold(std::string_view text) const {
    if (text.empty()) return holds_empty_;
    return MayStartWith(text[0]) && MayHoldHash(Hash(text));
  }
  // MayHold for `open` + `body` + `close`.
  bool MayHold(char open, std::string_view body, char close) const {
    return MayStartWith(open) && MayHoldHash(Hash(open, body, close));
  }
  void Swap(KeyFilter& other) {
    bits_.swap(other.bits_);
    std::swap(mask_, other.mask_);
    std::swap(capacity_, other.capacity_);
    std::swap(firsts_, other.firsts_);
    std::swap(holds_empty_, other.holds_empty_);
  }

 private:
  static uint64_t Mix(size_t size, char a, char b, char y, char z) {
    auto byte = [](char c) { return static_cast<uint64_t>(static_cast<unsigned char>(c)); };
    uint64_t h =
        static_cast<uint64_t>(size) ^ byte(a) << 16 ^ byte(b) << 24 ^ byte(y) << 32 ^ byte(z) << 40;
    h *= 0x9e3779b97f4a7c15ULL;
    return h ^ (h >> 29);
  }
  bool MayStartWith(char c) const {
    const auto first = static_cast<unsigned char>(c);
    return (firsts_[first >> 6] >> (first & 63)) & 1;
  }
  bool MayHoldHash(uint64_t hash) const { return Has(hash & mask_) && Has((hash >> 40) & mask_); }
  void Set(uint64_t bit) { bits_[bit >> 6] |= uint64_t{1} << (bit & 63); }
  bool Has(uint64_t bit) const { return (bits_[bit >> 6] >> (bit & 63)) & 1; }

  std::vector<uint64_t> bits_;
  uint64_t mask_ = 0;  // the bit count less one
  size_t capacity_ = 0;
  std::array<uint64_t, 4> firsts_{};  // the first bytes of the texts added
  bool holds_empty_ = false;
};

}  // namespace qob
