// The fields of a word that the root lists read and write.
//
// The root lists work on these fields alone, so that they do not depend on
// the sentence model: the caller copies them from its word before the look-up
// and back afterwards (the names are those of the word's own fields). Plain
// value type.
#pragma once

#include <cstdint>
#include <string>

namespace qob {

struct RootWord {
  std::string Text;       // read: the word as written
  std::string Key;        // read: its matching form
  std::string Root;       // read: the text reduced; written: the chosen root
  std::string EntryData;  // written: the entry text of the chosen root(s)
  std::string Type;       // written: the chosen type
  int32_t Gender = 0;     // written: the gender the analyses agree on, else the chosen row's
  int32_t Number = 0;     // written from the chosen row
  int32_t Person = 2;     // written from the chosen row
  int32_t Tense = 0;      // written from the chosen row's time
  int32_t Mood = 0;       // written from the chosen row
  bool PluralMark = false;  // written: the chosen row's plural mark
  bool FeminineMark = false;  // written: true when the analyses agree on the feminine
  std::string Prefix;     // written: the prefix the analyses split off the word
};

}  // namespace qob
