// The editable form of an entry: a list of CWordTrad type groups, each with
// its CWordMean meanings, as the editor dialog shows them and the entry
// assistant fills them.
//
// Subject fields are held as positions in the dialog's speciality list
// (entry 0 the empty text, the general field; entry n the identifier of
// speciality n). A meaning read with a field that list lacks keeps that
// field (unlisted_field) at position 0 until its position is changed, so
// neither its field nor the type it fixes is lost at the next save.
//
// Ownership: a CWordTrad owns its meanings by value. Not synchronised.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace glossmith {

// One meaning as the dialog and the assistant edit it.
class CWordMean {
 public:
  std::string text;          // the meaning
  uint8_t gender = 0;        // 0 masculine or none, 1 feminine, 2 neuter
  uint8_t plural = 0;        // 1 when plural
  uint8_t reflexive = 0;     // 1 when reflexive
  int defines_type = 0;      // 1 when, in its field, the word has the group's type

  // Position of the subject field in the speciality list; 0 general.
  int speciality_index() const { return speciality_index_; }
  // Sets the position; the meaning forgets a field read outside the list.
  void set_speciality_index(int index) {
    speciality_index_ = index;
    unlisted_field_.clear();
  }
  // The two-letter field read from the entry when the list lacks it; empty
  // otherwise. Only meaningful while speciality_index() is 0.
  const std::string& unlisted_field() const { return unlisted_field_; }
  // Keeps a field the speciality list lacks, at position 0.
  void set_unlisted_field(std::string field) {
    speciality_index_ = 0;
    unlisted_field_ = std::move(field);
  }

 private:
  int speciality_index_ = 0;
  std::string unlisted_field_;
};

// One type group of the entry being edited.
class CWordTrad {
 public:
  std::string headword;               // the word the group was read or edited under
  int type_index = 0;                 // WordTypeTable row; -1 none or composite
  uint32_t allowed_types = 0;         // bit k: simple type k may still be chosen
  std::vector<CWordMean> general;     // general meanings (at most 10 when read)
  std::vector<CWordMean> subject;     // subject meanings, and general ones past the tenth
  std::string commands;               // the group's engine commands
  int source_language = 0;
  int target_language = 1;

  // Makes `target` equal to this group: headword, type index, both meaning
  // lists element by element (text, gender, plural, reflexive, position;
  // a subject meaning's defines-type flag and kept field when it has a
  // field), commands. The allowed types and the languages stay the
  // target's.
  void CopyTo(CWordTrad& target) const;

  // The group's line in the editor's list: the short name of its simple
  // type (short_type_names[type_index]) and "#", then the meanings:
  // "casa(f) , hogar , [3]hogares(s)". The "#" separates the label for the
  // list box.
  std::string DescribeLine(std::span<const std::string> short_type_names) const;
};

}  // namespace glossmith
