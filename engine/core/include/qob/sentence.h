// COracion: a sentence under translation.
//
// Holds the source text, the translated text the output stages write, the
// word lists the exports read, sentence-wide flags and grammatical accidents,
// and the ordered word nodes every stage walks.
//
// Ownership: the sentence owns its word list and, through it, every word
// node's word (and their readings and components). The archive record holds
// the texts and numbers only; the words, the word arrays and the other texts
// are not part of it. Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/word_list.h"

namespace qob {

// The plain fields of a sentence, in their documented order.
struct COracionFields {
  std::string Text;                               // the source sentence
  std::string TranslatedText;                     // the translation
  std::string LeadingEnclosedText;                // an enclosed group before the first word
  std::vector<std::string> WordTexts;             // one text per word, for the word-list exports
  std::vector<std::string> WordKeys;              // the dictionary key of each word
  std::vector<std::string> WordTranslationTypes;  // the translation type of each word
  int32_t SentenceNumber = 0;                     // the caller's number of the sentence
  std::string LeadingMarks;                       // contraction marks from the start of Text
  std::string TrailingMarks;                      // contraction marks from the end of Text
  bool Stop = false;                              // stops the stage interpreter before the next stage
  int32_t InitialValue = 0;                       // the text constructor's second argument
  int32_t LeadingEnclosedKind = 0;                // 1 () 2 "" 3 '' 4 []; -1 or 0 none
  int32_t AllUpperCase = 0;                       // 1 when every word is in capitals
  bool TitleCase = false;                         // every word begins with a capital
  bool Question = false;                          // the last word is "?" or of type "GS"
  int32_t ReservedInt1 = 3;                       // reserved; archived
  int16_t ReservedShort1 = 0;                     // reserved; archived
  int16_t ReservedShort2 = 0;                     // reserved; archived
  int16_t ReservedShort3 = 0;                     // reserved; archived
  int32_t AccidentMood = 0;                       // mood of the sentence's "FO" word
  int32_t AccidentGender = 0;                     // its gender
  int32_t AccidentNumber = 0;                     // its number
  int32_t ReservedInt2 = 0;                       // reserved; archived
  int32_t AccidentPerson = 2;                     // its person
  int32_t FirstCapital = 0;                       // capitalise the translation's first letter
  int32_t ReservedInt3 = 0;                       // reserved; archived
  int32_t ReservedInt4 = 0;                       // reserved; archived
  int32_t ReservedInt5 = 0;                       // reserved; archived
  int32_t NgramTotal = 0;                         // n-grams of the sentence counted by scoring
  int32_t NgramMatched = 0;                       // of those, found in the n-gram dictionaries
  int32_t Score = 0;                              // the sentence's n-gram score
  // The text as the sentence was made with it, before the preparation
  // rewrote Text (contractions, edge marks, tabs); what a sentence the
  // engine gives up on returns. Not archived.
  std::string CallerText;
};

class COracion : public platform::archive::Serializable, public COracionFields {
  PLATFORM_DECLARE_SERIAL(COracion)

 public:
  // The empty sentence of dynamic creation.
  COracion() = default;
  // A sentence of `text`; `initial_value` is kept in InitialValue.
  explicit COracion(std::string text, int32_t initial_value = 0);
  // A deep copy (see Assign).
  COracion(const COracion& other);
  COracion& operator=(const COracion&) = delete;
  ~COracion() override;

  // Makes this sentence a copy of `other`, replacing what it held: every
  // field, the word arrays, and new copies of every word (with their readings
  // and components).
  void Assign(const COracion& other);

  // The archive record: Text, TranslatedText, then the shorts and integers
  // as 16-bit values (integers loaded zero-extended).
  void Serialize(platform::archive::Archive& ar) override;

  // Puts an "XX" boundary word at each end of the list. false (and nothing
  // changed) when memory runs out.
  bool AddBoundaryWords();
  // Removes a boundary word found at the head, then one at the tail. A word
  // counts as a boundary word when its Type is "XX" and its Text is "XXXX" or
  // its Key is "xxxx". Does nothing on an empty list.
  void RemoveBoundaryWords();
  // A word equal in every field to those AddBoundaryWords puts at the ends.
  static const CWord& BoundaryWord();
  // Replaces every phrase word by its components, in order, in its place;
  // components that are phrase words are expanded in turn. The list takes
  // over the components and the phrase words are freed.
  void ExpandPhrases();
  // Replaces the phrase word held by `node` (a node of this list) by its
  // components in the same way; the node then holds the first of them.
  // Nothing happens for a word without components.
  void ExpandPhraseAt(WordNode* node);
  // The word of the first node, or of the second node when the first word's
  // Type is "XX"; null on an empty list or an empty node.
  CWord* GetFirstWord() const;

  void SetNumber(int32_t n) { SentenceNumber = n; }
  int32_t GetNumber() const { return SentenceNumber; }
  int32_t GetNgramTotal() const { return NgramTotal; }
  void SetNgramTotal(int32_t n) { NgramTotal = n; }
  int32_t GetNgramMatched() const { return NgramMatched; }
  void SetNgramMatched(int32_t n) { NgramMatched = n; }
  int32_t GetScore() const { return Score; }
  void SetScore(int32_t n) { Score = n; }

  // The word nodes in sentence order.
  WordList Words;
};

}  // namespace qob
