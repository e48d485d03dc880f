// CFindBracketPhraseInSentence (stage 4): phrases of the user's dictionary
// whose keys may hold wildcards for a word of a given type or semantic mark.
//
// A wildcard is five characters: "[" or "<", a two-letter code, one digit
// counting the occurrences of that code within the phrase (1 for the
// first) and "]" or ">": "take [SS1] into account" matches "take money
// into account" when money has the type SS. Besides its texts, a word
// offers the wildcard of its Type when the target language's TIPOSENCOMODIN
// lists it, and the wildcard of each piece of its Category that
// SEMANTICAENCOMODIN lists. Occurrences are counted from each phrase start.
// When a phrase is merged, every wildcard of its key is replaced, in the
// phrase's key (types) and entry (types and marks), by the translation of
// the word it stands for, evaluated from that word's entry when it is not
// settled yet.
//
// Ownership and threads: as every phrase finder (find_phrases.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qob/phrases/find_phrases.h"

namespace qob {

class CFindBracketPhraseInSentence : public CFindPhrasesInSentence {
 public:
  // The codes met so far from the current phrase start, with their counts.
  struct WildcardCounts {
    std::vector<std::string> seen;
    std::vector<uint16_t> counts;
  };

  // A null dictionary means the user's UserDictionary. Reads the target
  // language's two wildcard lists (empty without a user).
  CFindBracketPhraseInSentence(CTranslationUser* user, COracion* sentence, CHugeDic* dictionary);

  // The base search, with the wildcard counts emptied first.
  WordNode* FindPhraseAt(WordNode* node, CWord* word) override;
  // The base variants, then the type wildcard and the semantic wildcards.
  void ListVariants(std::vector<std::string>& variants, const CWord& word) override;
  // Fills the wildcards of the phrase, then merges as the base does.
  void MergePhraseNodes(CWord& phrase, WordNode* first, WordNode* last) override;

  // Empties the type and mark counts.
  void ResetWildcardCounts();
  // When `code` is not empty and occurs in `allowed`, counts it and adds
  // open + code + count + close to `variants`.
  static void AddWildcardVariant(std::vector<std::string>& variants, const std::string& code,
                                 const std::string& allowed, WildcardCounts& counts, char open,
                                 char close);
  // Appends to `wildcards` the wildcards of `text` from its start: each
  // `open` whose fifth character is `close`; stops at the first `open`
  // that does not close so.
  static void ExtractWildcards(const std::string& text, std::vector<std::string>& wildcards,
                               char open, char close);
  // `texts`[i] := the translation of the word wildcard i stands for, among
  // the words from `first` up to (not including) `stop`: the number-th word
  // whose Type is the code (types) or whose Category holds it (marks). An
  // element stays empty (and its wildcard in place) when no word fits.
  void FillTypeWildcards(std::vector<std::string>& texts,
                         const std::vector<std::string>& wildcards, WordNode* first,
                         WordNode* stop);
  void FillSemanticWildcards(std::vector<std::string>& texts,
                             const std::vector<std::string>& wildcards, WordNode* first,
                             WordNode* stop);

  std::string TypeWildcardList;      // the target's TIPOSENCOMODIN
  std::string SemanticWildcardList;  // the target's SEMANTICAENCOMODIN
  WildcardCounts Types;              // type codes met from the phrase start
  WildcardCounts Marks;              // semantic marks met from the phrase start

 protected:
  // Each accepted start variant counts from the same state: the counts of
  // the start word alone.
  void BeginExtension() override;

 private:
  // FillTypeWildcards (`semantic` false) or FillSemanticWildcards (true).
  void FillWildcards(std::vector<std::string>& texts, const std::vector<std::string>& wildcards,
                     WordNode* first, WordNode* stop, bool semantic);
  // The translation of `filler` (a word of the phrase) for a wildcard of
  // `code`; `semantic` selects the rules of the mark wildcards.
  std::string FillerText(WordNode* filler, const std::string& code, bool semantic);

  WildcardCounts start_types_;  // the counts after the start word's variants
  WildcardCounts start_marks_;
  bool start_saved_ = false;
};

}  // namespace qob
