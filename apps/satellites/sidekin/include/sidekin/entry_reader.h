// The translator assistant's reader of a dictionary entry's translation text.
//
// When the assistant looks a word up it gets the word's type code and the
// translation text of its entry. The reader splits that text into type
// groups (at most five), names each group's type (the last group's type is
// derived from the word's type) and walks the meanings of one group:
//
//   one group   "meaning"...
//   several     (W=SS)?{"meaning"...}:(W=VT) ?{...}:{"meaning"...}
//
// A body begins with a double quote and runs to the first "}" (even one
// inside quotes) or the end of the text; its quotes must pair up. Within a
// body the first meaning is a quoted text at the start and every further one
// is "@" + two-character field code + quoted text; up to three flags "*",
// "$", "!" and one "," may follow a meaning's closing quote.
//
// The visible limits of the assistant's table stay: five groups, bodies
// shorter than 400 characters, meanings of at most 79 characters and
// two-character codes. The text comes from dictionary data: the reader never
// reads past it, copies nothing beyond those limits and its cost is linear
// in the text.
//
// Ownership: an EntryReader owns its group table; each parse overwrites it.
// Groups stored by a failed parse stay until the next parse, so callers use
// only the count a successful parse returned. Not synchronised: one dialog,
// one thread.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sidekin {

// Largest number of groups in one entry.
inline constexpr int kMaxEntryGroups = 5;
// A body must be shorter than this.
inline constexpr size_t kGroupBodyLimit = 400;
// Longest meaning NextMeaning reads.
inline constexpr size_t kMaxMeaningLength = 79;

// NextMeaning's results.
inline constexpr int kMeaningRead = 1;
inline constexpr int kNoMoreMeanings = -2;
inline constexpr int kMeaningUnreadable = -1;

// One meaning as NextMeaning reads it.
struct Meaning {
  std::string text;        // at most kMaxMeaningLength characters
  std::string field;       // two-character field code; empty for the first
  bool asterisk = false;   // "*" followed the meaning
  bool dollar = false;     // "$" followed the meaning
  bool exclamation = false;  // "!" followed the meaning
};

class EntryReader {
 public:
  // Splits `text` into groups for a word of type `word_type`. Returns the
  // number of groups (1 to 5), or 0 when the text does not parse.
  int ParseEntryGroups(std::string_view text, std::string_view word_type);

  // The type code of group `index` in *type; false (nothing written) when
  // the index is outside the groups of the last parse.
  bool GetGroupType(int index, std::string* type) const;

  // Reads the meaning of group `index` at *position (0 for the first).
  // kMeaningRead: *meaning holds it and *position stands behind it.
  // kNoMoreMeanings: no further meaning there; *position is unchanged.
  // kMeaningUnreadable: the index is outside the groups, or the meaning is
  // not closed within kMaxMeaningLength characters.
  int NextMeaning(int index, size_t* position, Meaning* meaning) const;

  // Groups stored so far by the last parse (successful or not).
  int GroupCount() const { return count_; }
  // The body of group `index` (0 to GroupCount() - 1; checked by the caller).
  std::string_view Body(int index) const { return groups_[index].body; }

 private:
  struct Group {
    std::string type;  // two characters; empty until set
    std::string body;  // shorter than kGroupBodyLimit once stored
  };

  // Stores the body at text[*pos] in the next slot and leaves *pos at the
  // character that stopped it. Fails when five groups are stored, at
  // kGroupBodyLimit characters (copying no more) or on unpaired quotes.
  bool StoreGroupBody(std::string_view text, size_t* pos);
  // Reads "(W=" code ")" [" "] "?{" at *pos; the code goes to the next
  // slot and *pos moves behind the "{".
  bool ParseGroupHeader(std::string_view text, size_t* pos);
  // Fills in the type of the last stored group from the word's type.
  bool DeduceLastGroupType(std::string_view word_type);

  std::array<Group, kMaxEntryGroups> groups_;
  int count_ = 0;
};

}  // namespace sidekin
