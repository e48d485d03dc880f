// CDatDic: a dictionary entry as the server reads and writes it, the whole
// text "#T" types "#E" entry.
//
// The types text is the entry's combination code and the subject fields
// that fix a type; the entry text its type groups with their meanings and
// commands (the format and its reader and writer: qob/types/entry_text.h,
// in the server's reading: a bare double quote starts any meaning, a group
// begins with one, and a group's first meaning never carries its field).
//
// Limits and safety: at most six groups; a text from a dictionary is read
// without ever reading past it, and a failed read keeps the groups read
// before it. The writer gives the empty text for a model whose text would
// read back otherwise (see EntryTextModel::IsWritable).
//
// Thread safety: none.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "qob/types/entry_text.h"

namespace glosshub {

// One meaning: gender, number (plural), reference (reflexive), term
// (defines_type), speciality (field) and the meaning text.
using CMean = qob::EntryMeaning;

class CDatDic : public qob::EntryTextModel {
 public:
  CDatDic() : EntryTextModel(qob::kServerEntryText) {}

  // Reads a whole text "#T" types "#E" entry (the first two characters are
  // not checked). The number of groups read, or 0: without "#E", with "#E"
  // inside the first two characters, or when the entry is not readable.
  int ParseText(std::string_view text);

  // "#T" types "#E" entry of the groups in use; the empty text when there
  // is no group, no combination code, or something the text cannot carry.
  std::string WriteText() const;

  // Index of the first group in use whose type code is `code`, or -1.
  int FindGroup(std::string_view code) const;

  // Whether a type group of these codes may be built up: some row of the
  // combination table lists every code and its count is not exactly one
  // less than the number of codes. Codes count once; an empty code or more
  // codes than a row holds is refused.
  static bool CombinationAccepts(std::span<const std::string_view> codes);
};

}  // namespace glosshub
