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
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "condition.h"
#include "qob/analysis/dictionary_language_data.h"
#include "tokens.h"

namespace qob::lengdic {

struct Lexeme {
  int token = kEnd;      // a Token or a character code
  std::string text;      // the text of the token (without delimiters)
  int32_t number = 0;    // the value of a NUMERO
  size_t column = 0;     // offset of the token in the input
  bool type_word = false;  // a word that is no keyword, read as a type name (see Scan)
};

class Lexer {
 public:
  // Larger numbers are read as this value.
  static constexpr int32_t kMaxNumber = 2147483647;

  Lexer(std::string_view input, const DictionaryLanguageData* language)
      : input_(input), language_(language) {}

  // The next token.
  Lexeme Next();

  // The tokens of `input` up to and including its end or its first error
  // token, read as if every word that is no keyword were a type name: such
  // a word comes as kTipoWord with `type_word` set, for the reader to ask
  // the language (see Replay). Scanning needs no language data.
  static std::vector<Lexeme> Scan(std::string_view input);

 private:
  struct ScanAll {};
  Lexer(std::string_view input, ScanAll) : input_(input), language_(nullptr), scan_all_(true) {}

  // The text from pos_ up to `close` (or the end), moving past both.
  std::string_view Delimited(char close);

  std::string_view input_;
  const DictionaryLanguageData* language_;  // may be null: no type names
  size_t pos_ = 0;
  bool scan_all_ = false;  // words that are no keyword are type names, unasked
};

// Where a part of a program whose value is not used ends, learnt the first
// time the parser read that part whole without an error (see LengDicRun).
struct PartEnd {
  uint32_t end = 0;   // index of the token after the part; 0: not known
  int32_t depth = 0;  // the deepest nesting inside it, from its start
  int32_t last_number = 0;
  bool has_number = false;
  bool has_type_word = false;  // holds a word to ask the language about
  uint8_t kind = 0;            // the production read (the parser's own code)
};

// One program's tokens and what its runs learnt about them. Lives in one
// thread's store (see Replay), so the runs of that thread alone change it.
struct Scan {
  std::vector<Lexeme> tokens;      // ends with kEnd or kError
  std::vector<PartEnd> part_ends;  // one per token, by the part's first token
  // By token index (and one past the last token), the index of the first
  // type word from there on, or the token count: a part is checked for
  // words the language does not know by visiting those alone.
  std::vector<uint32_t> next_type_word;
  // By a condition's first token, its compiled form once built (one with
  // `end` 0 when those tokens are no condition the compiled form covers);
  // empty until a condition is first read.
  std::vector<std::unique_ptr<CompiledCondition>> conditions;
  // The choice the program makes from its first token, compiled likewise.
  std::unique_ptr<CompiledCondition> choice;
};

// The tokens a Lexer gives for one input, without reading the input again:
// the input's scan comes from a per-thread store of recent programs (the
// same few programs run for word after word), and only the type-name
// question is asked of the language each time. Gives exactly the tokens of
// Lexer(input, language).
class Replay {
 public:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);

  // Borrows `language` (may be null), which must outlive the replay.
  Replay(std::string_view input, const DictionaryLanguageData* language);

  // The next token; it stays valid, unchanged, for the replay's life.
  const Lexeme& Next() {
    // Most tokens need no question to the language and end nothing.
    if (!ended_ && next_ < tokens_->tokens.size()) {
      const Lexeme& lexeme = tokens_->tokens[next_];
      if (!lexeme.type_word && lexeme.token != kError) {
        ++next_;
        return lexeme;
      }
    }
    return NextChecked();
  }

  // The index of `lexeme` among the scanned tokens when it is the last one
  // given and no error has been given, else kNoIndex.
  size_t IndexOfLast(const Lexeme* lexeme) const;
  // The part end learnt for the token at `index` (from IndexOfLast).
  PartEnd& PartEndAt(size_t index) { return tokens_->part_ends[index]; }
  // Moves on to give the token at `end` next, as if the tokens from the
  // last given up to it had been given, when the language knows every type
  // word among them (`part`, learnt from those tokens, says whether there is
  // one); false, without moving, when it does not.
  bool SkipTo(const PartEnd& part) { return SkipTo(part.end, part.has_type_word); }
  bool SkipTo(uint32_t end, bool has_type_word);
  // The program's scan, for what the runs learn about it.
  Scan& Tokens() { return *tokens_; }
  // The part end of the tokens from `first` up to the one last given (its
  // end); `kind` and `depth` are the parser's.
  PartEnd Measure(size_t first, uint8_t kind, int32_t depth) const;

 private:
  // Next for any token: the end, an error, or a word to ask the language.
  const Lexeme& NextChecked();

  std::shared_ptr<Scan> tokens_;
  const DictionaryLanguageData* language_;
  size_t next_ = 0;
  Lexeme end_;          // every token after the end
  Lexeme error_;        // a word that is no type name after all (given once)
  bool ended_ = false;  // an error token has been given: only kEnd follows
};

}  // namespace qob::lengdic
