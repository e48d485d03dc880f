// The dictionary look-up stages.
//
// CScanWordsInDictionary (stages 34 and 35, and the base of the phrase and
// not-translate finders) looks every word up with the full strategy and
// records it, or only the words it misses, into a statistics dictionary.
// CFindWordSentenceInDict (stage 3) gives every word of a sentence its
// dictionary reading: the user's pair dictionary first, then capitals and
// plural capitals, reduction to a root through the word reduction library
// (inserting the enclitic pronouns it splits off as words of their own),
// alias, suffix and prefix rules of the source language, Italian
// superlatives; a word none of them finds becomes a proper noun, a roman
// numeral or a word between the user's not-found marks.
//
// Ownership: both borrow the user, the sentence and every dictionary; what
// they write goes into the sentence's words and the user's result lists.
// Both bracket the sentence with "XX" boundary words while they live (see
// stages/step.h). One object per run of its stage, on the runner's stack.
// Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "qob/lookup/root_search.h"
#include "qob/stages/step.h"

namespace qob {

class CHugeDic;

// What the look-up reads of the user's pair, taken once when a stage is
// built (so a test may replace any of it before Run).
struct LookupLanguage {
  std::string Code;               // the source language's code ("De", "It" ...)
  std::string NoReductionTypes;   // its TIPOSINREDUCCION: types never reduced
  CHugeDic* PairDictionary = nullptr;    // the user's copy of the pair dictionary
  CHugeDic* PrefixDictionary = nullptr;  // source dictionary #2
  CHugeDic* SuffixDictionary = nullptr;  // source dictionary #3
  CHugeDic* AliasDictionary = nullptr;   // source dictionary #4
  CHugeDic* PairPrefixDictionary = nullptr;  // pair dictionary #2 (prefixes)
  CHugeDic* PairSuffixDictionary = nullptr;  // pair dictionary #3 (suffixes)
  CHugeDic* ProperNounDictionary = nullptr;  // source dictionary #7 (names as written)

  // The facts of `user`'s pair (all empty or null without a user).
  static LookupLanguage Of(CTranslationUser* user);
  bool IsGerman() const { return Code == "De"; }
  bool IsItalian() const { return Code == "It"; }
};

class CScanWordsInDictionary : public CStepInSentenceWithXX {
 public:
  // The longest key the look-ups search piece by piece (its endings and
  // beginnings, its reductions to a root). No dictionary key of a language
  // is longer; a longer word is looked up whole only, so the cost of a
  // look-up stays linear in the word.
  static constexpr size_t kMaxSearchedKey = 255;

  // Dictionary := `dictionary`, else the user's UserDictionary; both flags 0.
  CScanWordsInDictionary(CTranslationUser* user, COracion* sentence,
                         CHugeDic* dictionary = nullptr);

  // Stages 34 and 35 for one word: nothing without Dictionary or for a
  // word marked NoLookup; otherwise LookupAll, and the word is recorded
  // (RecordWord, appended to the sentence's TranslatedText and counted in
  // Dictionary when CountInDictionary) when CollectFound or when it was not
  // found. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  CHugeDic* RecordDictionary() const override { return Dictionary; }

  // ---- look-up strategies (each 1 found, 0 not) ----

  // Root looked up in the pair dictionary into EntryData; on a hit the entry
  // fields are parsed into the word.
  int LookupWord(CWord& word);
  // Type, EntryData (its E field), EntryC, EntryI and Category := the fields
  // T, E, C, I and M of EntryData (absent fields give empty texts); EntryState
  // := 0. Nothing when EntryData is empty.
  static void ParseEntryFields(CWord& word);
  // Root looked up among the aliases (variants pointing to another key); the
  // other key is then looked up in the pair dictionary. The alias entry's
  // type, when it has one, replaces the word's.
  int LookupByAlias(CWord& word);
  // The longest ending of Root among the suffix rules, whose expression
  // rebuilds a key ("stem,ending1,ending2" tries each ending); shorter
  // endings are tried in turn. A miss restores Root and empties the suffix
  // fields, Type and EntryData, with Translation := Text.
  int LookupByLanguageSuffix(CWord& word, WordNode* node);
  // The longest beginning of Root among the prefix rules, whose expression
  // strips the prefix; the rest is looked up directly, by alias, then by
  // suffix. On a hit Prefix holds the part in front of the key found; a miss
  // restores Root as LookupByLanguageSuffix does.
  int LookupByLanguagePrefix(CWord& word, WordNode* node);
  // The longest ending of Root that is a key of the pair's suffix
  // dictionary (#3): its entry is parsed into the word, Resolved := 1, and
  // the entry's program runs for the word (without adding readings); the
  // entry's own type, when it has one, wins over a type the program set.
  // 1 on a hit; a miss changes nothing.
  int LookupBySuffix(CWord& word, WordNode* node);
  // The same with the longest beginning of Root in the pair's prefix
  // dictionary (#2); a miss leaves Root as it was.
  int LookupByPrefix(CWord& word, WordNode* node);
  // The word scan's strategy: LookupWord, root reduction (no pronoun words
  // inserted), Root := Text and LookupWord, alias, suffix, prefix.
  int LookupAll(CWord& word, WordNode* node);

  CHugeDic* Dictionary;            // where the scan records; not owned, may be null
  bool CollectFound = false;       // 1: record every word; 0: only the words not found
  bool CountInDictionary = false;  // 1: recording counts the word in Dictionary
  RootSearch* Roots;               // the root search; never null

  // The pair's facts (see LookupLanguage), worked out on first use: most
  // passes of this kind (the phrase searches, made many times a sentence)
  // never ask.
  const LookupLanguage& Language() const {
    if (!language_) language_ = LookupLanguage::Of(User);
    return *language_;
  }

 protected:
  // Root reduction of `word` (Roots->FindRoots); the pronouns it split off go
  // to `pronouns` when not null.
  bool FindRoots(CWord& word, RootPronouns* pronouns);

 private:
  mutable std::optional<LookupLanguage> language_;
};

class CFindWordSentenceInDict : public CScanWordsInDictionary {
 public:
  // Dictionary := the user's pair dictionary; counters 0.
  CFindWordSentenceInDict(CTranslationUser* user, COracion* sentence);

  // Stage 3 for one word. Returns the node (words it inserts come after it
  // and are met next).
  WordNode* Step(WordNode* node, CWord* word) override;
  // Root reduction; when found, the enclitic pronouns split off the word
  // become new words after the node (direct, then indirect).
  int LookupRoot(WordNode* node, CWord& word);
  // The reduction of a word its entry already found, for the features it
  // gives. A reading as a verb with joined pronouns is not taken: the
  // entry is the word ("sedici" is no "sede" and "ci").
  void ReduceFoundWord(CWord& word);

  size_t WordsSeen = 0;      // words examined
  size_t WordsNotFound = 0;  // of those, given up

 private:
  class WordLookup;  // the steps of one word (find_word_step.cpp)
  friend class WordLookup;
};

}  // namespace qob
