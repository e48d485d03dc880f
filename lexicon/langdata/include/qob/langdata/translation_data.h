// CTranslationData: everything the engine knows about one translation
// direction (a language pair).
//
// Members: five pair dictionaries (#0 the pair dictionary, of which only the
// file name is kept here: every engine user opens that file in a dictionary
// of its own; #1 word-order interchange patterns; #2 prefixes; #3 suffixes;
// #4 inserted words), seven rule dictionaries (#0-#4 translation wildcard
// rules, #5 command phrases, #6 agreement and conjugation rules), and the
// source and target CLanguageData.
//
// Files, below the root folder, named from the canonical pair name (Es2En):
// the pair dictionary Es2En.DIC, and the pair data file Es2En.dat holding,
// in this order, pair dictionaries #1-#4 and rule dictionaries #0-#4, #6,
// then #5. The languages and the pair dictionary are not in it.
//
// Lifetime: built empty when a pair opens, loaded once by LoadPair, then
// only read; shared by the open pair and every user on it. Destroying it
// releases the target language, then the source language, then the rule
// dictionaries and the pair dictionaries. Not thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/api.h"
#include "qob/langdata/language_data.h"
#include "qob/langdata/root_language_data.h"
#include "qob/rules/rule_dictionary.h"

namespace qob {

class QOB_LANGDATA_API CTranslationData : public CRootLanguageData {
  PLATFORM_DECLARE_SERIAL(CTranslationData)

 public:
  static constexpr int kPairDictionaryCount = 5;
  static constexpr int kRuleDictionaryCount = 7;
  static constexpr int kCommandPhraseDictionary = 5;

  // Empty codes and folder, nothing bound (dynamic creation).
  CTranslationData();
  // The pair `source` to `target` (acronyms as the caller wrote them; the
  // name is source + "2" + target) with its data below `root_folder`. The
  // source language is built first, then the target, each with `binding`.
  // Nothing is read from disk.
  CTranslationData(std::string source, std::string target, std::string root_folder,
                   const LibraryBinding* binding = nullptr);
  ~CTranslationData() override;

  // The pair data file's members in their order.
  void Serialize(platform::archive::Archive& ar) override;

  // Names the pair dictionary (root/<Pair>.DIC), loads root/<Pair>.dat,
  // then the source language and the target language. True when all three
  // loaded; a failure stops at once.
  bool LoadPair();

  // The pair's name, such as "Es2En" (as the caller spelled the codes).
  const std::string& PairName() const { return GetName(); }
  // The open mode every user opens the pair dictionary with.
  int32_t PairDictionaryMode() const { return pair_dictionary_mode_; }

  // ---- members (null for an index outside the arrays) ----
  CHugeDic* PairDictionary(int index);
  const CHugeDic* PairDictionary(int index) const;
  // #5 is the command-phrase dictionary (a CDccCmdFrase).
  CDccComodin* RuleDictionary(int index);
  CDccCmdFrase& CommandPhraseDictionary() { return command_phrases_; }
  CLanguageData& Source() { return source_; }
  const CLanguageData& Source() const { return source_; }
  CLanguageData& Target() { return target_; }
  const CLanguageData& Target() const { return target_; }
  // Dictionary `index` of the source or the target language; null outside.
  CHugeDic* SourceDictionary(int index) { return source_.Dictionary(index); }
  CHugeDic* TargetDictionary(int index) { return target_.Dictionary(index); }
  // The source language's code, as the caller spelled it.
  const std::string& SourceLanguageName() const { return source_.GetName(); }

 private:
  // Declaration order is destruction order reversed (see the file comment).
  std::array<CHugeDic, kPairDictionaryCount> pair_dictionaries_;
  std::array<CDccComodin, 5> wildcard_rules_;  // rule dictionaries #0-#4
  CDccCmdFrase command_phrases_;               // rule dictionary #5
  CDccComodin agreement_rules_;                // rule dictionary #6
  CLanguageData source_;
  CLanguageData target_;
  int32_t pair_dictionary_mode_ = 0;
};

}  // namespace qob
