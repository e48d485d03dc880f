// The word translation stages.
//
// CTranslateWordsInSentence (stage 16, and over one span inside the
// wildcard matcher) gives every word that has no translation yet its
// translation from the entry the look-up attached to it: the entry's
// program runs in the dictionary language, which also lists the entry's
// readings, and one reading is chosen by the client's markup (a meaning
// number), the client's meanings text or frequency term databases, the
// client's specialities, or the words around it. A word none of them
// settles takes the program's own result. For the life of the pass the
// word types are changed for translation (the "T" type changes of the
// source language) and they are put back by its destructor.
//
// CTranslateTwoTranslationVerb (stage 17) gives the verb before a word the
// translation "estar" when the word's translation is listed in the target
// language's two-verb dictionary.
//
// CRestoreWordType puts back the type a type-change pass saved.
//
// Ownership: every class borrows the user, the sentence and the
// dictionaries; what they write goes into the sentence's words. One object
// per run of its stage, on the runner's stack (see stages/step.h). Not
// thread-safe.
#pragma once

#include <string>

#include "qob/lookup/lookup_stages.h"
#include "qob/stages/step.h"

namespace qob {

class CHugeDic;
class CWordEsp;

// Puts every word's SavedType (when not empty) back into its Type.
class CRestoreWordType : public CStepInSentence {
 public:
  // A pass over the whole sentence; it needs no user.
  explicit CRestoreWordType(COracion* sentence) : CStepInSentence(nullptr, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
};

class CTranslateWordsInSentence : public CScanWordsInDictionary {
 public:
  // Words either side of a span whose types a pass over that span changes
  // for translation (and restores), for the span's entries to test. Beyond
  // them a change and its restore would leave each word as it was, so a
  // pass over one span costs the span, not the whole sentence: the matcher
  // translating one span per phrase keeps a long sentence linear.
  static constexpr size_t kSpanContextWords = 64;

  // A pass on the user's dictionary from `first` (else the head boundary
  // word) up to `end` (else the end of the list). Runs the "T" type-change
  // pass before returning: over the whole sentence for a pass without a
  // first node, else over the span and kSpanContextWords words either side.
  CTranslateWordsInSentence(CTranslationUser* user, COracion* sentence, WordNode* first,
                            WordNode* end);
  // Puts back every type the "T" pass saved (over the nodes it changed),
  // then removes the boundary words.
  ~CTranslateWordsInSentence() override;

  // Translates one word (see the file comment); words already resolved,
  // translated or settled by the tokenizer are left alone. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;

  // The four ways of choosing a reading, tried in this order; each returns
  // true when it took one.
  // The reading named by the word's ChosenMeaning (1-based).
  virtual bool ChooseByNumber(CWord& word);
  // The first reading the client's meanings text lists (or, for a plural
  // noun, lists in the plural); else the first reading a frequency term
  // database holds.
  virtual bool ChooseByMeanings(CWord& word);
  // For each of the client's specialities in order, the first reading of it.
  virtual bool ChooseBySpeciality(CWord& word);
  // The first reading one of whose context words occurs in the sentence.
  virtual bool ChooseByContext(CWord& word);

 protected:
  // True when a reading marked "!!" may not be chosen here (outside the
  // statistical mode).
  bool PassedOver(const CWordEsp& reading) const;

 private:
  // The nodes the "T" pass changed: from types_first_ up to types_end_
  // (null: the end of the list).
  WordNode* types_first_ = nullptr;
  WordNode* types_end_ = nullptr;
  // Makes `reading` the word's translation; the speciality is taken too
  // when `with_speciality`.
  static void TakeReading(CWord& word, const CWordEsp& reading, bool with_speciality);
  // `meaning` in the plural, as the target language's number agreement
  // makes it (unchanged without a conjugation library).
  std::string PluralOf(const std::string& meaning) const;
  // True when some word of the sentence, or some entry of its word lists,
  // spells `text`.
  bool SentenceHas(const std::string& text) const;
  // A word whose entry gave no text keeps its own, between the user's
  // not-found marks, and is listed as not found.
  void KeepUntranslated(CWord& word);
};

class CTranslateTwoTranslationVerb : public CStepInSentence {
 public:
  CTranslateTwoTranslationVerb(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  // When the word's translation (without "*"), or its first blank-separated
  // part, is a key of the two-verb dictionary, the nearest word before it
  // that is not an adverb becomes "estar" when it is a BE word. Returns the
  // node.
  // The pass visits the words in order and remembers, for the node it
  // visited last, the nearest word before it that is not an adverb, so a
  // run of adverbs is walked once, not once per word.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The target language's dictionary #5: the words after which the verb is
  // "estar". Null without a user.
  virtual CHugeDic* GetDictionary() const;

 private:
  // The nearest word before `node` whose type is not an adverb's (null
  // when none).
  WordNode* VerbBefore(WordNode* node);

  WordNode* visited_ = nullptr;      // the node Step saw last
  WordNode* verb_before_ = nullptr;  // VerbBefore(visited_), as found then
};

}  // namespace qob
