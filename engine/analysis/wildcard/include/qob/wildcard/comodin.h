// The wildcard matcher: one compiled rule (CMatchItem) tried at one word
// node of a sentence, and, when every item of the rule holds, its blocks
// carried out.
//
//  - CComodinItemKey tests the rule's items against consecutive nodes placed
//    around the anchor node (the node whose word gave the key).
//  - CComodinItemData applies a list of action records to a word or to the
//    components of a composite word.
//  - CComodin matches, then runs the ACTION block (settings on the matched
//    words, which stay where they are) and the PHRASE block (the matched
//    words collapse into one word whose translation is built from theirs or
//    from a "$n"/"!n" template).
//  - CComodinPhrase runs the EXECUTE block of a command phrase: the matched
//    words become the components of one phrase word, reordered by NEWPOS
//    (COracion::ExpandPhrases puts them back later).
//
// Ownership. A matcher borrows the user, the sentence, the rule and its
// table. It owns `Composite` (an empty word made with it, deleted with it).
// While a block has gathered the matched words, the first node of the span
// holds `Composite` and `Composite` owns the gathered words; every block
// either scatters them back into the sentence or replaces `Composite` in
// that node by a word of its own before it returns, so a matcher never
// frees a sentence word it did not take, and destroying it frees only
// `Composite`. A component that ReorderComponents leaves out is freed.
//
// Errors: none leave the matcher. A record that cannot apply (no word, a
// missing record) sets `Stop`, which ends the calling pass; a "From" field
// naming a word beyond the matched ones counts as not set.
//
// Threads: none; a matcher lives on its pass's stack for one rule attempt.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qob/rules/rule_records.h"
#include "qob/rules/rule_table.h"
#include "qob/stages/step.h"

namespace qob {

// The item tests of one rule at one anchor node.
class CComodinItemKey : public CStepInSentence {
 public:
  CComodinItemKey(COracion* sentence, WordNode* anchor, const CCompiledRuleTable* table,
                  std::string key);

  // True when every item of `rule` holds on consecutive nodes, the item at
  // the rule's AnchorItem on the anchor node; MatchFirst and MatchLast are
  // then the first and last of them. A rule without items, without an
  // anchor item, or that would start before the head or run past the end
  // of the list never matches.
  bool Match(const CMatchItem* rule);
  // True when every test of `item` holds for `word` (all of them are
  // evaluated; "|" in a rule file means "and" on one word).
  virtual bool ItemHolds(const CItemKeyWord& item, const CWord& word) const;
  // One test: `kind` (MatchKind) with the pool text at `index`.
  bool TestHolds(int kind, int index, const CWord& word) const;

  // The rule's AnchorItem as the unsigned 16-bit count of nodes to step back.
  uint16_t GetAnchorItem() const;
  WordNode** MatchFirstRef() { return &MatchFirst; }
  WordNode** MatchLastRef() { return &MatchLast; }
  void SetMatchFirst(WordNode* node) { MatchFirst = node; }
  void SetMatchLast(WordNode* node) { MatchLast = node; }

  WordNode* AnchorNode;                  // the node the rule is tried at
  WordNode* MatchFirst = nullptr;        // first matched node
  WordNode* MatchLast = nullptr;         // last matched node
  const CMatchItem* Rule = nullptr;      // the rule being matched
  const CCompiledRuleTable* RuleTable;   // the table of the rule's texts
  std::string KeyText;                   // the key the rule was found under
};

// Applies action records to a word.
class CComodinItemData {
 public:
  CComodinItemData(CWord* word, const CCompiledRuleTable* table) : Word(word), RuleTable(table) {}
  virtual ~CComodinItemData() = default;

  // Applies the records in order; false at the first that fails (the rest
  // are not applied), and false without a word.
  bool ApplyList(const CActionList& records);
  // Applies one record to its target: Word itself (Target 0, or a word
  // without components) or component Target (from 1). A record whose
  // Target is not set, or names a component beyond the word's, is skipped
  // (success). False only without a word or a record, or for a record not
  // Present.
  bool ApplyAction(const CActionPhrase* record);

  CWord* GetWord() const { return Word; }
  void SetWord(CWord* word) { Word = word; }

  CWord* Word;                          // the word the records apply to; borrowed
  const CCompiledRuleTable* RuleTable;  // the pools of the records' texts; borrowed

 private:
  // The component a "From" field names, or null when the field is not set
  // or names none of the matched words.
  const CWord* FromComponent(int16_t from) const;
  // The text of a record's text field; empty when the pool has none.
  const std::string& Text(int pool, int16_t index) const;
};

class CComodin : public CStepInSentence {
 public:
  // A matcher at `anchor` (may be null: it then never matches) for rules of
  // `table` found under `key`.
  CComodin(CTranslationUser* user, COracion* sentence, WordNode* anchor,
           const CCompiledRuleTable* table, std::string key);
  ~CComodin() override;

  // Matches `rule` at the anchor: on success SpanFirst and SpanLast are the
  // matched nodes and SpanCount is CountNodes of them (0 for one node).
  bool Match(const CMatchItem* rule);
  // The ACTION block of the matched rule: the matched words are gathered
  // into Composite, the records applied, and the words put back in their
  // former order. Sets Stop when a record failed or the span was lost.
  virtual void ApplyActionBlock();
  // The PHRASE block: the span (trimmed at words that may not join a
  // phrase) is looked up and translated, collapsed into one new word with
  // the translation the records and the components give, and the
  // components are freed. False when the rule has no PHRASE block or Stop
  // is set.
  virtual bool ApplyPhraseBlock();
  // SpanLast := the SpanCount-th node from SpanFirst (SpanFirst when
  // SpanCount is 0); returns it.
  WordNode* EndOfSpan();
  // 0 when a = b; else the steps from a forward to b (or to the end of the
  // list), plus one.
  int32_t CountNodes(WordNode* a, WordNode* b) const;

  // The translation the components give in NEWPOS order (a deleted one
  // gives nothing); an adjective is marked for agreement and a VP verb for
  // conjugation on the way.
  virtual void BuildFromComponents(std::string& text);
  // Marks and agrees the components before they are built (see the
  // implementation for the order); `agree` agrees every component that is
  // not NC or XX.
  void PrepareComponents(bool agree);
  // Replaces each "$i" (i from the last component down) by component i's
  // translation, conjugated and agreed as its type asks.
  void SubstituteTranslations(std::string& text);
  // Replaces each "!i" (i from the last component down) by a blank and
  // component i's particle.
  void SubstituteSuffixes(std::string& text) const;
  // The particles of the components that `text` (the template before its
  // markers were filled; empty when the components gave the translation)
  // has no "!i" for, in order: the phrase carries them for the output to
  // write, so that no particle is lost and none is written twice.
  void CarryUnplacedParticles(const std::string& text);
  // Replaces each "$i" (i from the last component down) by component i's
  // root.
  void SubstituteRoots(std::string& text) const;

  void SetSpanFirst(WordNode* node) { SpanFirst = node; }
  void SetSpanLast(WordNode* node) { SpanLast = node; }
  CWord* GetComposite() const { return Composite; }
  const std::string& GetCompositeType() const { return CompositeType; }
  void SetCompositeType(const std::string& type) { CompositeType = type; }
  void SetSpanCount(int32_t n) { SpanCount = n; }
  const std::string& GetNote() const { return Note; }
  void SetNote(const std::string& note) { Note = note; }

  WordNode* AnchorNode;                  // where the rule is tried
  CWord* AnchorWord = nullptr;           // its word
  CWord* Composite;                      // owned (see the file comment); never null
  WordNode* SpanFirst = nullptr;         // first node of the matched span
  WordNode* SpanLast = nullptr;          // last node of the matched span
  int32_t SpanCount = 0;                 // nodes in the span
  const CMatchItem* Rule = nullptr;      // the rule being applied
  std::string CompositeType = "DD";      // the composite's type when scattered
  const CCompiledRuleTable* RuleTable;   // the table that owns the rule
  std::string KeyText;                   // the key the rule was found under
  std::string Note;                      // an auxiliary text nothing reads
  bool Stop = false;                     // a block failed: the pass ends

 protected:
  // Gathers SpanFirst..SpanLast into Composite (the first node then holds
  // Composite); SpanCount := the number of components. False, nothing
  // changed, when the nodes do not make a run.
  bool GatherSpan();
  // Puts the components back into the sentence in their order, the first
  // into the first node (Composite comes back to the matcher). Needs the
  // span gathered.
  void ScatterSpan();
  // Puts `word` into SpanFirst in place of Composite (which comes back to
  // the matcher, its components freed with it unless moved out before).
  void ReplaceComposite(std::unique_ptr<CWord> word);
  // True while the span's first node holds Composite.
  bool Gathered() const { return !composite_; }
  // Component i (from 1), or null.
  CWord* Component(size_t i) const;

 private:
  // Teaches the user's ScanFoundList the composite's ADDKEY/ADDDATA entry.
  void LearnEntry();

  std::unique_ptr<CWord> composite_;  // Composite while the matcher holds it
};

// The command-phrase form: the span is given, and the EXECUTE block groups it.
class CComodinPhrase : public CComodin {
 public:
  CComodinPhrase(CTranslationUser* user, COracion* sentence, WordNode* first, WordNode* last,
                 std::string key, const CCompiledRuleTable* table);

  // Does nothing here.
  bool ApplyPhraseBlock() override { return false; }
  // Keeps, for each position i from 1, the first component whose NewPosition
  // is i (or is 0 while it stands at place i), in position order; frees the
  // components no position takes.
  virtual void ReorderComponents();
  // The EXECUTE block of `rule`: SpanFirst..SpanLast become the components
  // of one phrase word of the rule's CMDTYPE (else "FO"), the records are
  // applied and the components reordered. On a failed record (Stop) the
  // words go back in place.
  virtual void ApplyExecuteBlock(const CMatchItem* rule);

  std::string PhraseType;  // the phrase word's type
  std::string PhraseKey;   // the key that found the rule
};

}  // namespace qob
