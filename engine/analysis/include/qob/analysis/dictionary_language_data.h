// What the dictionary language reads of the source language: its settings
// texts (lists of type codes under keys such as "VERBO") and the names of
// its word types (the keys of its dictionary #1).
//
// An interface so that the evaluator runs over a pair's language data in
// the engine and over small fixtures in tests. Implementations are
// read-only while an evaluation runs.
#pragma once

#include <string>
#include <string_view>

namespace qob {

class DictionaryLanguageData {
 public:
  virtual ~DictionaryLanguageData() = default;
  // The settings text under `key` ("VERBO", "ADVERBIO" ...); empty when the
  // language has none. The text is the data's own: it stays valid while the
  // data is neither changed nor destroyed (all through an evaluation).
  virtual std::string_view TypeList(std::string_view key) const = 0;
  // True when `word` names a word type of the language.
  virtual bool IsTypeName(const std::string& word) const = 0;
};

}  // namespace qob
