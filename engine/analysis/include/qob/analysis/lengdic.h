// CLengDic: the evaluator of the dictionary language.
//
// The E value of a dictionary entry may be a small program instead of a
// plain translation: a choice among braced texts guarded by conditions on
// the word and its neighbours, or a meaning followed by statements that set
// grammatical features, add readings and change neighbouring words.
// Evaluate parses the text and acts on each construct as soon as it is
// recognised. Each thread keeps the tokens of the programs it ran lately,
// where their parts that went unused end, and their conditions compiled the
// first time they were read whole. A chosen braced text is run once more as
// a program, so a branch may itself hold a meaning or a choice.
//
// Robustness: any text is accepted. A malformed program sets ErrorSeen(),
// stops where the error was found and keeps whatever result was produced
// before it (for most malformed texts: an empty result). Nesting is bounded
// (kMaxDepth); nothing is copied into fixed buffers.
//
// Ownership: the evaluator borrows the sentence, the node and the language
// data; it owns only its texts. One object may evaluate several entries of
// the same sentence in turn; every evaluation starts from a clean state.
// Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/analysis/dictionary_language_data.h"
#include "qob/analysis/source_language.h"
#include "qob/stages/step.h"

namespace qob {

class CLengDic : public CTranslationDataObject, public CSentenceDataObject {
 public:
  // Deeper nesting than this ends the evaluation as a syntax error.
  static constexpr int kMaxDepth = 500;

  // An evaluator for `user`'s pair (its source language's settings and type
  // names, its informal-pronoun option) over `sentence`. Either may be null:
  // without a user the settings are empty and no word is a type name.
  CLengDic(CTranslationUser* user, COracion* sentence);
  // An evaluator that reads `language` (not owned; may be null) instead of
  // a user's pair; InformalPronoun() starts false.
  CLengDic(const DictionaryLanguageData* language, COracion* sentence);
  CLengDic(const CLengDic&) = delete;
  CLengDic& operator=(const CLengDic&) = delete;
  ~CLengDic() override;

  // Runs the program in `text` for the word of `node` and replaces `text`
  // by its result. An empty text, a null node and a node without a word
  // leave `text` as it is. `flag` is kept for callers that pass it (always
  // 0) and has no effect. With `add_alternatives` the meaning of an action
  // list is also put in front of the word's readings.
  void Evaluate(WordNode* node, std::string& text, int flag, bool add_alternatives);

  void SetUser(CTranslationUser* user) override;
  // The language data read by the programs (null: none).
  void SetLanguage(const DictionaryLanguageData* language) { language_ = language; }
  const DictionaryLanguageData* Language() const { return language_; }
  // The INFORMAL condition; taken from the user when built with one.
  void SetInformalPronoun(bool informal) { informal_ = informal; }
  bool InformalPronoun() const { return informal_; }

  // The current word of the running (or last) evaluation.
  CWord* GetWord() const { return word_; }
  void SetWord(CWord* word) { word_ = word; }
  // True when the last evaluation met a syntax error (in either run).
  bool ErrorSeen() const { return error_seen_; }
  // The message of the last syntax error ("" when none); never shown, so
  // it is written only when asked for.
  std::string LastErrorMessage() const;
  // The value of the last number scanned (the ISALL condition reads it).
  int32_t NumberValue() const { return number_value_; }

 private:
  friend class LengDicRun;

  // Parses and runs `program` once; true when it was an action list.
  bool Parse(std::string_view program);
  // Records a syntax error before `token`, at `column` of the program run.
  void RecordSyntaxError(size_t column, int token);

  const DictionaryLanguageData* language_ = nullptr;  // not owned
  LanguageDataView user_language_;  // the user's source language
  bool informal_ = false;
  WordNode* node_ = nullptr;  // the node being evaluated; not owned
  CWord* word_ = nullptr;     // its word; not owned
  bool add_alternatives_ = false;
  bool error_seen_ = false;
  // Where the last syntax error was found: the offset in the program run
  // and the token met there.
  size_t error_column_ = 0;
  int error_token_ = 0;
  std::string result_;          // the chosen text
  int32_t number_value_ = 0;    // the last NUMERO; survives evaluations
};

}  // namespace qob
