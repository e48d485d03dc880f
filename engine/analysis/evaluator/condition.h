// A condition of the dictionary language in compiled form: the tree of one
// condition of a program's scan (or of the choice a whole program makes),
// built once from its tokens after the parser has read it whole without an
// error, and evaluated from then on instead of reading its tokens again
// (see LengDicRun).
//
// The tree holds what the tokens say and nothing the sentence or the
// language gives: the words are found, the settings' type lists read and
// the type words checked at every evaluation, as the parser would. The
// operands of "|" and "&" whose value cannot change the outcome are not
// evaluated (the parser reads them for their syntax only, which the
// compiled form has already checked); every number the parser would have
// scanned is known from the tokens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qob::lengdic {

struct Lexeme;

// A reference to a word (W, N1, LNDD, LNTYPE(...), NEXTX(n) ...).
struct CompiledWord {
  int token = 0;      // the reference's token
  int32_t count = 0;  // NEXTX and LASTX: the steps
  std::string list;   // LNTYPE and NNTYPE: the type list (see CompiledNode)
  bool list_is_setting = false;
};

struct CompiledNode {
  enum Op : uint8_t {
    kOr,            // left | right
    kAnd,           // left & right
    kNot,           // ! left
    kInformal,      // INFORMAL
    kIsAll,         // ISALL: the number scanned last (`value` when `has_value`)
    kCaseClass,     // FUPPER, UPPER, LOWER: the word's case class is `value`
    kQuoted,        // ECOMILLA
    kSecondTypeIn,  // TIPO2 = list
    kKeyOf,         // "text" = word
    kFuture,        // FTR = word
    kTypeIn,        // word = list
    kSameWord,      // word = word
    kKeyIs,         // word = "text"
    kFeature,       // word = a mood, FTR, a person or a number
    kPredicate,     // a named test, `token` (ELEFT(...), ISW(...) ...)
    kChoice,        // left ? right : other
    kText,          // a braced text, `text`
  };
  Op op = kOr;
  bool negate = false;     // "~" instead of "="
  int token = 0;           // kPredicate: the predicate's token
  int32_t value = 0;       // a number: case class, tense, mood, feature value
  int32_t field = 0;       // kFeature: 0 mood, 1 tense, 2 person, 3 number
  bool has_value = false;  // kIsAll: a number is scanned before it
  uint32_t left = 0;       // children (kOr, kAnd, kNot, kChoice)
  uint32_t right = 0;
  uint32_t other = 0;
  int32_t word = -1;  // index in CompiledCondition::words; -1: none
  int32_t word2 = -1;
  // A text, or a type list: the text of a type word or a quoted text, or
  // (`text_is_setting`) the key of the language setting that holds it.
  std::string text;
  bool text_is_setting = false;
};

struct CompiledCondition {
  std::vector<CompiledNode> nodes;
  std::vector<CompiledWord> words;
  uint32_t root = 0;
  uint32_t end = 0;   // index of the token after the condition
  int32_t depth = 0;  // the deepest nesting inside it, from its start
  bool has_number = false;
  int32_t last_number = 0;  // the last number among its tokens
  bool has_type_word = false;
};

// Compiles the condition (or, with `choice`, the choice among braced
// texts) of `tokens` that starts at `first` and ends before `end`; false
// (leaving `out` unspecified) when those tokens are no condition (choice)
// the compiled form covers.
bool CompileCondition(const std::vector<Lexeme>& tokens, size_t first, size_t end, bool choice,
                      CompiledCondition& out);

}  // namespace qob::lengdic
