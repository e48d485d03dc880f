#include "form_index.h"

#include <cstring>

namespace verbforge {
namespace {

// Forms are a dozen bytes long, and opening a German language hashes twenty
// thousand of them: the hash takes eight bytes at a step (the last step
// the final eight, which may overlap the step before; a shorter form in
// one step), each step mixed by a multiplication.
uint64_t Load8(const char* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

uint64_t Load4(const char* at) {
  uint32_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// A form shorter than eight bytes as one word: its first and last four
// bytes (which may overlap), or its first, middle and last byte.
uint64_t ShortWord(const char* text, size_t n) {
  if (n >= 4) return Load4(text) | (Load4(text + n - 4) << 32);
  if (n == 0) return 0;
  const auto byte = [text](size_t i) { return uint64_t{static_cast<unsigned char>(text[i])}; };
  return byte(0) | (byte(n / 2) << 8) | (byte(n - 1) << 16);
}

uint32_t HashOf(std::string_view form) {
  constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;
  const size_t n = form.size();
  const char* const text = form.data();
  uint64_t hash = n * kMix;
  if (n >= 8) {
    size_t at = 0;
    for (; at + 8 < n; at += 8) hash = (hash ^ Load8(text + at)) * kMix;
    hash = (hash ^ Load8(text + n - 8)) * kMix;
  } else {
    hash = (hash ^ ShortWord(text, n)) * kMix;
  }
  // The table takes the low bits; fold the better mixed high ones in.
  return static_cast<uint32_t>(hash >> 32) ^ static_cast<uint32_t>(hash >> 7);
}

}  // namespace

void FormIndex::Reserve(size_t forms) {
  forms_.reserve(forms);
  // Room for forms of about a dozen letters, the length of listed nouns.
  text_.reserve(forms * 12);
  size_t slots = 16;
  while (slots < forms * 2) slots *= 2;
  if (slots > slots_.size()) Grow(slots);
}

size_t FormIndex::Slot(std::string_view form, uint32_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t at = hash & mask;; at = (at + 1) & mask) {
    const uint32_t taken = slots_[at];
    if (taken == 0) return at;
    const Item& f = forms_[taken - 1];
    if (f.hash == hash && Form(taken - 1) == form) return at;
  }
}

void FormIndex::Grow(size_t slots) {
  slots_.assign(slots, 0);
  const size_t mask = slots - 1;
  for (size_t i = 0; i < forms_.size(); ++i) {
    size_t at = forms_[i].hash & mask;
    while (slots_[at] != 0) at = (at + 1) & mask;
    slots_[at] = static_cast<uint32_t>(i + 1);
  }
}

void FormIndex::Add(std::string_view form, FormHit hit) {
  // At most half full, so that every probe ends at an empty slot soon.
  if ((forms_.size() + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 16 : slots_.size() * 2);
  const uint32_t hash = HashOf(form);
  const size_t at = Slot(form, hash);
  if (slots_[at] == 0) {
    Item& f = forms_.emplace_back();
    f.offset = text_.size();
    f.length = static_cast<uint32_t>(form.size());
    f.hash = hash;
    f.hits.push_back(hit);
    text_.append(form);
    slots_[at] = static_cast<uint32_t>(forms_.size());
    return;
  }
  forms_[slots_[at] - 1].hits.push_back(hit);
}

const FormHits* FormIndex::Find(std::string_view form) const {
  if (forms_.empty()) return nullptr;
  const size_t at = Slot(form, HashOf(form));
  return slots_[at] == 0 ? nullptr : &forms_[slots_[at] - 1].hits;
}

}  // namespace verbforge
