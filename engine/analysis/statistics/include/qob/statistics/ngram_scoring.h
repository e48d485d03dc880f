// N-gram scoring: how many of a text's word sequences occur in n-gram
// dictionaries, and the recording of a sentence's n-grams.
//
// An n-gram dictionary holds keys of n tokens joined by single blanks, with
// the frequency in decimal as data, and the special keys "<ngram>" (n) and
// "<suffix>" (the ending length of a dictionary of word endings).
//
// CEvalByNgram counts, for a text, the windows of Order tokens tried and
// those found (Tried, Hits) and the score Hits x 100 / Tried. The scorers
// differ in the dictionary they use and in what a token is:
//  - ScoreWords: whole words, language dictionary #9;
//  - EvaluateSentence: word endings (the last E characters), #9;
//  - ScoreConditional: whole words, with conditional frequencies from the
//    target's #8 and #9;
//  - ScoreText: type codes, the source's #13, the result kept in the object.
// The first three prepare the text ("xxxx " + text + " xxxx", lower case,
// numbers as "NN", hyphens as tokens) and write the counts into the
// sentence. CNGramSentence records the n-grams of orders 1 to 8 of a text
// into the user's eight n-gram dictionaries.
//
// Ownership: borrows the user, the sentence and every dictionary; a
// language dictionary is only read, the user's n-gram dictionaries are
// written. One object per text scored. Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/stages/step.h"

namespace qob {

// The separator sets (Windows-1252; every character separates).
// Scoring: blank, tab, double quote, comma, ()*[]{}, |, inverted
// exclamation, !, inverted question, ?, */+=&%$^#<>, LF, CR, tab, blank.
inline constexpr std::string_view kScoringSeparators =
    " \t\",()*[]{}|\xA1!\xBF?*/+=&%$^#<>\n\r\t ";
// The first 27 of them.
inline constexpr std::string_view kConditionalSeparators = kScoringSeparators.substr(0, 27);
// The scoring separators without the comma.
inline constexpr std::string_view kRecordingSeparators =
    " \t\"()*[]{}|\xA1!\xBF?*/+=&%$^#<>\n\r\t ";

// Appends to `pieces` the parts of `text` between separator characters,
// empty parts dropped.
void SplitText(std::string_view text, std::vector<std::string>& pieces,
               std::string_view separators);

// The tokens a scorer reads from `text`: "xxxx " + text + " xxxx" in small
// letters, every run of digits as "NN", a hyphen between letters as a token
// of its own, split at `separators`. The data builder counts its n-gram
// dictionaries from the same tokens, so that they meet the scorers' keys.
std::vector<std::string> PrepareNgramTokens(std::string_view text, std::string_view separators);

// Tokens `start` to `start` + `order` - 1 joined by single blanks (the
// caller keeps them inside `tokens`); `ending` > 0 keeps only the last
// `ending` characters of each.
std::string NgramWindow(const std::vector<std::string>& tokens, size_t start, size_t order,
                        uint32_t ending);

class CEvalByNgram : public CStepInSentence {
 public:
  static constexpr int32_t kDefaultOrder = 3;
  static constexpr uint32_t kDefaultEnding = 5;

  CEvalByNgram(CTranslationUser* user, COracion* sentence) : CStepInSentence(user, sentence) {}

  uint32_t GetTried() const { return Tried; }
  uint32_t GetHits() const { return Hits; }
  // Hits x 100 / Tried; 0 when nothing was tried.
  uint32_t GetScore() const { return Tried == 0 ? 0 : static_cast<uint32_t>(uint64_t{Hits} * 100 / Tried); }

  // Whole-word n-grams of `text` (the sentence's TranslatedText when null)
  // in dictionary #9 of the target (`target`) or the source language.
  // With a text given, each hit is logged into TranslatedText ("|" + it).
  virtual void ScoreWords(const std::string* text, bool target);
  // The same with each token cut to its last E characters (E from the
  // dictionary's "<suffix>", else 5).
  virtual void EvaluateSentence(const std::string* text, bool target);
  // Whole-word n-grams in the target's #9, adding to Total each n-gram's
  // frequency x 100 / the frequency of its first word in the target's #8.
  virtual void ScoreConditional(const std::string* text);
  // The type-code n-grams of `text` ("XX " + text + " XX", split at blanks)
  // in the source's #13; the counts stay in the object.
  void ScoreText(const std::string& text);

  uint32_t Tried = 0;
  uint32_t Hits = 0;
  int32_t Order = kDefaultOrder;  // tokens per n-gram; "<ngram>" replaces it
  uint32_t Total = 0;

 protected:
  // The tokens of the prepared `text` (null: TranslatedText).
  std::vector<std::string> PreparedTokens(const std::string* text,
                                          std::string_view separators) const;
  // Order := the "<ngram>" number of `dictionary` when it has one.
  void ReadOrder(CHugeDic* dictionary);
  // Dictionary #index of the target or the source language (null when the
  // user has no pair).
  CHugeDic* LanguageDictionary(bool target, int index) const;
  // Counts the windows of `tokens` found in `dictionary`; logs each hit into
  // TranslatedText when `log`. `ending` > 0 cuts every token to its last
  // `ending` characters.
  void CountWindows(const std::vector<std::string>& tokens, CHugeDic* dictionary, bool log,
                    uint32_t ending);
  // The sentence's Score, NgramTotal and NgramMatched := the counts.
  void WriteSentence();
};

class CNGramSentence : public CEvalByNgram {
 public:
  using CEvalByNgram::CEvalByNgram;
  // Counts every n-gram of 1 to 8 tokens of `text` ("xxxx " + text +
  // " xxxx", lowered unless `keep_case`) in the user's n-gram dictionary of
  // its order, the data "%04d".
  void RecordSentence(const std::string& text, bool keep_case);
};

}  // namespace qob
