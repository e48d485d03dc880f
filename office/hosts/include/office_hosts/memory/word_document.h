// The word processor host's document: its stories, tables and shapes, the
// rules of its units (word, sentence) and its fixture form.
//
// A story is Windows-1252 text that always ends with a paragraph mark
// (kParagraphMark); each table cell ends with kCellEnd. Every character has
// a language id. Tables lie in the main story only; a position inside a
// table's stretch lies in one of its cells.
//
// The sentence rule, which the host's macro command SentRight follows:
// from a position, a sentence runs to just after the first ".", "?" or "!"
// and the blanks (spaces) behind it, or to just before the first paragraph
// mark or cell end, whichever comes first. From a paragraph mark or cell
// end itself, the sentence is that one character. At the story's end it
// is empty.
//
// Fixture form (UTF-8 text, read through fixture.h): each line is a
// paragraph, except
//   "##..."            a paragraph that begins with "#" (one "#" dropped)
//   "#" and a lower-case letter: a mark, its items separated by tabs:
//   #saved no                        the document has unsaved changes
//   #table ... #end-table            the lines between are the rows of one
//                                    table, cells separated by tabs
//   #shape [TEXT]                    a shape whose text frame holds TEXT
//   #group TEXT [TEXT]...            a group of such shapes
//   #text-language STORY START END ID  the language of characters START to
//                                    END (excluded) of STORY: "main", "N"
//                                    (the Nth shape) or "N.M" (its Mth item)
//   #document NAME                   the document's name
//   #language ID|none, #menus ...    as every host (office_host.h)
// Cells and shape texts write a tab, a paragraph mark and a backslash as
// \t \r \\. A character not given a language has kWordDefaultLanguage.
// The writer gives the marks first, then the paragraphs, so a fixture of
// plain paragraphs reads back and writes out unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

inline constexpr char kParagraphMark = '\r';
inline constexpr char kCellEnd = '\a';
inline constexpr int32_t kWordDefaultLanguage = 1033;
// The most characters a story may hold; an edit past it fails.
inline constexpr size_t kMaxStoryLength = size_t{1} << 26;

struct WordTable {
  int32_t start = 0;                 // the first cell's first character
  int32_t end = 0;                   // just past the last cell's end
  std::vector<int32_t> row_cells;    // the cells of each row
};

struct WordShape;

// A copied stretch with its structure: what the host's Paste puts back.
struct WordFragment {
  std::string text;
  std::vector<int32_t> language;
  std::vector<WordTable> tables;     // positions within `text`
  bool ends_story = false;           // it holds its story's last paragraph mark
  // The shapes that go with it: those of its document when it is the
  // whole main story (this host anchors shapes nowhere else), as copies.
  std::vector<std::shared_ptr<WordShape>> shapes;
};

class WordStory {
 public:
  // An empty story: one paragraph mark.
  WordStory();
  WordStory(std::string text, int32_t language);

  const std::string& text() const { return text_; }
  int32_t length() const { return static_cast<int32_t>(text_.size()); }
  int32_t LanguageAt(int32_t position) const { return language_[static_cast<size_t>(position)]; }
  const std::vector<int32_t>& languages() const { return language_; }
  // In story order.
  const std::vector<WordTable>& tables() const { return tables_; }
  // The table whose stretch holds `position`; null outside tables.
  const WordTable* TableAt(int32_t position) const;

  // Whether putting `text` in place of the stretch leaves every table
  // where a table may stand: at the story's start or after a paragraph
  // mark or a cell end (it never joins the paragraph before it).
  bool KeepsTablesApart(int32_t start, int32_t end, std::string_view text) const;
  // Replaces the characters from `start` to `end` by `text` in `language`.
  // False with `why`, changing nothing, when the stretch or the text holds a
  // cell end, the stretch enters or leaves a table, it would join a table
  // to the paragraph before it, or the story would grow past
  // kMaxStoryLength. The story's last paragraph mark stays: a stretch
  // that holds it is cut before it.
  bool Replace(int32_t start, int32_t end, std::string_view text, int32_t language,
               std::string* why);
  // Replaces each of the `length` characters at `at` (ascending, apart, no
  // cell end in any, none leaving or entering a table) by `with`, in the
  // language of the first character it replaces; one pass over the story.
  // False with `why`, changing nothing, past kMaxStoryLength.
  bool ReplaceMatches(const std::vector<int32_t>& at, int32_t length, std::string_view with,
                      std::string* why);
  // The language text typed over the stretch takes: that of its first
  // character, or of the character before an empty one (after it at 0).
  int32_t TypingLanguage(int32_t start, int32_t end) const;
  // Sets the language of the characters from `start` to `end`.
  void SetLanguage(int32_t start, int32_t end, int32_t language);
  // The stretch as a fragment; cells of a table it holds only in part
  // become text, their ends tabs.
  WordFragment Copy(int32_t start, int32_t end) const;
  // Puts `fragment` in place of the stretch; its length through `length`.
  // Refused as Replace, and when it brings a table into a table. A fragment
  // that ends its story, put just before this story's last paragraph mark,
  // leaves its own last mark behind (the two marks are one).
  bool Paste(int32_t start, int32_t end, const WordFragment& fragment, int32_t& length,
             std::string* why);
  // Builds a table of `row_cells` from cell texts already in the story.
  bool AddTable(WordTable table, std::string* why);

 private:
  bool CheckStretch(int32_t start, int32_t end, std::string* why) const;
  void Splice(int32_t start, int32_t end, std::string_view text, const std::vector<int32_t>& language);

  std::string text_;
  std::vector<int32_t> language_;
  std::vector<WordTable> tables_;
};

struct WordShape {
  std::shared_ptr<WordStory> story;                // its text frame (a group's is empty)
  std::vector<std::shared_ptr<WordShape>> items;   // a group's shapes
  bool group = false;
};

// A copy of `shape` with stories of its own, its items copied too.
std::shared_ptr<WordShape> CloneWordShape(const WordShape& shape);

// The word processor's options before its fixture's marks: its menus.
HostOptions WordDefaultOptions();

struct WordDocument {
  std::string name;
  std::shared_ptr<WordStory> main = std::make_shared<WordStory>();
  std::vector<std::shared_ptr<WordShape>> shapes;
  bool saved = true;
  HostOptions options = WordDefaultOptions();
};

// The characters of a word unit that starts at `position`'s unit: a run
// of letters and digits (an apostrophe between letters included), or one
// other character, then the spaces behind it. Gives [start, end).
std::pair<int32_t, int32_t> WordUnitAt(const WordStory& story, int32_t position);
// Where the sentence from `position` ends (see above).
int32_t WordSentenceEnd(const WordStory& story, int32_t position);
// Counts words (runs of characters above 32, cell ends apart), characters
// above 32, characters with spaces, or paragraphs of the story.
bool WordStatistic(const WordStory& story, int32_t statistic, int32_t& count);

// The most shapes and group items a fixture may hold.
inline constexpr size_t kMaxFixtureShapes = size_t{1} << 16;

// Reads the fixture lines (Windows-1252, from fixture.h) into `document`;
// false with "name:line: reason".
bool ParseWordFixture(std::string_view name, const std::vector<std::string>& lines,
                      WordDocument& document, std::string* error);
// The fixture lines of `document`; `with_name` writes its #document mark.
std::vector<std::string> WriteWordFixture(const WordDocument& document, bool with_name);

}  // namespace office_hosts::memory
