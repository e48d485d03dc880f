// The two passes over the token list between cutting and making words.
#include <limits>
#include <utility>

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"
#include "token_list.h"

namespace qob::tokenizer {
namespace {

using Kind = Token::Kind;

// The two forms of the meaning markup, and the index of their last token.
constexpr std::string_view kLongMarkup = "<vlm nMean=\"0\">kkkk< / vlm>";
constexpr std::string_view kShortMarkup = "<vlm nMean=\"0\">kkkk</vlm>";
constexpr size_t kMeaningIndex = 5;  // template token holding the number
constexpr size_t kWordIndex = 8;     // template token holding the word

// A form of the meaning markup cut at the separators, its texts lowered
// for the comparison. Made once per pass: every token is tried against it.
struct MarkupPattern {
  MarkupPattern(std::string_view form, std::string_view separators) {
    TokenizeText(form, lowered, separators);
    for (std::string& text : lowered) text = platform::text::ToLower(text);
  }
  std::vector<std::string> lowered;
};

// Whether the markup `pattern` starts at `tokens[i]`; on a match `i` moves
// past it and the marked word is returned in `word`.
bool MatchMeaningMarkup(const TokenList& tokens, size_t& i, const MarkupPattern& pattern,
                        Markup& markup) {
  const size_t last = pattern.lowered.size() - 1;
  if (i + last >= tokens.size()) return false;
  for (size_t t = 0; t <= last; ++t) {
    const Token& token = tokens[i + t];
    if (!token.IsText()) return false;
    if (t == kMeaningIndex || t == kWordIndex) continue;
    if (platform::text::ToLower(token.text) != pattern.lowered[t]) return false;
  }
  markup.word = tokens[i + kWordIndex].text;
  markup.meaning = static_cast<uint16_t>(qob::LeadingInteger(tokens[i + kMeaningIndex].text));
  i += last + 1;
  return true;
}

// Whether a not-translate span opens at `tokens[i]`; on a match `i` moves
// past its end mark (or to the end) and `joined` holds its contents.
bool MatchNotTranslateGroup(const TokenList& tokens, size_t& i, std::string& joined) {
  if (tokens[i].kind != Kind::kBeginMark) return false;
  joined.clear();
  size_t end = i + 1;
  for (; end < tokens.size() && tokens[end].kind != Kind::kEndMark; ++end) {
    joined += tokens[end].text;
  }
  i = end < tokens.size() ? end + 1 : end;
  return true;
}

// The group opened by the "(" at `tokens[i]`: the tokens after it up to
// and including the first that holds ")"; an empty token ends it early.
// `i` moves past the group.
std::string JoinGroup(const TokenList& tokens, size_t& i) {
  auto closes = [&](size_t k) {
    return tokens[k].IsText() && tokens[k].text.find(')') != std::string::npos;
  };
  std::string group = tokens[i++].text;
  if (i < tokens.size() && (tokens[i].text.empty() || closes(i))) return group;
  while (i < tokens.size() && !tokens[i].text.empty()) {
    group += tokens[i].text;
    if (closes(i++)) break;
  }
  return group;
}

// A quotation written with apostrophes ("'Yes,' she said"): the
// apostrophe that opens it is cut off the word it leads, and the one that
// closes it off the word it ends, so that the word is translated and the
// marks stay as written. A word quoted whole ("'big'") is left to its
// token class; an apostrophe inside a word ("it's") or ending one with no
// quotation open ("po'") is part of the word. True when `text` was cut
// (the pieces are appended to `out`).
bool SplitQuote(std::string& text, bool& open, TokenList& out) {
  if (text == "'") {
    open = !open;
    return false;
  }
  if (text.size() < 2) return false;
  const bool whole = text.front() == '\'' && text.back() == '\'' && text.size() > 2 &&
                     text.find('\'', 1) == text.size() - 1;
  if (whole) return false;
  const bool opens = text.front() == '\'';
  const bool closes = text.back() == '\'' && (open || opens) && !(opens && text.size() == 1);
  if (!opens && !closes) return false;
  if (opens) out.push_back({"'", Kind::kText});
  std::string word = text.substr(opens ? 1 : 0, text.size() - (opens ? 1 : 0) - (closes ? 1 : 0));
  open = opens && !closes;
  if (!word.empty()) out.push_back({std::move(word), Kind::kText});
  if (closes) out.push_back({"'", Kind::kText});
  return true;
}

// Emphasis written with asterisks ("*big*"): the runs of "*" that lead or
// end a word are cut off it, so that the word is translated and the marks
// stay. True when `text` was cut (the pieces are appended to `out`).
bool SplitEmphasis(const std::string& text, TokenList& out) {
  const size_t first = text.find_first_not_of('*');
  if (first == std::string::npos) return false;
  const size_t last = text.find_last_not_of('*');
  if (first == 0 && last + 1 == text.size()) return false;
  if (first > 0) out.push_back({text.substr(0, first), Kind::kText});
  out.push_back({text.substr(first, last + 1 - first), Kind::kText});
  if (last + 1 < text.size()) out.push_back({text.substr(last + 1), Kind::kText});
  return true;
}

}  // namespace

void SplitColonsAndControlWords(TokenList& tokens) {
  TokenList out;
  out.reserve(tokens.size());
  bool in_span = false;  // the text of a not-translate span stays as written
  bool single_open = false;  // a quotation opened by an apostrophe is open
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    const std::string& text = token.text;
    if (token.kind != Kind::kText) in_span = token.kind == Kind::kBeginMark;
    if (in_span) {
      out.push_back(std::move(token));
      continue;
    }
    if (token.IsText() && (SplitQuote(token.text, single_open, out) || SplitEmphasis(text, out))) {
      continue;
    }
    if (token.IsText() && !text.empty() && text.back() == ':') {
      std::vector<std::string> pieces;
      TokenizeText(text, pieces, ":");
      for (std::string& piece : pieces) out.push_back({std::move(piece), Kind::kText});
      continue;
    }
    const size_t slash = token.IsText() ? text.find('\\') : std::string::npos;
    const bool control = slash != std::string::npos && !out.empty() && !out.back().IsText("[") &&
                         slash + 1 < text.size() && text[slash + 1] != '{' &&
                         text[slash + 1] != '\\' && text[slash + 1] != '}';
    if (!control) {
      out.push_back(std::move(token));
      continue;
    }
    // The part before the backslash (possibly empty), then the control
    // word, which takes the space that follows it.
    out.push_back({text.substr(0, slash), Kind::kText});
    token.text.erase(0, slash);
    if (i + 1 < tokens.size() && tokens[i + 1].IsText() && !tokens[i + 1].text.empty() &&
        tokens[i + 1].text[0] == ' ') {
      token.text += ' ';
      tokens[i + 1].text.erase(0, 1);
    }
    out.push_back(std::move(token));
  }
  tokens = std::move(out);
}

void JoinGroupsAndSpans(TokenList& tokens, Recorded& recorded, std::string_view separators) {
  const MarkupPattern long_markup(kLongMarkup, separators);
  const MarkupPattern short_markup(kShortMarkup, separators);
  TokenList out;
  out.reserve(tokens.size());
  size_t i = 0;
  while (i < tokens.size()) {
    if (tokens[i].IsText("(")) {
      out.push_back({JoinGroup(tokens, i), Kind::kText});
      // The token after a group is examined below but opens no group.
      if (i >= tokens.size()) break;
    }
    Markup markup;
    std::string joined;
    if (MatchMeaningMarkup(tokens, i, long_markup, markup) ||
        MatchMeaningMarkup(tokens, i, short_markup, markup)) {
      markup.position = out.size();
      out.push_back({markup.word, Kind::kText});
      recorded.markups.push_back(std::move(markup));
    } else if (MatchNotTranslateGroup(tokens, i, joined)) {
      if (joined.empty()) continue;  // an open span at the very end
      recorded.not_translate.push_back(out.size());
      out.push_back({std::move(joined), Kind::kText});
    } else {
      // Marks left outside a span read as the text the user wrote.
      if (!tokens[i].text.empty()) out.push_back({std::move(tokens[i].text), Kind::kText});
      ++i;
    }
  }
  tokens = std::move(out);
}

}  // namespace qob::tokenizer
