// The user's not-translate list applied to a sentence: stage 42 merges the
// listed phrases of several words (CFindNotTranslationPhraseInSentence),
// then stage 41 marks every word found in the list, merged phrases
// included, as a proper noun that prints the list's form
// (CFindNotTranslationWordInDict).
//
// The list (the user's NotTranslateDictionary) holds entries whose data is
// "#TNP#E" and the entry's text in double quotes. A marked word keeps no
// Text, Key or Root and is settled (NoLookup and LookedUp), so the later
// look-ups pass it over and the output writes its Translation.
//
// Ownership and threads: as every stage (stages/step.h); the list belongs
// to the user and outlives the pass.
#pragma once

#include "qob/lookup/lookup_stages.h"
#include "qob/phrases/find_phrases.h"

namespace qob {

// Marks `word` when its Root is a key of `list`: Type "NP", EntryData the
// Root in double quotes, Translation the Root, Text, Key and Root empty,
// NoLookup and LookedUp set. On a miss (or without a list) the word keeps
// every field (the look-up leaves EntryData as it was) and false is
// returned.
bool MarkNotTranslated(CHugeDic* list, CWord& word);

// Stage 42: the phrase search over the not-translate list, with the base
// phrase word (looked up in the user's dictionary, counted as a phrase).
class CFindNotTranslationPhraseInSentence : public CFindPhrasesInSentence {
 public:
  // Dictionary := `dictionary` (the list), else the user's UserDictionary.
  using CFindPhrasesInSentence::CFindPhrasesInSentence;
  // Marks `word` against this stage's list; the search does not call it.
  bool MarkNotTranslated(CWord& word) { return qob::MarkNotTranslated(Dictionary, word); }
};

// Stage 41: each word is marked when its Text, else its Key, is listed.
class CFindNotTranslationWordInDict : public CScanWordsInDictionary {
 public:
  // Dictionary := `dictionary` (the list), else the user's UserDictionary.
  using CScanWordsInDictionary::CScanWordsInDictionary;
  // Root := Text and mark; else Root := Key and mark (a word not listed
  // keeps Root = Key). Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  bool MarkNotTranslated(CWord& word) { return qob::MarkNotTranslated(Dictionary, word); }
};

}  // namespace qob
