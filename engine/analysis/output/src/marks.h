// The marks the output places by position rather than by word: quotation
// marks and brackets (which side of them takes a blank), and the Spanish
// opening question and exclamation marks (where the clause they open
// begins).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace qob::output {

// How a printed mark stands: it opens a stretch of text (no blank after
// it), closes one (no blank before it), or is no such mark.
enum class MarkRole { kNone, kOpening, kClosing };

// The roles of the marks of one sentence, in printing order. The straight
// quotes are written the same on both sides: they open and close by turns,
// each kind on its own.
class QuoteRoles {
 public:
  // The role `translation` would have if printed now.
  MarkRole RoleOf(const std::string& translation) const;
  // Records that `translation` was printed.
  void Printed(const std::string& translation);

 private:
  bool double_open_ = false;
  bool single_open_ = false;
  // A German low opening mark waits for its high closing one.
  bool low_double_open_ = false;
  bool low_single_open_ = false;
};

// Where the Spanish opening marks go: at the start of the clause that their
// "?" or "!" ends. A clause starts at the start of the text, after a
// sentence or clause end (".", ":", ";", "?", "!") once a word follows, and
// inside a quotation or brackets, which end it again. A clause that already
// holds its opening mark (the source wrote it) gets no second one.
class OpeningMarks {
 public:
  OpeningMarks() : clauses_(1) {}

  // Called before a word is printed at `offset` of the output; `opens`
  // tells whether it starts a clause after an end (a word with letters or
  // an opening mark).
  void BeforeWord(size_t offset, bool opens);
  // Called after `translation` was printed, ending at `offset`, with its
  // role.
  void AfterWord(const std::string& translation, MarkRole role, size_t offset);
  // `text` with the marks put in their places; the latest mark recorded
  // for one place stands first.
  std::string Apply(std::string text) const;

 private:
  struct Clause {
    size_t start = 0;
    bool ended = false;             // its end was printed; a word starts the next
    bool question_open = false;     // holds its opening question mark
    bool exclamation_open = false;  // holds its opening exclamation mark
  };
  std::vector<Clause> clauses_;                 // the innermost last; never empty
  std::vector<std::pair<size_t, char>> marks_;  // offset and mark, in the order met
};

}  // namespace qob::output
