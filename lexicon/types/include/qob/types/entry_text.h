// The entry text of a bilingual dictionary entry: its model, reader and
// writer, shared by the dictionary editor and the translation server.
//
// An entry has a types text and an entry text. The types text is the
// combination code of the entry's type groups, then ";" field ":" type for
// every meaning that, in its subject field, fixes the group's type. Such a
// mark belongs to a field and a type: a reader marks every meaning written
// with that field in a group of that type, so once one of them is marked
// the writer writes an item for each. The entry text lists the groups:
//
//   one group      meanings [ "," commands ]
//   several        (W=SS)?{ meanings [ "," commands ] }:...:{ meanings ... }
//
// where every group but the last names its type in a header and the last
// one's type is read back from the combination code (DeriveLastGroupType).
// A meaning is [ "@" field ] '"' text '"' [ "$" ] [ "*" | "-" ] [ "!" ].
//
// The editor and the server read and write this one format with three
// differences, named by EntryTextDialect: whether a bare quote starts only a
// group's first meaning or any meaning, whether a group may begin with
// "@" field, and whether a first meaning keeps its field when written.
//
// Limits and safety: at most six groups; the reader never reads past the
// texts it is given and its cost is linear in them. The writer refuses a
// model whose text the reader would misread (a meaning or field holding a
// double quote or a brace, commands holding "}" or an odd number of quotes
// or beginning like a meaning, a group without meanings, a last group whose
// type the reader would not derive, a field holding ";" or ":"), so whatever it
// writes reads back as written.
//
// Thread safety: an EntryTextModel is not synchronised.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qob {

// The most type groups an entry holds.
inline constexpr int kEntryGroupCapacity = 6;

// One meaning of a type group.
struct EntryMeaning {
  uint8_t gender = 0;        // 0 masculine or none, 1 feminine, 2 neuter
  uint8_t plural = 0;        // 1 when plural
  uint8_t reflexive = 0;     // 1 when reflexive (the server: "reference")
  uint8_t defines_type = 0;  // 1 when, in its field, the word has the
                             // group's type (the server: "term")
  std::string field;         // two-letter subject field; "GG" general;
                             // empty for none (written as general)
  std::string text;          // the meaning itself
};

// One type group.
struct EntryGroup {
  std::string type;      // two-letter type code; empty: unset
  std::string commands;  // engine commands after the meanings
  std::vector<EntryMeaning> meanings;
};

// Where the editor's and the server's readings of the format differ.
struct EntryTextDialect {
  // A bare double quote starts any meaning (server), or only a group's
  // first meaning (editor: a later quoted text is read as commands).
  bool quote_starts_any_meaning;
  // A group may begin with "@" field '"' as well as with '"' (editor: what
  // it writes for a group whose first meaning has a subject field).
  bool field_may_open_group;
  // A group's first meaning is written with "@" field unless its field is
  // general (editor); otherwise the first meaning never carries its field.
  bool first_meaning_keeps_field;
};

inline constexpr EntryTextDialect kEditorEntryText{false, true, true};
inline constexpr EntryTextDialect kServerEntryText{true, false, false};

// An entry's groups with the reader and writer of its two texts. The groups
// 0 to GroupCount() - 1 are in use; a slot beyond them holds at most a type
// code (a group being prepared) and no meanings.
class EntryTextModel {
 public:
  explicit EntryTextModel(EntryTextDialect dialect) : dialect_(dialect) {}

  // Empties every slot; no group is in use.
  void Reset();

  // Groups in use, 0 to kEntryGroupCapacity.
  int GroupCount() const { return count_; }
  // Slot `index` (0 to kEntryGroupCapacity - 1; checked by the caller).
  EntryGroup& Group(int index) { return groups_[index]; }
  const EntryGroup& Group(int index) const { return groups_[index]; }

  // Reads an entry text with its types text (whose first two characters are
  // the combination code). Returns the number of groups read, or 0 when the
  // text is not readable; the groups read before a failure stay in use.
  int Parse(std::string_view entry, std::string_view types);

  // The types text of the groups in use; false when they have no
  // combination code (or there are none).
  bool BuildTypesText(std::string* types) const;

  // Both texts; false, with both left empty, when there is no group, no
  // combination code, or the model holds something the text cannot carry.
  bool BuildTexts(std::string* entry, std::string* types) const;

  // True when the writer can carry every group in use as it stands.
  bool IsWritable() const;

 protected:
  // The field marks of a types text (";" field ":" type), collected once per
  // read so that each meaning's look-up does not walk the whole text.
  class TypeMarks;

  // Reader steps. Each works on `entry` from *pos and never reads past it.
  // A group header "(W=" code ")" [" "] "?{": gives slot count its type.
  bool ParseGroupHeader(std::string_view entry, size_t* pos);
  // A group from its first meaning to the next "}" or the end.
  bool ParseGroup(std::string_view entry, size_t* pos, const TypeMarks& marks);
  // The meanings of one group's text, then its commands.
  bool ParseMeanings(std::string_view group_text, const TypeMarks& marks);
  // One meaning at *pos of a group's text: 1 read, 0 none there, -1 the
  // entry is not readable.
  int ParseMeaning(std::string_view group_text, size_t* pos, const TypeMarks& marks);

  std::array<EntryGroup, kEntryGroupCapacity> groups_;
  int count_ = 0;

 private:
  // Whether a group's meanings begin at entry[pos].
  bool OpensGroup(std::string_view entry, size_t pos) const;
  // Calls visit(group, meaning, written field) for every meaning of the
  // groups in use whose field the entry text carries, in order.
  template <class Visit>
  void ForEachWrittenField(Visit&& visit) const;
  // Whether the field of meaning `index` of a group is written.
  bool WritesField(const EntryMeaning& meaning, size_t index) const;
  // Empties the slots from count_ on, after a failed read.
  void ClearUnused();
  int Fail();

  EntryTextDialect dialect_;
};

}  // namespace qob
