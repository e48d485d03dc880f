#include "form_index.h"

namespace verbforge {
namespace {

// FNV-1a: forms are a dozen bytes long, and opening a German language
// hashes twenty thousand of them.
uint32_t HashOf(std::string_view form) {
  uint32_t hash = 2166136261u;
  for (const char c : form) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // The table takes the low bits; fold the better mixed high ones in.
  return hash ^ (hash >> 16);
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
