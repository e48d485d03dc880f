// Finding the not-translate spans and cutting the text into tokens.
//
// The spans follow the user's marks (FindNotTranslateSpans); addresses and
// paths are spans without marks (FindUntranslatedSpans). A span with
// nothing between its marks disappears with its marks, and the text on both
// sides joins. Occurrences of a mark inside a span, and end
// marks outside one, are plain text. Marks are found in the text as the
// user wrote it, so a mark can never match part of another mark.
#include <algorithm>
#include <utility>

#include "qob/analysis/not_translate_marks.h"
#include "qob/pattern/text_utils.h"
#include "token_list.h"

namespace qob::tokenizer {
namespace {

constexpr size_t npos = std::string_view::npos;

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
  for (const NotTranslateSpan& span : FindUntranslatedSpans(text, begin_mark, end_mark)) {
    plain.append(text.substr(at, span.begin - at));
    const size_t content = span.ContentBegin(begin_mark.size());
    if (span.end == content && !span.unmarked) {  // nothing between the marks
      at = content + end_mark.size();
      continue;
    }
    AppendText(tokens, plain, separators);
    plain.clear();
    if (span.unmarked) {
      // An address or a path: one token between marks that read as
      // nothing, so that it becomes one not-translate word as written.
      tokens.push_back({std::string(), Token::Kind::kBeginMark});
      tokens.push_back(
          {std::string(text.substr(span.begin, span.end - span.begin)), Token::Kind::kText});
      tokens.push_back({std::string(), Token::Kind::kEndMark});
      at = span.end;
      continue;
    }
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
