// CLanguageData: everything the engine knows about one language.
//
// Members: four rule dictionaries (#0 Q-command rules, #1 I-command rules,
// #2 command rules, #3 proper-noun wildcard rules), fourteen dictionaries
// (#0 type changes, #1 word types, #2 prefix rules, #3 suffix rules,
// #4 aliases, #5 two-verb translations, #6 settings, #7 proper nouns,
// #8-#13 statistics, never in the data file), four pattern arrays
// (#0 contractions, #1 details of the finished translation, #2 unused,
// #3 token classes), the language number text, the conjugation user handle
// and the 25 settings.
//
// The data file root/<Code>Data.dat holds, in this order: rule dictionaries
// #2, #0, #1, #3; dictionaries #0 to #6; pattern arrays #0 to #3. A
// dictionary without contents is stored as an empty dictionary and a pattern
// array that does not exist as an empty array, so a language that was never
// loaded saves (and reloads) cleanly and every member keeps its place.
//
// The proper nouns come from root/<Code>PNoun.DIC, or its text form
// <Code>PNoun.TXT.
//
// The n-gram statistics come from optional files beside the data file
// (the data builder makes them from the language's "ngram.txt" and
// "typengram.txt"): #8 single-word frequencies root/<Code>StWords.DIC,
// #9 word-ending n-grams root/<Code>StNgram.DIC, #13 type-code n-grams
// root/<Code>StTypes.DIC. A missing or unreadable one stays empty, and
// the statistical mode then translates as the normal one.
//
// Ownership: the object owns its members and its pattern arrays; pointers
// handed out stay owned here. Built with a LibraryBinding it holds its
// language open in the outside libraries (see outside_libraries.h) until it
// is destroyed. Not thread-safe; after loading it is only read.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/api.h"
#include "qob/langdata/language_settings.h"
#include "qob/langdata/outside_libraries.h"
#include "qob/langdata/root_language_data.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/rules/rule_dictionary.h"

namespace qob {

class QOB_LANGDATA_API CLanguageData : public CRootLanguageData {
  PLATFORM_DECLARE_SERIAL(CLanguageData)

 public:
  static constexpr int kRuleDictionaryCount = 4;
  static constexpr int kDictionaryCount = 14;
  static constexpr int kPatternArrayCount = 4;
  // Dictionary numbers with a meaning of their own here.
  static constexpr int kSettingsDictionary = 6;
  static constexpr int kProperNounDictionary = 7;
  // Pattern array numbers.
  static constexpr int kContractionPatterns = 0;
  static constexpr int kDetailPatterns = 1;
  static constexpr int kTokenClassPatterns = 3;

  // Empty code and folder, nothing bound (dynamic creation).
  CLanguageData();
  // The language `code` with its data below `root_folder`. With a binding
  // the language is opened in the bound libraries (their results are kept:
  // ConjugationOpenResult, WordReductionOpenResult). Never fails on missing
  // files.
  CLanguageData(std::string code, std::string root_folder, const LibraryBinding* binding = nullptr);
  // Releases what the constructor opened, then the members.
  ~CLanguageData() override;

  // The data file's members in their order (see the file comment). Drains
  // the caller's messages before and after each member.
  void Serialize(platform::archive::Archive& ar) override;

  // Opens the proper nouns, loads root/<Code>Data.dat and reads the
  // settings. False when the proper nouns open neither from the ".DIC" nor
  // the ".TXT" file (nothing else is read then), when the data file does
  // not load (the settings are read all the same), or when the language
  // was bound to a conjugation or word reduction library that could not
  // open it (a word reduction library that is not there is no failure).
  bool LoadLanguage();
  // Reads the 25 settings from dictionary #6.
  void ReadSettings();
  // Opens the statistics dictionaries #8, #9 and #13 from their files when
  // they exist (see the file comment); never fails.
  void LoadStatistics(int32_t mode);

  // The statistics files: dictionary number and file name (after the code).
  struct StatisticsFile {
    int index;
    const char* name;
  };
  static constexpr std::array<StatisticsFile, 3> kStatisticsFiles = {
      {{8, "StWords"}, {9, "StNgram"}, {13, "StTypes"}}};

  // ---- members (null for an index outside the arrays) ----
  CDccComodin* RuleDictionary(int index);
  CHugeDic* Dictionary(int index);
  // Null also while the array does not exist (before loading).
  CSGrepArray* PatternArray(int index) const;
  // Replaces pattern array `index` (the data builder fills them this way).
  // False for an index outside the array.
  bool SetPatternArray(int index, std::unique_ptr<CSGrepArray> patterns);

  // The LanguageId of the code in decimal ("0" for Es; "-1" for a code
  // that is not a language of pairs).
  const std::string& LanguageNumber() const { return language_number_; }
  // The conjugation user handle; 0 when none.
  intptr_t ConjugationUser() const { return conjugation_user_; }
  // What the bound libraries answered when the language was opened;
  // kNotBound when that library was not bound.
  static constexpr int kNotBound = -2;
  int ConjugationOpenResult() const { return conjugation_open_; }
  int WordReductionOpenResult() const { return word_reduction_open_; }

  // ---- settings: the text, kept by the language data (SetSetting alone
  // changes it) ----
  const std::string& GetSetting(LanguageSetting setting) const;
  // Replaces a setting's text (tests and tools; loading reads them all).
  void SetSetting(LanguageSetting setting, std::string_view text);
  const std::string& GetVerbTypes() const { return GetSetting(LanguageSetting::kVerb); }
  const std::string& GetAdjectiveTypes() const { return GetSetting(LanguageSetting::kAdjective); }
  const std::string& GetAdverbTypes() const { return GetSetting(LanguageSetting::kAdverb); }
  const std::string& GetArticleTypes() const { return GetSetting(LanguageSetting::kArticle); }
  const std::string& GetSpace1Types() const { return GetSetting(LanguageSetting::kSpace1); }
  const std::string& GetSpace2Types() const { return GetSetting(LanguageSetting::kSpace2); }
  const std::string& GetGerundTypes() const { return GetSetting(LanguageSetting::kGerund); }
  const std::string& GetCapitalTypes() const { return GetSetting(LanguageSetting::kCapital); }
  const std::string& GetParticipleTypes() const { return GetSetting(LanguageSetting::kParticiple); }
  const std::string& GetPastTypes() const { return GetSetting(LanguageSetting::kPast); }
  const std::string& GetPastParticipleTypes() const {
    return GetSetting(LanguageSetting::kPastParticiple);
  }
  const std::string& GetPrepositionTypes() const {
    return GetSetting(LanguageSetting::kPreposition);
  }
  const std::string& GetPronounTypes() const { return GetSetting(LanguageSetting::kPronoun); }
  const std::string& GetNounTypes() const { return GetSetting(LanguageSetting::kNoun); }
  const std::string& GetGradeTypes() const { return GetSetting(LanguageSetting::kGrade); }
  const std::string& GetFeminineTypes() const { return GetSetting(LanguageSetting::kFeminine); }
  const std::string& GetPluralTypes() const { return GetSetting(LanguageSetting::kPlural); }
  const std::string& GetNoReductionTypes() const {
    return GetSetting(LanguageSetting::kNoReduction);
  }
  const std::string& GetNounDeclensionTypes() const {
    return GetSetting(LanguageSetting::kNounDeclension);
  }
  const std::string& GetAdjectiveDeclensionTypes() const {
    return GetSetting(LanguageSetting::kAdjectiveDeclension);
  }
  const std::string& GetFeminineIfAsteriskTypes() const {
    return GetSetting(LanguageSetting::kFeminineIfAsterisk);
  }
  const std::string& GetPluralIfAsteriskTypes() const {
    return GetSetting(LanguageSetting::kPluralIfAsterisk);
  }
  const std::string& GetWildcardTypes() const {
    return GetSetting(LanguageSetting::kWildcardTypes);
  }
  std::string GetWildcardSemantics() const {
    return GetSetting(LanguageSetting::kWildcardSemantics);
  }

  // ---- conjugation wrappers ----
  // Each asks the bound conjugation library with this language's user
  // handle and number and replaces the given text with the answer. Without
  // a handle, or when the library gives no text, the text stays as it was.
  void ConjugateVerb(std::string& out, const std::string& infinitive, int mood, int time,
                     int person, int number, int negation, int feature) const;
  void DeclineNoun(std::string& word, int gender, int number, int grammatical_case) const;
  void DeclineAdjective(std::string& word, int gender, int number, int grammatical_case,
                        int kind) const;
  // Agreement in gender (A), number (B) or degree (C) alone.
  void ConcordWordsA(std::string& word, int gender) const;
  void ConcordWordsB(std::string& word, int number) const;
  void ConcordWordsC(std::string& word, int degree) const;

 private:
  void Bind(const LibraryBinding& binding);
  void Release();
  void SerializeMembers(platform::archive::Archive& ar);
  // Replaces `word` by `answer` unless the answer is null.
  static void TakeAnswer(std::string& word, const char* answer);

  std::array<CDccComodin, kRuleDictionaryCount> rule_dictionaries_;
  std::array<CHugeDic, kDictionaryCount> dictionaries_;
  std::array<std::unique_ptr<CSGrepArray>, kPatternArrayCount> pattern_arrays_;
  std::string language_number_;
  intptr_t conjugation_user_ = 0;
  std::array<std::string, kLanguageSettingCount> settings_;

  // The bound libraries (borrowed) and what they answered.
  ConjugationLibrary* conjugation_ = nullptr;
  WordReductionLibrary* word_reduction_ = nullptr;
  int conjugation_open_ = kNotBound;
  int word_reduction_open_ = kNotBound;
};

}  // namespace qob
