// The listed forms of a language and the entries listing each one.
//
// A German language lists some twenty thousand forms; a table of strings
// keyed nodes took an allocation or two per form at every load. Here the
// forms' texts follow one another in one buffer, the forms with their hits
// sit in one array in the order they were first added, and an open
// addressing table of numbers finds them. Built by one loader, then only
// read (thread-safe for readers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "small_list.h"

namespace verbforge {

// A form's place in the listed words: the entry and its cell.
struct FormHit {
  int entry = 0;
  int cell = 0;
};

// The entries listing one form, in the order they were listed.
using FormHits = SmallList<FormHit>;

class FormIndex {
 public:
  // Room for `forms` forms without growing.
  void Reserve(size_t forms);

  // Adds `hit` after the hits `form` already has (the form is added when new).
  void Add(std::string_view form, FormHit hit);

  // The hits of `form`, in the order they were added; null when no entry
  // lists it.
  const FormHits* Find(std::string_view form) const;

  // The forms, in the order they were first added.
  size_t size() const { return forms_.size(); }
  std::string_view Form(size_t i) const {
    return std::string_view(text_).substr(forms_[i].offset, forms_[i].length);
  }

 private:
  struct Item {
    size_t offset = 0;  // into text_
    uint32_t length = 0;
    uint32_t hash = 0;  // the text's hash, kept for growing the table
    FormHits hits;
  };

  // The slot holding `form` (hash `hash`), or the empty slot where it goes.
  size_t Slot(std::string_view form, uint32_t hash) const;
  void Grow(size_t slots);

  std::string text_;
  std::vector<Item> forms_;
  // Per slot: 1 + the form's number, 0 when empty. A power of two in size,
  // at most half full.
  std::vector<uint32_t> slots_;
};

}  // namespace verbforge
