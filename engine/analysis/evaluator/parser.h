// One run of a dictionary-language program: the parser, acting on each
// construct as soon as it is recognised.
//
// Grammar (keywords in their written form):
//   entry       := choice | action-list
//   choice      := "(" choice ")" | condition "?" choice ":" choice | CHARSTRING
//   action-list := CADENA marks ["," statements] | statements
//   statements  := statement {"," statement}
//   condition   := condition "|" condition | condition "&" condition
//                | "!" condition | "(" condition ")" | atom
// "&" binds tighter than "|", both associate to the left, "!" binds
// tightest; both sides of "|" and "&" are evaluated. A meaning applies as
// soon as its marks are read, before the statements that follow it.
//
// Conditions read the sentence and nothing else, so a part whose value
// cannot change the outcome (the branch a choice does not take, the right
// side of "|" after a true left side or of "&" after a false one) is read
// for its syntax only: its words are not looked for and its texts not
// copied. Numbers are still scanned (ISALL reads the last one) and syntax
// errors still found. Such a part is read the same way whatever the
// sentence, so once it has been read whole without an error, later runs of
// the same program (on the same thread) jump past it, taking its last
// number: the longest entries hold many branches of which one is taken.
// Likewise a condition whose value is used is compiled once read whole
// without an error, and later runs evaluate that form (condition.h); within
// a whole program's choice, which is compiled with all its conditions, only
// when the choice could not be.
//
// A syntax error (or nesting deeper than CLengDic::kMaxDepth) stops the run
// at once: the effects of the constructs recognised before it stay, the
// error is recorded in the evaluator, and nothing is thrown to the caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "condition.h"
#include "lexer.h"
#include "qob/analysis/lengdic.h"

namespace qob {

class LengDicRun {
 public:
  // `program` must outlive the run.
  LengDicRun(CLengDic& owner, std::string_view program);

  // Parses and runs the program. True when it was an action list (or began
  // as one before an error).
  bool Run();

  // Token classes, shared with the condition compiler.
  // The code of a mood token (0 to 16), -1 for any other token.
  static int MoodCode(int token);
  static bool IsWordStart(int token);
  static bool IsTypeListStart(int token);

 private:
  struct Abort {};  // unwinds the parser to Run; never leaves this class
  // A parsed choice (its chosen text) or condition (its truth).
  struct Value {
    bool is_choice = false;
    bool truth = false;
    std::string text;
  };
  struct Marks {
    int32_t gender = 0;
    int32_t number = 0;
    int32_t reflexive = 0;
  };
  class Nesting;
  class Skip;
  // The productions read as parts whose value is not used.
  enum PartKind : uint8_t { kChoicePart = 1, kAndPart, kUnaryPart };

  // Tokens.
  int Token() const { return current_->token; }
  const lengdic::Lexeme& Peek();
  void Advance();
  void Expect(int token);
  std::string Take(int token);
  // Take without a copy: the text stays valid for the run's life.
  std::string_view TakeView(int token);
  int32_t TakeNumber();
  // Records the error before the current token.
  void RecordSyntaxError();
  // Records it and ends the run (unwinds to Run).
  [[noreturn]] void SyntaxError();

  // Choices and conditions.
  std::string ParseChoice();
  // From the compiled form of the program's choice when there is one.
  Value ParseChoiceOrCondition();
  // Reads the tokens.
  Value ReadChoiceOrCondition();
  Value ParseOr();
  Value ParseAnd();
  Value ParseUnary();
  Value ParsePrimary();
  bool Condition(const Value& value);
  // Reads, with `read`, a part whose value is not used (see the top).
  template <typename Read>
  auto ReadUnused(PartKind kind, Read read) -> decltype(read());
  bool ParseAtom();
  bool ParseComparison(WordNode* left);
  bool ParsePredicate();

  // A condition, from its compiled form when this thread has compiled it
  // (compiling it after reading it whole the first time).
  Value ParseCondition();
  bool Evaluate(const lengdic::CompiledCondition& condition, uint32_t node);
  bool EvaluatePredicate(const lengdic::CompiledCondition& condition,
                         const lengdic::CompiledNode& node);
  // The node of the condition's word `word`, looked for at its first use in
  // an evaluation only: a condition reads the sentence and changes nothing.
  WordNode* FindWord(const lengdic::CompiledCondition& condition, int32_t word);
  // FindWord, with a word already found read in line.
  WordNode* FoundWordAt(const lengdic::CompiledCondition& condition, int32_t word);
  // Before each evaluation of `condition`: no word of it found yet.
  void ForgetFoundWords(const lengdic::CompiledCondition& condition);
  WordNode* LookForWord(const lengdic::CompiledWord& word);
  std::string_view ListOf(const std::string& text, bool is_setting) const;

  // Operands.
  WordNode* ParseWord();
  // The word a reference of fixed place names from `here` (the next or last
  // one to three words, the first or last of the sentence, the word itself);
  // `fixed` false, and null, for the other references.
  WordNode* FixedPlaceWord(int token, WordNode* here, bool& fixed) const;
  // The list's text, valid for the run's life (see TakeView).
  std::string_view ParseTypeList();
  // "(" word "," then a type list or a text, then ")".
  std::string_view ParseListOrText();

  // Actions.
  static bool IsStatementStart(int token);
  void ParseActionList();
  Marks ParseMarks();
  void ApplyMeaning(const std::string& text, const Marks& marks, bool statements_follow);
  void AddReading(std::string speciality, const std::string& alternatives,
                  const std::string& meaning, const Marks& marks);
  void ParseStatement();
  // The optional leading word of "NAME ( [word ,] ... )": the current
  // word's node when the statement names none.
  WordNode* OptionalWord(int first_token_of_rest);

  CLengDic& owner_;
  lengdic::Replay lexer_;
  // Both point into lexer_ (or at kNone before the first token).
  const lengdic::Lexeme* current_;
  const lengdic::Lexeme* next_ = nullptr;
  int depth_ = 0;
  int deepest_ = 0;  // the deepest nesting since the innermost part began
  // Above 0 while a part whose value is not used is read (see the top).
  int skipping_ = 0;
  // True while the whole program's choice is read for the first time (it
  // is compiled once read, with its conditions).
  bool reading_new_choice_ = false;
  // Per word of the condition being evaluated: its node, once looked for.
  struct FoundWord {
    WordNode* node = nullptr;
    bool known = false;
  };
  std::vector<FoundWord> found_words_;
};

}  // namespace qob
