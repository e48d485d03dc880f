// CDatDic: the dictionary editor's intermediate form of an entry, between
// the two stored texts and the editable list of CWordTrad groups.
//
// The reader and writer are the suite's one entry-text core
// (qob/types/entry_text.h) in the editor's reading: a bare double quote
// starts only a group's first meaning (a later quoted text is read as
// commands), a group may begin with "@" field, and a first meaning keeps a
// field other than GG when written. Groups are filled by AddTypeGroup and
// AddMean; a group counts once it has a meaning, so a group given a type
// but no meaning is never written.
//
// Thread safety: none; the editor uses it on its one thread.
#pragma once

#include <string_view>

#include "qob/types/entry_text.h"

namespace glossmith {

// One meaning of a group: gender, plural, reflexive, defines type, subject
// field and text.
using CMean = qob::EntryMeaning;

class CDatDic : public qob::EntryTextModel {
 public:
  CDatDic() : EntryTextModel(qob::kEditorEntryText) {}

  // The index of the group of type `code`: an existing group of that code,
  // else the first free slot when the codes of the groups in use plus this
  // one have a combination code (the slot counts from its first meaning
  // on). -1 for an empty code, a combination without a code, or no room.
  int AddTypeGroup(std::string_view code);

  // Appends a meaning with `text`, no flags and no field to `group` and
  // returns its index there. The first free slot becomes a group in use
  // when it has a type code; -1 otherwise, and for any other index outside
  // the groups in use.
  int AddMean(int group, std::string_view text);
};

}  // namespace glossmith
