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

}  // namespace qob
