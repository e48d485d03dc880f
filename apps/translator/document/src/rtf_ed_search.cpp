// CRtfEd: search and the word at the cursor.
#include <string.h>

#include <algorithm>
#include <array>

#include "platform/text/case_table.h"
#include "translator/rtf_ed.h"

namespace translator {
namespace {

// The bytes that end a word at the cursor.
constexpr std::array<bool, 256> MakeSeparators() {
  std::array<bool, 256> table{};
  const char* const list = " .,;:\"'()<>{}[]\n\r\t+-*/=|!#?_%&$@0123456789";
  for (const char* c = list; *c; ++c) table[static_cast<unsigned char>(*c)] = true;
  table[0xAB] = table[0xBB] = true;  // the guillemets
  return table;
}
constexpr std::array<bool, 256> kSeparators = MakeSeparators();

bool IsSeparator(char c) { return kSeparators[static_cast<unsigned char>(c)]; }

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return platform::text::IsLetter(b) || platform::text::IsDigit(b);
}

// The first match of `needle` in `haystack` at or after `at` (whole words
// only when asked); npos when none. memmem is linear in the text whatever
// the pattern.
size_t MatchFrom(const std::string& haystack, const std::string& needle, size_t at,
                 bool whole_word) {
  while (at + needle.size() <= haystack.size()) {
    const void* hit =
        memmem(haystack.data() + at, haystack.size() - at, needle.data(), needle.size());
    if (!hit) break;
    const size_t pos = static_cast<size_t>(static_cast<const char*>(hit) - haystack.data());
    const size_t after = pos + needle.size();
    const bool whole = (pos == 0 || !IsWordByte(haystack[pos - 1])) &&
                       (after == haystack.size() || !IsWordByte(haystack[after]));
    if (!whole_word || whole) return pos;
    at = pos + 1;
  }
  return std::string::npos;
}

// The pane's text and the needle, both lower-cased unless the case counts.
void SearchTexts(const IRichPane& pane, std::string_view text, unsigned flags,
                 std::string& haystack, std::string& needle) {
  haystack = pane.GetText();
  needle.assign(text);
  if (!(flags & kFindMatchCase)) {
    haystack = platform::text::ToLower(haystack);
    needle = platform::text::ToLower(needle);
  }
}

}  // namespace

long CRtfEd::FindText(std::string_view text, unsigned flags) {
  if (text.empty()) return -1;
  long start = 0, end = 0;
  pane_.GetSel(start, end);
  const long from = flags & kFindFromStart ? 0 : start + 1;
  std::string haystack, needle;
  SearchTexts(pane_, text, flags, haystack, needle);
  const size_t at = static_cast<size_t>(std::clamp(from, 0L, static_cast<long>(haystack.size())));
  const size_t pos = MatchFrom(haystack, needle, at, flags & kFindWholeWord);
  const long found = pos == std::string::npos ? -1 : static_cast<long>(pos);
  if (found >= 0 && !(flags & kFindKeepSelection)) {
    SetSel(found, found + static_cast<long>(text.size()), true);
  }
  return found;
}

std::vector<long> CRtfEd::FindAll(std::string_view text, unsigned flags) const {
  std::vector<long> found;
  if (text.empty()) return found;
  std::string haystack, needle;
  SearchTexts(pane_, text, flags, haystack, needle);
  for (size_t at = MatchFrom(haystack, needle, 0, flags & kFindWholeWord); at != std::string::npos;
       at = MatchFrom(haystack, needle, at + needle.size(), flags & kFindWholeWord)) {
    found.push_back(static_cast<long>(at));
  }
  return found;
}

long CRtfEd::GetWordAtSelection(std::string& word, long maximum) const {
  if (maximum < 2) return 0;
  long sel_start = 0, sel_end = 0;
  pane_.GetSel(sel_start, sel_end);
  std::string text;
  size_t start = 0, end = 0;
  if (sel_start == sel_end) {
    // Half the buffer either side of the caret.
    const long half = (maximum - 1) / 2;
    const long from = std::max(0L, sel_start - half);
    text = pane_.GetTextRange(from, sel_start + half);
    start = end = std::min(static_cast<size_t>(sel_start - from), text.size());
    // Past the fetched text stands the buffer's NUL, which is no separator.
    while (start > 0 && (start >= text.size() || !IsSeparator(text[start]))) --start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
  } else {
    text = pane_.GetTextRange(sel_start, std::min(sel_end, sel_start + maximum - 1));
    end = text.size();
  }
  while (start < end && IsSeparator(text[start])) ++start;
  while (end > start && IsSeparator(text[end - 1])) --end;
  if (end <= start) return 0;
  word = text.substr(start, end - start);
  return static_cast<long>(word.size());
}

}  // namespace translator
