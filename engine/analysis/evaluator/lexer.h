// The lexer of the dictionary language.
//
// Blanks, tabs, carriage returns and line feeds separate tokens. A braced,
// quoted or apostrophed text, a "@[...]" list and a comment between 0xB6
// bytes run to the end of the input when their closing delimiter is
// missing. A word that is neither a keyword nor a type name, and any
// character outside the language, give the error token and end the input:
// every later call answers kEnd.
//
// Borrows the input text and the language data; both must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "qob/analysis/dictionary_language_data.h"
#include "tokens.h"

namespace qob::lengdic {

struct Lexeme {
  int token = kEnd;      // a Token or a character code
  std::string text;      // the text of the token (without delimiters)
  int32_t number = 0;    // the value of a NUMERO
  size_t column = 0;     // offset of the token in the input
};

class Lexer {
 public:
  // Larger numbers are read as this value.
  static constexpr int32_t kMaxNumber = 2147483647;

  Lexer(std::string_view input, const DictionaryLanguageData* language)
      : input_(input), language_(language) {}

  // The next token.
  Lexeme Next();

 private:
  // The text from pos_ up to `close` (or the end), moving past both.
  std::string_view Delimited(char close);

  std::string_view input_;
  const DictionaryLanguageData* language_;  // may be null: no type names
  size_t pos_ = 0;
};

}  // namespace qob::lengdic
