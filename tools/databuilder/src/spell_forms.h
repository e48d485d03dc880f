// The inflected forms of the spelling words: what the conjugation library
// makes of the headwords of a language's pair dictionaries, so that the
// checker knows "walked" or "casas" without a pair dictionary beside it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "databuilder/source_check.h"

namespace databuilder {

// A headword of a pair dictionary with the type code of its entry ("#T").
struct TypedHeadword {
  std::string word;  // as the dictionary spells it (Windows-1252)
  std::string type;  // the code after "#T", possibly a combination ("YF")
};

// Adds to `words` (key -> empty data, any data already there is kept) the
// small-letter forms of `headwords` in the language `language_id`, read from
// the conjugation data below `data_folder` (<data_folder>/verbforge/<xx>):
// every personal form of each tense the word reduction enumerates and the
// non-personal forms of the verbs (with the participle's feminine and plural
// where the language makes them agree), the feminine and plural of nouns and
// adjectives, English adjectives' comparative and superlative, German nouns
// in their four cases and adjectives in every declension. Forms of several
// words are left out. A language without conjugation data adds nothing;
// data that is there but does not load is a fault appended to `errors`.
// The result depends on the inputs alone, so builds give the same bytes.
// Sets the conjugation library's process-wide data path.
bool AddInflectedForms(const std::string& data_folder, int language_id,
                       const std::vector<TypedHeadword>& headwords,
                       std::map<std::string, std::string>& words, std::vector<SourceError>& errors);

}  // namespace databuilder
