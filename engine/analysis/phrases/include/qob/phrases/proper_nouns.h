// The proper-noun stages of the full translation: names of people, places
// and organisations reach the output as written, and a name of several
// words is not translated word by word.
//
// - Stage 9, CFindPhraseInProperNounDictionary: merges multi-word entries of
//   the user's dictionary found with the words exactly as written, and keeps
//   them untranslated (type "NP", or "GW" when followed by a possessive).
// - Stage 10, CFindProperNounWordInProperNounDic: marks single words listed
//   in the source language's proper-noun dictionary.
// - Stage 11, CFindProperNounPhraseInSentence: merges runs of capitalised
//   words (with the function words between them) into one name and counts
//   each name in its dictionary (RecordProperNoun).
//
// Ownership and threads: as every phrase finder (find_phrases.h); the
// dictionaries are borrowed and outlive the pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/lookup/lookup_stages.h"
#include "qob/phrases/find_phrases.h"

namespace qob {

// The source language's proper-noun dictionary of `user`'s pair (null
// without a user).
CHugeDic* SourceProperNouns(CTranslationUser* user);

// The Text of the `count` words from `first` on, joined by single blanks.
std::string JoinedTexts(WordNode* first, int count);

// Gives a name merged from a run of words the fields of a proper noun that
// no dictionary settled: no entry, type "NP", capitalised, neither looked
// up nor resolved nor barred from look-up, no gender, number, mood or roman
// numeral, and the token class `token_class`.
void SettleMergedName(CWord& word, int32_t token_class);

class CFindPhraseInProperNounDictionary : public CFindPhrasesInSentence {
 public:
  // Dictionary := `dictionary`, else the user's UserDictionary. The runner
  // passes both flags 0; no step reads them.
  CFindPhraseInProperNounDictionary(CTranslationUser* user, COracion* sentence,
                                    CHugeDic* dictionary, bool flag1, bool flag2)
      : CFindPhrasesInSentence(user, sentence, dictionary), Flag1(flag1), Flag2(flag2) {}

  // One variant, the word as written (so the match is case-sensitive).
  void ListVariants(std::vector<std::string>& variants, const CWord& word) override;
  // The phrase as found, settled: Translation := the key, LookedUp and
  // Resolved set, Type "GW" when the last word examined is "GW", else "NP";
  // neither looked up nor counted as a translated phrase.
  void BuildPhraseWord(CWord& phrase, WordNode* first, WordNode* last, int count,
                       const CWord* last_examined) override;
  // The source language's proper-noun dictionary; the search does not use it.
  CHugeDic* ProperNounDictionary() const { return SourceProperNouns(User); }

  bool Flag1;
  bool Flag2;
};

class CFindProperNounWordInProperNounDic : public CScanWordsInDictionary {
 public:
  // As CFindPhraseInProperNounDictionary; the step reads the proper-noun
  // dictionary, not `dictionary`.
  CFindProperNounWordInProperNounDic(CTranslationUser* user, COracion* sentence,
                                     CHugeDic* dictionary, bool flag1, bool flag2)
      : CScanWordsInDictionary(user, sentence, dictionary), Flag1(flag1), Flag2(flag2) {}

  // Marks a word the proper-noun dictionary lists, when it has no entry yet
  // (no EntryData, Root still its Text, no NoLookup): Key and Root := Text,
  // LookedUp; the entry's fields when it has data, else ProperNounText :=
  // Text and Resolved. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  CHugeDic* ProperNounDictionary() const { return SourceProperNouns(User); }

  bool Flag1;
  bool Flag2;
};

class CFindProperNounPhraseInSentence : public CFindPhrasesInSentence {
 public:
  // Type lists (";"-separated two-letter codes; membership is a plain
  // substring test, so an empty type belongs to every list).
  static constexpr std::string_view kStopTypes =
      ";RD;RI;OC;OP;YU;OD;MG;OG;AF;OA;MG;MU;AE;AP;AL;NO;QI;OL;DF;IF;AS;AN;MV;NN;";
  static constexpr std::string_view kTrailingTypes =
      ";GG;GR;OF;NO;LK;AS;DD;DN;PP;TO;QI;XX;CC;OO;OR;OP;OC;VV;VT;VI;VG;GT;GI;";
  static constexpr std::string_view kNonStartTypes = kTrailingTypes;
  static constexpr std::string_view kNumberTypes = ";NN;AN;MV;";
  static constexpr std::string_view kSignTypes = ";GG;GR;";

  // Dictionary := `dictionary`, null included (then names are merged but
  // not counted).
  CFindProperNounPhraseInSentence(CTranslationUser* user, COracion* sentence,
                                  CHugeDic* dictionary = nullptr);

  // The run of name words starting at `node`, merged into it when it has
  // two words or more. Returns the node to continue after (null ends the
  // pass: a sentence in title case or capitals, or a run that reached the
  // end).
  WordNode* Step(WordNode* node, CWord* word) override;
  void SetDictionary(CHugeDic* dictionary) { Dictionary = dictionary; }
  // Counts `text` (lowered when `lower`) in Dictionary: its data, read as
  // a decimal number (0 when absent), plus one is stored back.
  void RecordProperNoun(const std::string& text, bool lower);
};

}  // namespace qob
