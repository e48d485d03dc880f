// Finding the not-translate spans and cutting the text into tokens.
//
// The spans follow the user's marks:
//  - different marks: from each begin mark to the first end mark after it;
//    the next span starts after that end mark. A begin mark without an end
//    mark after it (or with an empty end mark) opens a span that runs to
//    the end of the text.
//  - equal marks: the first, third ... occurrences open, the second,
//    fourth ... close.
// A span with nothing between its marks disappears with its marks, and the
// text on both sides joins. Occurrences of a mark inside a span, and end
// marks outside one, are plain text. Marks are found in the text as the
// user wrote it, so a mark can never match part of another mark.
#include <algorithm>
#include <utility>

#include "qob/pattern/text_utils.h"
#include "token_list.h"

namespace qob::tokenizer {
namespace {

constexpr size_t npos = std::string_view::npos;

struct Span {
  size_t begin;  // offset of the begin mark
  size_t end;    // offset of the end mark; npos: runs to the end
};

// Offsets of the non-overlapping occurrences of `mark`, left to right.
std::vector<size_t> Occurrences(std::string_view text, std::string_view mark) {
  std::vector<size_t> found;
  if (mark.empty()) return found;
  for (size_t at = text.find(mark); at != npos; at = text.find(mark, at + mark.size())) {
    found.push_back(at);
  }
  return found;
}

std::vector<Span> FindSpans(std::string_view text, std::string_view begin,
                            std::string_view end) {
  std::vector<Span> spans;
  const std::vector<size_t> begins = Occurrences(text, begin);
  if (begin == end) {
    for (size_t i = 0; i < begins.size(); i += 2) {
      spans.push_back({begins[i], i + 1 < begins.size() ? begins[i + 1] : npos});
    }
    return spans;
  }
  // An end mark never overlaps a begin mark (the begin marks are taken
  // first).
  auto overlaps_begin = [&](size_t at) {
    // The last begin mark that starts before this end mark would end.
    auto it = std::upper_bound(begins.begin(), begins.end(), at + end.size() - 1);
    return it != begins.begin() && *(it - 1) + begin.size() > at;
  };
  size_t from = 0;
  for (size_t b : begins) {
    if (b < from) continue;
    size_t e = end.empty() ? npos : text.find(end, b + begin.size());
    while (e != npos && overlaps_begin(e)) e = text.find(end, e + 1);
    spans.push_back({b, e});
    if (e == npos) break;
    from = e + end.size();
  }
  return spans;
}

void AppendText(TokenList& tokens, std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  TokenizeText(text, pieces, separators);
  for (std::string& piece : pieces) tokens.push_back({std::move(piece), Token::Kind::kText});
}

}  // namespace

TokenList CutText(std::string_view text, std::string_view begin_mark, std::string_view end_mark,
                  std::string_view separators) {
  TokenList tokens;
  std::string plain;  // text not yet cut; spans that vanish join its sides
  size_t at = 0;
  for (const Span& span : FindSpans(text, begin_mark, end_mark)) {
    plain.append(text.substr(at, span.begin - at));
    const size_t content = span.begin + begin_mark.size();
    if (span.end == content) {  // nothing between the marks
      at = content + end_mark.size();
      continue;
    }
    AppendText(tokens, plain, separators);
    plain.clear();
    tokens.push_back({std::string(begin_mark), Token::Kind::kBeginMark});
    if (span.end == npos) {
      AppendText(tokens, text.substr(content), separators);
      return tokens;
    }
    AppendText(tokens, text.substr(content, span.end - content), separators);
    tokens.push_back({std::string(end_mark), Token::Kind::kEndMark});
    at = span.end + end_mark.size();
  }
  plain.append(text.substr(at));
  AppendText(tokens, plain, separators);
  return tokens;
}

}  // namespace qob::tokenizer
