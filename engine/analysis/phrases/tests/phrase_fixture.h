// Helpers of the phrase-finder tests: phrase dictionaries from inline
// entries and the words of a sentence as one text.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lookup_fixture.h"
#include "qob/dictionary/huge_dic.h"

namespace qob::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

// The dictionary text of `entries` (a key line, then its data line).
std::string DictionaryText(const Entries& entries);

// A dictionary of `entries` in the user's folder under `name`.
std::unique_ptr<CHugeDic> MakeDictionary(CTranslationUser& user, const std::string& name,
                                         const Entries& entries);

// The Text of every word of the sentence, joined by "|" (a phrase word's
// text holds blanks).
std::string Words(const COracion& sentence);

// The word of node `index` that must exist.
CWord& At(const COracion& sentence, size_t index);

}  // namespace qob::testing
