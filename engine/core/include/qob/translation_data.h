// CTranslationData: the data of one translation direction (a language pair).
//
// Shared by the pair's CTranslationProcess and every user opened on the
// pair: each holds a shared reference, so the data lives until the last of
// them is gone, and closing a pair never leaves a user pointing at freed
// data. Read-only while users translate; not thread-safe.
//
// It carries the pair's name (source acronym + "2" + target acronym, as the
// caller spelled them). The languages, dictionaries and rule tables are
// loaded by the pair loader; until a pair carries them, the accessors below
// answer as for a pair without them: no dictionary (null) and empty names.
// Dictionaries handed out stay owned by the pair data.
#pragma once

#include <string>

namespace qob {

class CHugeDic;

class CTranslationData {
 public:
  explicit CTranslationData(std::string pair_name) : pair_name_(std::move(pair_name)) {}
  CTranslationData(const CTranslationData&) = delete;
  CTranslationData& operator=(const CTranslationData&) = delete;

  // The pair's name, such as "Es2En".
  const std::string& PairName() const { return pair_name_; }

  // Dictionary `index` of the pair (0: the pair dictionary, whose file name
  // every user opens; 1: the interchange patterns; 2 and 3: prefixes and
  // suffixes); null when the pair has none.
  CHugeDic* PairDictionary(int /*index*/) { return nullptr; }
  const CHugeDic* PairDictionary(int /*index*/) const { return nullptr; }
  // Dictionary `index` of the source or the target language's data (7 of
  // the source: its proper nouns; 8 and 9 of the target: its n-gram
  // statistics); null when the language has none.
  CHugeDic* SourceDictionary(int /*index*/) { return nullptr; }
  CHugeDic* TargetDictionary(int /*index*/) { return nullptr; }
  // The source language's name (the stages test it for "De" and "En").
  const std::string& SourceLanguageName() const { return source_name_; }

 private:
  std::string pair_name_;
  std::string source_name_;
};

}  // namespace qob
