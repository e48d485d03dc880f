// CParseWordsInSentence: the tokenizer. Turns the source text of a sentence
// into its word nodes.
//
// Besides cutting the text into words it recognises the user's
// not-translate spans, the inline meaning markup
// (<vlm nMean="n">word</vlm>), groups in parentheses, RTF control words and
// colons, and gives every word its token class (from the source language's
// token-class patterns), first type, key and case class; words that need no
// dictionary get their final translation here.
//
// Ownership: borrows the user, the sentence and the pattern array; appends
// the words it makes to the sentence, which owns them. One Run per object.
// Not thread-safe; the caller's pending messages are pumped before each
// token of the word pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/stages/step.h"

namespace qob {

class CSGrepArray;

class CParseWordsInSentence : public CStepInSentence {
 public:
  // The 20 separator characters, in their stored order.
  static constexpr std::string_view kSeparators =
      " \t;()\"?\xBF!\xA1|,\xAB\xBB\xD7\xB6[]<>";
  // The texts that stand for the user's marks while the text is cut.
  static constexpr std::string_view kBeginMarker = "[BNTMARKVELMORA]";
  static constexpr std::string_view kEndMarker = "[ENTMARKVELMORA]";

  // A tokenizer for `user`'s marks and source language over `sentence`,
  // with the mode flag (every translation mode passes 0). Without a user
  // the marks are "[" and "]" and no token has a class.
  CParseWordsInSentence(CTranslationUser* user, COracion* sentence, int32_t flag);
  ~CParseWordsInSentence() override = default;

  // Tokenizes the sentence, appending to its (empty) word list.
  void Run() override;

  // The mode flag.
  int32_t GetStepCounter() const { return flag_; }
  void SetStepCounter(int32_t flag) { flag_ = flag; }

  // Overrides of what the user and the language give (tests, tools).
  void SetMarks(std::string begin, std::string end);
  void SetTokenClasses(const CSGrepArray* classes) { classes_ = classes; }

  // 0 capitalised, 1 all capitals, 2 all small (or no letters), 3 mixed.
  static int GetCaseClass(std::string_view text);
  // True when every letter of the text is one of i v x l c d m (any case).
  static bool IsRomanNumeral(std::string_view text);
  // Stores `class_id` in the word's TokenClass and fills the word from it.
  static void SetWordByTokenClass(int class_id, CWord& word);

 private:
  int32_t flag_;
  std::string begin_mark_;
  std::string end_mark_;
  const CSGrepArray* classes_ = nullptr;  // not owned; null: no classes
};

}  // namespace qob
