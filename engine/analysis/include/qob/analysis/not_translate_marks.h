// The rule for the user's not-translate marks, and the spans they mark.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qob {

// True when `mark` may serve as a not-translate mark. A mark that holds a
// letter or a digit would match inside ordinary words and inside the
// engine's own marker texts, so it is refused where marks are set (the
// mark in force stays). The empty mark (no marks) is accepted.
bool IsAcceptableNotTranslateMark(std::string_view mark);

// One span the user marked: offsets of its begin mark and of its end mark
// (npos: the span runs to the end of the text).
struct NotTranslateSpan {
  size_t begin;
  size_t end;
  // A stretch that stays as written without marks (an address or a path,
  // see FindUntranslatedSpans): [begin, end) is the text itself.
  bool unmarked = false;

  // Where the text kept starts, and where the span's text ends (npos: at
  // the end of the text); `begin_size` and `end_size` are the marks'.
  size_t ContentBegin(size_t begin_size) const { return unmarked ? begin : begin + begin_size; }
  size_t After(size_t end_size) const {
    return unmarked || end == static_cast<size_t>(-1) ? end : end + end_size;
  }
};

// The spans of `text`, left to right, as the tokenizer and the contraction
// stage both read them:
//  - different marks: from each begin mark to the first end mark after it;
//    the next span starts after that end mark. A begin mark without an end
//    mark after it (or with an empty end mark) opens a span that runs to
//    the end of the text.
//  - equal marks: the first, third ... occurrences open, the second,
//    fourth ... close.
// Occurrences of a mark inside a span, and end marks outside one, are plain
// text. An empty begin mark marks nothing.
std::vector<NotTranslateSpan> FindNotTranslateSpans(std::string_view text, std::string_view begin,
                                                    std::string_view end);

// The addresses, e-mail addresses and paths of `text` (outside the spans
// the user marked), which no translation may change: "scheme://..." and
// "www.", "mailto:", name@domain.tld, "C:\...", "\\server\..." and
// "/dir/...". Each runs from the start of a word to the next blank, quote
// or angle bracket, without the punctuation that ends it (".,;:!?'", and
// a ")" or "]" it does not open).
std::vector<NotTranslateSpan> FindWrittenUnits(std::string_view text);

// The spans the user marked and the written units between them, in text
// order: what the contraction stage and the tokenizer leave as written.
std::vector<NotTranslateSpan> FindUntranslatedSpans(std::string_view text, std::string_view begin,
                                                    std::string_view end);

}  // namespace qob
