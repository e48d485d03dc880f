// A story's edits, which keep its languages and tables in step with its
// text, and the rules of its units.
#include <algorithm>

#include "office_hosts/memory/word_document.h"
#include "office_hosts/word.h"
#include "platform/text/case_table.h"

namespace office_hosts::memory {
namespace {

// A letter or digit, as in the selection code; WordUnitAt uses it to decide where a word run ends.
bool IsWordChar(unsigned char c) { return platform::text::IsLetter(c) || platform::text::IsDigit(c); }

}  // namespace

// An empty story is a single paragraph mark in the default language.
WordStory::WordStory() : WordStory(std::string(1, kParagraphMark), kWordDefaultLanguage) {}

WordStory::WordStory(std::string text, int32_t language) : text_(std::move(text)) {
  // Every story ends with a paragraph mark, and each character has one language entry, so
  // language_ always matches text_ in size.
  if (text_.empty() || text_.back() != kParagraphMark) text_ += kParagraphMark;
  language_.assign(text_.size(), language);
}

// Table extents are half-open [start, end); a position in no table gives null.
const WordTable* WordStory::TableAt(int32_t position) const {
  for (const auto& t : tables_) {
    if (position >= t.start && position < t.end) return &t;
  }
  return nullptr;
}

bool WordStory::CheckStretch(int32_t start, int32_t end, std::string* why) const {
  if (std::find(text_.begin() + start, text_.begin() + end, kCellEnd) != text_.begin() + end) {
    *why = "The selection holds the end of a table cell.";
    return false;
  }
  // Without a cell end inside it, a stretch that begins in a table ends in
  // the same cell; one that begins outside must end outside.
  if (TableAt(start) == nullptr && end > start && TableAt(end - 1) != nullptr) {
    *why = "The selection reaches into a table.";
    return false;
  }
  return true;
}

// When a table starts exactly at `end` and the stretch is not inside it, the character that will
// stand before the table must be a paragraph mark or cell end. That character is the last one of
// the new text, or, when deleting, the one before `start`. Deleting the paragraph mark right
// before a table therefore fails unless a mark or the story start precedes it.
bool WordStory::KeepsTablesApart(int32_t start, int32_t end, std::string_view text) const {
  const bool table_follows = std::any_of(tables_.begin(), tables_.end(), [&](const WordTable& t) {
    return t.start == end && TableAt(start) != &t;
  });
  if (!table_follows) return true;
  const char before = !text.empty() ? text.back() : start > 0 ? text_[static_cast<size_t>(start - 1)] : kParagraphMark;
  return before == kParagraphMark || before == kCellEnd;
}

// Callers must already have checked that the stretch stays within one cell or outside every table.
void WordStory::Splice(int32_t start, int32_t end, std::string_view text, const std::vector<int32_t>& language) {
  const int32_t delta = static_cast<int32_t>(text.size()) - (end - start);
  text_.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), text);
  language_.erase(language_.begin() + start, language_.begin() + end);
  language_.insert(language_.begin() + start, language.begin(), language.end());
  // The table holding the start grows or shrinks by delta at its end. Tables after the stretch
  // shift whole.
  const WordTable* inside = TableAt(start);  // checked: the stretch stays in one cell
  for (auto& t : tables_) {
    if (&t == inside) {
      t.end += delta;
    } else if (t.start >= end) {
      t.start += delta;
      t.end += delta;
    }
  }
}

bool WordStory::Replace(int32_t start, int32_t end, std::string_view text, int32_t language,
                        std::string* why) {
  // The final paragraph mark is never replaced; a stretch reaching it is cut back in front of it.
  end = std::min(end, length() - 1);
  start = std::min(start, end);
  if (text.find(kCellEnd) != std::string_view::npos) {
    *why = "A table cell's end cannot be typed.";
    return false;
  }
  if (!CheckStretch(start, end, why)) return false;
  if (!KeepsTablesApart(start, end, text)) {
    *why = "The paragraph mark before a table stays.";
    return false;
  }
  // The length after the edit is checked against kMaxStoryLength before anything changes.
  if (text_.size() - static_cast<size_t>(end - start) + text.size() > kMaxStoryLength) {
    *why = "The document would grow past " + std::to_string(kMaxStoryLength) + " characters.";
    return false;
  }
  Splice(start, end, text, std::vector<int32_t>(text.size(), language));
  return true;
}

// `at` must be ascending starts of non-overlapping matches of `length` characters, as FindMatches
// gives. The new text is built in one pass, and tables are moved after it.
bool WordStory::ReplaceMatches(const std::vector<int32_t>& at, int32_t length,
                               std::string_view with, std::string* why) {
  const int64_t delta = static_cast<int64_t>(with.size()) - length;
  if (static_cast<int64_t>(text_.size()) + delta * static_cast<int64_t>(at.size()) > static_cast<int64_t>(kMaxStoryLength)) {
    *why = "The document would grow past " + std::to_string(kMaxStoryLength) + " characters.";
    return false;
  }
  std::string text;
  std::vector<int32_t> language;
  text.reserve(text_.size());
  language.reserve(text_.size());
  // Where each old position lands, for the tables: shifted by the matches
  // that end at or before it.
  const auto moved = [&](int32_t p) {
    // Counts the matches whose end is at or before p. With length 3, delta +2 and matches at 0 and
    // 10, a table starting at 13 moves to 17.
    const auto before = std::upper_bound(at.begin(), at.end(), p - length) - at.begin();
    return static_cast<int32_t>(p + delta * before);
  };
  int32_t copied = 0;
  for (const int32_t m : at) {
    text.append(text_, static_cast<size_t>(copied), static_cast<size_t>(m - copied));
    language.insert(language.end(), language_.begin() + copied, language_.begin() + m);
    text.append(with);
    // The replacement takes the language of the first character it replaces.
    language.insert(language.end(), with.size(), language_[static_cast<size_t>(m)]);
    copied = m + length;
  }
  text.append(text_, static_cast<size_t>(copied));
  language.insert(language.end(), language_.begin() + copied, language_.end());
  for (auto& t : tables_) {
    t.start = moved(t.start);
    t.end = moved(t.end);
  }
  text_ = std::move(text);
  language_ = std::move(language);
  return true;
}

int32_t WordStory::TypingLanguage(int32_t start, int32_t end) const {
  // A selected stretch types in the language of its first character. An insertion point uses the
  // character before it, or the first character at 0.
  if (start < end) return LanguageAt(start);
  return LanguageAt(std::clamp(start > 0 ? start - 1 : 0, 0, length() - 1));
}

void WordStory::SetLanguage(int32_t start, int32_t end, int32_t language) {
  // Both ends are clamped, and an end before the start gives an empty stretch, so nothing is
  // filled.
  start = std::clamp(start, 0, length());
  end = std::clamp(end, start, length());
  std::fill(language_.begin() + start, language_.begin() + end, language);
}

WordFragment WordStory::Copy(int32_t start, int32_t end) const {
  WordFragment f;
  f.text = text_.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  f.language.assign(language_.begin() + start, language_.begin() + end);
  // Recorded so that Paste can drop the final paragraph mark when the copy reaches the story's
  // end.
  f.ends_story = end == length();
  for (const auto& t : tables_) {
    // Tables wholly inside the copy travel with it, rebased to the fragment's start. Tables cut by
    // the copy turn their cell ends in it into tabs, so no stray cell ends are pasted.
    if (t.start >= start && t.end <= end) {
      WordTable copy = t;
      copy.start -= start;
      copy.end -= start;
      f.tables.push_back(std::move(copy));
    } else if (t.start < end && t.end > start) {
      for (int32_t p = std::max(t.start, start); p < std::min(t.end, end); ++p) {
        if (f.text[static_cast<size_t>(p - start)] == kCellEnd) f.text[static_cast<size_t>(p - start)] = '\t';
      }
    }
  }
  return f;
}

bool WordStory::Paste(int32_t start, int32_t end, const WordFragment& fragment, int32_t& length,
                      std::string* why) {
  end = std::min(end, this->length() - 1);
  start = std::min(start, end);
  if (!CheckStretch(start, end, why)) return false;
  std::string_view text = fragment.text;
  // A fragment copied up to the story's end carries its final paragraph mark. Pasting it at the
  // end drops that mark, so the story does not end with two.
  if (fragment.ends_story && end == this->length() - 1 && !text.empty()) text.remove_suffix(1);
  if (TableAt(start) != nullptr && text.find(kCellEnd) != std::string_view::npos) {
    *why = "A table cannot be pasted into a table.";
    return false;
  }
  const bool table_first = std::any_of(fragment.tables.begin(), fragment.tables.end(),
                                       [](const WordTable& t) { return t.start == 0; });
  const char before = start > 0 ? text_[static_cast<size_t>(start - 1)] : kParagraphMark;
  if ((table_first && before != kParagraphMark && before != kCellEnd) || !KeepsTablesApart(start, end, text)) {
    *why = "A table stands at the start of a paragraph.";
    return false;
  }
  if (text_.size() - static_cast<size_t>(end - start) + text.size() > kMaxStoryLength) {
    *why = "The document would grow past " + std::to_string(kMaxStoryLength) + " characters.";
    return false;
  }
  // Languages are taken for the text that is actually inserted, which leaves out a dropped final
  // mark.
  Splice(start, end, text, std::vector<int32_t>(fragment.language.begin(), fragment.language.begin() + text.size()));
  for (WordTable t : fragment.tables) {
    t.start += start;
    t.end += start;
    tables_.push_back(std::move(t));
  }
  // Tables are kept ordered by start after pasted ones are added.
  std::sort(tables_.begin(), tables_.end(), [](const WordTable& a, const WordTable& b) { return a.start < b.start; });
  length = static_cast<int32_t>(text.size());
  return true;
}

// A table is accepted only if it lies in the story, holds exactly as many cell ends as its rows
// list cells (at least one), and ends on a cell end.
bool WordStory::AddTable(WordTable table, std::string* why) {
  int32_t cells = 0;
  for (int32_t n : table.row_cells) cells += n;
  const auto ends = std::count(text_.begin() + table.start, text_.begin() + table.end, kCellEnd);
  if (table.start < 0 || table.end > length() || ends != cells || cells == 0 ||
      text_[static_cast<size_t>(table.end - 1)] != kCellEnd) {
    *why = "the table's cells do not match its text";
    return false;
  }
  tables_.push_back(std::move(table));
  std::sort(tables_.begin(), tables_.end(), [](const WordTable& a, const WordTable& b) { return a.start < b.start; });
  return true;
}

// Gives the word unit at a position: a run of letters and digits, or a run of spaces, followed by
// any spaces after it. A paragraph mark or cell end is a unit of its own. In "don't  go", position
// 1 gives [0, 7).
std::pair<int32_t, int32_t> WordUnitAt(const WordStory& story, int32_t position) {
  const std::string& s = story.text();
  const int32_t n = story.length();
  position = std::clamp(position, 0, n - 1);
  const auto at = [&](int32_t i) { return static_cast<unsigned char>(s[static_cast<size_t>(i)]); };
  // A run's inner apostrophe joins letters ("don't" is one unit).
  const auto in_run = [&](int32_t i) {
    return IsWordChar(at(i)) || (at(i) == '\'' && i > 0 && i + 1 < n && IsWordChar(at(i - 1)) && IsWordChar(at(i + 1)));
  };
  int32_t start = position, end = position + 1;
  if (in_run(position)) {
    while (start > 0 && in_run(start - 1)) --start;
    while (end < n && in_run(end)) ++end;
  } else if (at(position) == ' ') {
    while (start > 0 && at(start - 1) == ' ') --start;
  }
  if (at(position) != kParagraphMark && at(position) != kCellEnd) {
    while (end < n && at(end) == ' ') ++end;
  }
  return {start, end};
}

int32_t WordSentenceEnd(const WordStory& story, int32_t position) {
  const std::string& s = story.text();
  const int32_t n = story.length();
  // From a paragraph mark or cell end, the sentence is that one character. Otherwise it ends after
  // the first '.', '?' or '!' and the spaces after it, or before the next mark.
  if (position >= n) return n;
  if (s[static_cast<size_t>(position)] == kParagraphMark || s[static_cast<size_t>(position)] == kCellEnd) {
    return position + 1;
  }
  for (int32_t i = position; i < n; ++i) {
    const char c = s[static_cast<size_t>(i)];
    if (c == kParagraphMark || c == kCellEnd) return i;
    if (c == '.' || c == '?' || c == '!') {
      ++i;
      while (i < n && s[static_cast<size_t>(i)] == ' ') ++i;
      return i;
    }
  }
  return n;
}

// Counts over the whole story text. Words are runs of characters above 32. Characters with spaces
// also count the space and tab. An unknown statistic returns false with count 0.
bool WordStatistic(const WordStory& story, int32_t statistic, int32_t& count) {
  count = 0;
  const std::string& s = story.text();
  bool in_word = false;
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (statistic) {
      case kWdStatisticWords:
        if (c > 32 && !in_word) ++count;
        in_word = c > 32;
        break;
      case kWdStatisticCharacters:
        count += c > 32 ? 1 : 0;
        break;
      case kWdStatisticCharactersWithSpaces:
        count += c >= 32 || c == '\t' ? 1 : 0;
        break;
      case kWdStatisticParagraphs:
        count += c == kParagraphMark ? 1 : 0;
        break;
      default:
        return false;
    }
  }
  return true;
}

// Deep copy: the shape's story and every nested item are copied, so the clone shares no story with
// the original.
std::shared_ptr<WordShape> CloneWordShape(const WordShape& shape) {
  auto copy = std::make_shared<WordShape>();
  copy->group = shape.group;
  copy->story = shape.story ? std::make_shared<WordStory>(*shape.story) : nullptr;
  for (const auto& item : shape.items) copy->items.push_back(CloneWordShape(*item));
  return copy;
}

}  // namespace office_hosts::memory
