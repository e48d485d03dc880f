// CTranslationUser: one client's working context on an open language pair
// (what a user handle names).
//
// It owns its current sentence and every result text the exports hand out;
// those texts stay valid until the next call that rewrites them. It shares
// the pair's data with the pair and the pair's other users (a shared
// reference), so it stays usable after its pair is closed.
//
// This holds the sentence, the marks, the options and the result lists; the
// user's dictionaries, work dictionaries and term-database lists are members
// added with the dictionary layer. A user belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/sentence.h"
#include "qob/translation_data.h"

namespace qob {

class CTranslationUser {
 public:
  explicit CTranslationUser(std::shared_ptr<CTranslationData> pair_data);
  CTranslationUser(const CTranslationUser&) = delete;
  CTranslationUser& operator=(const CTranslationUser&) = delete;
  ~CTranslationUser();

  // The pair's data; never null.
  CTranslationData& PairData() const { return *pair_data_; }
  const std::shared_ptr<CTranslationData>& SharedPairData() const { return pair_data_; }

  // The current sentence, or null before the first SetUserSentence.
  COracion* Sentence() const { return sentence_.get(); }
  // Makes `sentence` current (freeing the previous one).
  void SetSentence(std::unique_ptr<COracion> sentence) { sentence_ = std::move(sentence); }
  void DeleteSentence() { sentence_.reset(); }
  // Replaces the current sentence by a new one of `text` and empties the
  // per-sentence results (Meanings included).
  void SetUserSentence(std::string_view text);

  // The current sentence's number; false (nothing set) without a sentence.
  bool SetSentenceNumber(int32_t n);

  // Empties the per-sentence results and zeroes their counters.
  void ClearSentenceResults();
  // ClearSentenceResults, and the document lists and byte count as well.
  void ClearUserData();

  void AddTranslatedWord(std::string_view text);
  void AddNotFoundWord(std::string_view text);
  void AddTranslatedPhrase(std::string_view text);
  // TranslatedWords without the trailing ";" + TranslatedPhrases, when the
  // phrase list is not empty and occurs there; the stored list is shortened.
  const std::string& GetTranslatedWordList();

  // Meanings := ";" + text + ";".
  void SetMeanings(std::string_view text);

  // Number of non-empty items of DocTranslatedWords.
  int32_t DocTranslatedWordCount() const;

  // The result text of an output kind: 0 and 7 the translation (null
  // without a sentence), 1-3 the type signatures, 4 the translated-word list,
  // 5 the phrases, 6 the not-found words, 8 the scored alternatives; null for
  // any other kind.
  const std::string* Output(uint32_t kind);

  // The scan list's entry at `index` (key and data). false without a scan
  // list or when the index is not below its count; a user without work
  // dictionaries has no scan list.
  bool ReadScanEntry(uint32_t index, std::string* key, std::string* data) const;
  // Entries of the scan list; 0 without one.
  uint32_t ScanCount() const;

  std::string BeginNFMark;             // put before a word no dictionary holds
  std::string EndNFMark;               // put after it
  std::string BeginNTMark = "[";       // opens input that stays untranslated
  std::string EndNTMark = "]";         // closes it
  std::string NotFoundWords;           // this sentence's not-found words, ";"-separated
  std::string TranslatedWords;         // this sentence's translated words
  std::string TranslatedPhrases;       // this sentence's translated phrases
  std::string DocNotFoundWords;        // the same, over every sentence since the last clear
  std::string DocTranslatedWords;
  std::string DocTranslatedPhrases;
  int32_t TranslatedWordCount = 0;     // words added to TranslatedWords
  int32_t TranslatedPhraseCount = 0;   // phrases added to TranslatedPhrases
  int32_t DocTranslatedByteCount = 0;  // source bytes of the sentences translated
  bool InformalPronoun = false;        // translate with the informal form of address
  bool ByStatistics = false;           // set while the statistical list runs
  int32_t NgramTotal = 0;              // n-grams of the current sentence
  int32_t NgramMatched = 0;            // of those, found
  std::string LookupSignature;         // type signature after the look-up
  std::string TypeChoiceSignature;     // before the types are chosen
  std::string AssemblySignature;       // before the sentence is assembled
  std::string ScoredAlternatives;      // alternative translations with scores
  std::string Meanings;                // ";" + the client's meanings + ";"
  std::string ReturnText;              // last text of the entry and root exports
  std::vector<std::string> TmtSources; // texts of the translation-memory tools
  std::vector<std::string> TmtTargets;

 private:
  std::shared_ptr<CTranslationData> pair_data_;
  std::unique_ptr<COracion> sentence_;
};

}  // namespace qob
