// CTranslationData: the data of one translation direction (a language pair).
//
// Shared by the pair's CTranslationProcess and every user opened on the
// pair: each holds a shared reference, so the data lives until the last of
// them is gone, and closing a pair never leaves a user pointing at freed
// data. Read-only while users translate; not thread-safe.
//
// It carries the pair's name (source acronym + "2" + target acronym, as the
// caller spelled them); the languages, dictionaries and rule tables are
// members the pair loader adds.
#pragma once

#include <string>

namespace qob {

class CTranslationData {
 public:
  explicit CTranslationData(std::string pair_name) : pair_name_(std::move(pair_name)) {}
  CTranslationData(const CTranslationData&) = delete;
  CTranslationData& operator=(const CTranslationData&) = delete;

  // The pair's name, such as "Es2En".
  const std::string& PairName() const { return pair_name_; }

 private:
  std::string pair_name_;
};

}  // namespace qob
