// The n-gram scorers and the recording of a sentence's n-grams.
#include "qob/statistics/ngram_scoring.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/language_data.h"
#include "qob/pattern/sgrep.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The n-grams of whole words and of word endings share index 9, so ScoreWords and EvaluateSentence
// read the same dictionary and differ only in how each token is cut.
constexpr int kWordNgrams = 9;       // a language's n-grams of words or endings
constexpr int kSingleWords = 8;      // a language's single-word frequencies
constexpr int kTypeNgrams = 13;      // a language's n-grams of type codes

// A frequency that stops at the first "," or ";" (data without either
// reads as 0).
uint32_t ConditionalFrequency(const std::string& data) {
  // Only the text before the first comma or semicolon is read: "120;x" gives 120, while "120" with
  // neither separator gives 0, and a zero or negative lead also gives 0.
  const size_t end = data.find_first_of(",;");
  if (end == std::string::npos) return 0;
  const long long n = LeadingInteger(std::string_view(data).substr(0, end));
  return n <= 0 ? 0 : static_cast<uint32_t>(std::min<long long>(n, UINT32_MAX));
}

// The number stored under `key` in `dictionary`; false when absent.
bool NumberUnder(CHugeDic* dictionary, const std::string& key, long long& number) {
  std::string data;
  // `number` is left untouched when the key is absent, so a caller's preset default (such as the
  // ending of 5 in EvaluateSentence) survives a dictionary without that key.
  if (!dictionary || !dictionary->Lookup(key, data)) return false;
  number = LeadingInteger(data);
  return true;
}

void Replace(std::string& text, std::string_view pattern, std::string_view replacement) {
  const CSGrep grep(pattern, replacement, -1);
  grep.ReplaceAll(text, false);
}

// The number of windows of `order` tokens in `count` tokens (none for an
// order below 1 or above the count).
size_t WindowCount(size_t count, int32_t order) {
  // Checking the order against the count before subtracting keeps the unsigned result from
  // wrapping: 5 tokens with order 3 give 3 windows (starts 0, 1, 2), and order 6 gives none.
  if (order < 1 || static_cast<size_t>(order) > count) return 0;
  return count - static_cast<size_t>(order) + 1;
}

}  // namespace

std::string NgramWindow(const std::vector<std::string>& tokens, size_t start, size_t order,
                        uint32_t ending) {
  std::string ngram;
  for (size_t i = start; i < start + order; ++i) {
    if (i > start) ngram += ' ';
    const std::string& token = tokens[i];
    // With an ending of 5, "running" contributes "nning", while a token of 5 characters or fewer
    // goes in whole.
    if (ending > 0 && token.size() > ending) {
      ngram.append(token, token.size() - ending, ending);
    } else {
      ngram += token;
    }
  }
  return ngram;
}

std::vector<std::string> PrepareNgramTokens(std::string_view text, std::string_view separators) {
  // Lowering comes before both replacements, so the "NN" that replaces digits keeps its capitals
  // and "[a-z]" also catches input capitals: "Casa 12 well-known" gives xxxx, casa, NN, well, -,
  // known, xxxx.
  std::string prepared = "xxxx ";
  prepared += text;
  prepared = platform::text::ToLower(prepared + " xxxx");
  Replace(prepared, "([0-9]+)", "NN");
  Replace(prepared, "([a-z]+)\\-([a-z]+)", "?1 - ?2");
  std::vector<std::string> tokens;
  SplitText(prepared, tokens, separators);
  return tokens;
}

void SplitText(std::string_view text, std::vector<std::string>& pieces,
               std::string_view separators) {
  size_t start = 0;
  // The loop runs until start passes the end, so the last piece is taken; adjacent separators make
  // empty parts, which are skipped, so "a,,b" split at "," gives "a" and "b".
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

CHugeDic* CEvalByNgram::LanguageDictionary(bool target, int index) const {
  // Without a user the scorers get a null dictionary, and every window still counts as tried with
  // no hits.
  if (!User) return nullptr;
  CTranslationData& data = User->PairData();
  return target ? data.TargetDictionary(index) : data.SourceDictionary(index);
}

void CEvalByNgram::ReadOrder(CHugeDic* dictionary) {
  long long n = 0;
  if (NumberUnder(dictionary, "<ngram>", n)) {
    // A negative "<ngram>" becomes 0, which WindowCount turns into no windows at all.
    Order = static_cast<int32_t>(std::clamp<long long>(n, 0, std::numeric_limits<int32_t>::max()));
  }
}

std::vector<std::string> CEvalByNgram::PreparedTokens(const std::string* text,
                                                      std::string_view separators) const {
  if (text) return PrepareNgramTokens(*text, separators);
  // Without a sentence the empty text still yields the two "xxxx" boundary tokens.
  return PrepareNgramTokens(Sentence ? std::string_view(Sentence->TranslatedText) : std::string_view(),
                            separators);
}

void CEvalByNgram::CountWindows(const std::vector<std::string>& tokens, CHugeDic* dictionary,
                                bool log, uint32_t ending) {
  // Tried and Hits only grow here, so scoring twice with one object sums both texts.
  const size_t windows = WindowCount(tokens.size(), Order);
  for (size_t s = 0; s < windows; ++s) {
    const std::string ngram = NgramWindow(tokens, s, static_cast<size_t>(Order), ending);
    ++Tried;
    std::string data;
    if (dictionary && dictionary->Lookup(ngram, data)) {
      ++Hits;
      // The tokens are already built, so logging into TranslatedText never changes the windows
      // read; a scorer logs only when given a text of its own.
      if (log && Sentence) Sentence->TranslatedText += "|" + ngram;
    }
  }
}

void CEvalByNgram::WriteSentence() {
  if (!Sentence) return;
  // For example, 3 hits out of 4 tried store a score of 75.
  Sentence->SetScore(static_cast<int32_t>(GetScore()));
  Sentence->SetNgramTotal(static_cast<int32_t>(std::min<uint32_t>(Tried, INT32_MAX)));
  Sentence->SetNgramMatched(static_cast<int32_t>(std::min<uint32_t>(Hits, INT32_MAX)));
}

void CEvalByNgram::ScoreWords(const std::string* text, bool target) {
  CHugeDic* dictionary = LanguageDictionary(target, kWordNgrams);
  ReadOrder(dictionary);
  CountWindows(PreparedTokens(text, kScoringSeparators), dictionary, text != nullptr, 0);
  WriteSentence();
}

void CEvalByNgram::EvaluateSentence(const std::string* text, bool target) {
  CHugeDic* dictionary = LanguageDictionary(target, kWordNgrams);
  ReadOrder(dictionary);
  long long ending = kDefaultEnding;
  NumberUnder(dictionary, "<suffix>", ending);
  // An ending of 0 or less would cut every token to nothing: the tokens
  // then take part whole.
  const uint32_t e = ending > 0 ? static_cast<uint32_t>(std::min<long long>(ending, UINT32_MAX)) : 0;
  CountWindows(PreparedTokens(text, kScoringSeparators), dictionary, text != nullptr, e);
  WriteSentence();
}

void CEvalByNgram::ScoreConditional(const std::string* text) {
  CHugeDic* ngrams = LanguageDictionary(true, kWordNgrams);
  CHugeDic* words = LanguageDictionary(true, kSingleWords);
  // Order is not read from "<ngram>" here: it keeps the default 3 or whatever an earlier call
  // left.
  const std::vector<std::string> tokens = PreparedTokens(text, kConditionalSeparators);
  const size_t windows = WindowCount(tokens.size(), Order);
  for (size_t s = 0; s < windows; ++s) {
    std::string data;
    uint32_t f1 = 0;
    // f1 is the frequency of the window's first token in #8, and f2 is that of the whole lowered
    // window in #9: f1 200 and f2 50 add 25 to Total.
    if (words && words->Lookup(tokens[s], data)) f1 = ConditionalFrequency(data);
    const std::string ngram =
        platform::text::ToLower(NgramWindow(tokens, s, static_cast<size_t>(Order), 0));
    ++Tried;
    uint32_t f2 = 0;
    data.clear();
    if (ngrams && ngrams->Lookup(ngram, data)) {
      ++Hits;
      f2 = ConditionalFrequency(data);
    }
    // A first word missing from #8 adds nothing to Total, though its window still counts as tried.
    if (f1 != 0) Total += static_cast<uint32_t>(uint64_t{f2} * 100 / f1);
  }
  WriteSentence();
}

void CEvalByNgram::ScoreText(const std::string& text) {
  CHugeDic* dictionary = LanguageDictionary(false, kTypeNgrams);
  ReadOrder(dictionary);
  std::vector<std::string> tokens;
  // Type codes are framed by "XX", split at blanks only and not lowered; no WriteSentence follows,
  // so the sentence keeps its values.
  SplitText("XX " + text + " XX", tokens, " ");
  CountWindows(tokens, dictionary, false, 0);
}

void CNGramSentence::RecordSentence(const std::string& text, bool keep_case) {
  if (!User) return;
  // Unlike the scorers, recording keeps digits, and it makes a comma after a word a token of its
  // own: "hello, world" gives xxxx, hello, ",", world, xxxx.
  std::string prepared = "xxxx " + text + " xxxx";
  if (!keep_case) prepared = platform::text::ToLower(prepared);
  Replace(prepared, "([a-z]+)-([a-z]+)", "?1 - ?2");
  Replace(prepared, "([a-z]+),", "?1 ,");
  std::vector<std::string> tokens;
  SplitText(prepared, tokens, kRecordingSeparators);
  // Order n goes to the user's n-th n-gram dictionary; an order whose dictionary is missing is
  // skipped.
  for (int order = 1; order <= CTranslationUser::kNgramDictionaryCount; ++order) {
    CHugeDic* dictionary = User->NgramDictionary(order);
    if (!dictionary) continue;
    const size_t windows = WindowCount(tokens.size(), order);
    for (size_t j = 0; j < windows; ++j) {
      const std::string ngram = NgramWindow(tokens, j, static_cast<size_t>(order), 0);
      std::string data;
      long long old = 0;
      if (dictionary->Lookup(ngram, data)) old = LeadingInteger(data);
      char counted[24];
      // The count is the old one plus 1, padded to four digits: a new "the cat" stores "0001", the
      // next sighting "0002".
      std::snprintf(counted, sizeof counted, "%04lld",
                    std::clamp<long long>(old + 1, 1, std::numeric_limits<int32_t>::max()));
      // A store that fails both ways is passed over: the next n-gram follows.
      if (!dictionary->PutEntry(ngram, counted)) dictionary->AddEntry(ngram, counted);
    }
  }
}

}  // namespace qob
