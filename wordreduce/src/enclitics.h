// Object pronouns written together with a Spanish or Italian verb form
// ("dámelo", "dammi", "sentaos").
//
// Each language has five aligned tables: the pronoun clusters that may end a
// word, longer clusters first; for each cluster its indirect and its direct
// pronoun (empty where it has none); and the verb endings that attaching
// pronouns shortens, with the ending each one restores ("sentad" + "os" is
// written "sentaos"). Other languages have no tables.
//
// Works on one reduction handle; not thread-safe for one handle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis.h"
#include "word_analysis.h"

namespace stemora {

// The five tables of a language, split into aligned positions.
struct EncliticTables {
  std::vector<std::string> clusters;
  std::vector<std::string> indirect;  // by cluster position
  std::vector<std::string> direct;    // by cluster position
  std::vector<std::string> shortened;
  std::vector<std::string> restored;  // by shortened ending position
};

// The tables of `slot`: Spanish and Italian; empty for every other slot.
const EncliticTables& EncliticTablesOf(int slot);

// The first index at or after `start` whose entry ends `text` (an empty
// entry ends every text), or -1.
int FindEndingIndex(std::string_view text, const std::vector<std::string>& table, int start);

// Replaces each "á", "é", "í", "ó", "ú" by "a", "e", "i", "o", "u";
// nothing else changes.
void RemoveAccents(std::string& text);

// Splits the pronouns off the handle's Word and analyses the verb that
// remains: for each cluster ending the word, in table order, the base
// without it, then (Spanish) the base without accents, then the base with
// its shortened verb ending restored. A base counts when it analyses as a
// verb in the infinitive, imperative or gerund; its analyses then get the
// cluster's pronouns, and the others are dropped. A base whose readings are
// all dropped (a noun, a finite form) does not end the search. 1 when the
// handle holds analyses with their pronouns; else 0 with no analyses. The
// Word is left holding the last base tried.
int SplitEncliticPronouns(ReductionContext& context, CHandleData& handle);

}  // namespace stemora
