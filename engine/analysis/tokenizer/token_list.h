// The working token list of one tokenizer run.
//
// The user's not-translate marks become tokens of their own kind (never
// text that a later step could mistake for, or split into, ordinary
// tokens); they keep the mark as the user wrote it, which is what they read
// as wherever they end up as text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qob::tokenizer {

struct Token {
  enum class Kind { kText, kBeginMark, kEndMark };
  std::string text;  // for a mark: the user's mark
  Kind kind = Kind::kText;

  bool IsText() const { return kind == Kind::kText; }
  bool IsText(std::string_view t) const { return kind == Kind::kText && text == t; }
};

using TokenList = std::vector<Token>;

// A meaning markup found in the second pass.
struct Markup {
  std::string word;       // the word it marks
  uint16_t meaning = 0;   // the chosen reading
  size_t position = 0;    // token index after the second pass
};

// What the second pass records for the word pass.
struct Recorded {
  std::vector<Markup> markups;
  std::vector<size_t> not_translate;  // token indices after the second pass
};

// Steps 2 and 3 of a run: finds the not-translate spans of `text` for the
// user's marks and cuts the text at the separators; each mark that opens
// or closes a span becomes one mark token.
TokenList CutText(std::string_view text, std::string_view begin_mark, std::string_view end_mark,
                  std::string_view separators);

// The first pass: colons, quotations written with apostrophes and RTF
// control words; the text of not-translate spans is left as written.
void SplitColonsAndControlWords(TokenList& tokens);

// The second pass: groups, meaning markup and not-translate spans; empty
// tokens are dropped. Mark tokens that are left become text.
void JoinGroupsAndSpans(TokenList& tokens, Recorded& recorded, std::string_view separators);

}  // namespace qob::tokenizer
