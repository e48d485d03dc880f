// The passes that run the compiled rule dictionaries over a sentence.
//
// CExeWordAndTypeCmd and the nine forms derived from it differ only in the
// rule dictionary they read. At every node a form lists the word's keys
// (its texts when ByText, "$" + its type + "$" when ByType), finds the rules
// filed under each key, and applies the first rule that matches there
// (ACTION block, then PHRASE block); a rule that sets Stop ends the pass,
// and a match moves the pass to the end of its span.
//
// Command phrases (stage 18): CFindCmdPhrasesInSentence groups the longest
// run of words whose types, in small letters after the cycle's prefix
// ("p0 " to "p4 "), are a key of the command-phrase dictionary, under one
// phrase word whose components the EXECUTE block reorders;
// CConjugateByPattern alternates five cycles of coordination rules and
// command phrases, then puts the grouped words back.
//
// Cost: a pass is linear in the sentence for a fixed rule set. The
// phrase-membership flags are cleared over the whole sentence once per pass
// and afterwards only over the span of each applied rule (the only words a
// rule can flag); the command-phrase search never tries a run longer than
// the table's longest key. Most passes find no rules under any key of any
// word: RunRulePass tells so before the boundary words go in, and leaves
// the pass out.
//
// Ownership: every pass borrows the user, the sentence and the rule
// dictionaries (owned by the language and pair data). One object per pass,
// on its runner's stack; the bracketing ones put their boundary words
// around the sentence while they live (stages/step.h). Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qob/phrases/find_phrases.h"
#include "qob/rules/rule_dictionary.h"
#include "qob/stages/step.h"

namespace qob {

class CComodinItemKey;

// Clears each word's NotToPhrase.
class CSetFalseNoEnComodinFlag : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  WordNode* Step(WordNode* node, CWord* word) override;
};

// A rule pass on the source language's command rules (rule dictionary #2).
class CExeWordAndTypeCmd : public CStepInSentenceWithXX {
 public:
  // `changed`, `by_text`, `by_type`: the starting Changed and the key flags.
  CExeWordAndTypeCmd(CTranslationUser* user, COracion* sentence, bool changed, bool by_text,
                     bool by_type);

  // Tries the rules of every key of the word (see the file comment);
  // returns the node the pass continues after, null to end the pass.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The word's keys: Text, Key when it differs, Root when it differs from
  // both (ByText); "$" + Type + "$" (ByType). The array is emptied first.
  void ListVariants(std::vector<std::string>& variants, const CWord& word) override;
  // Entry := the rules filed under `key`; true when there are some.
  virtual bool FindEntry(const std::string& key);
  // The table of the form's dictionary; null without one.
  virtual const CCompiledRuleTable* GetRuleTable() const;
  // Whether a pass of this form and these flags over `sentence` may change
  // it: some word of it, or a boundary word the pass would put around it,
  // has rules under one of its keys. `*first` := the first node of the
  // sentence whose word has some, null when only a boundary word has.
  bool MayChange(const COracion& sentence, WordNode** first);
  // The file the form's dictionary was compiled from.
  virtual std::string GetSourceName() const;

  bool Changed;                          // a rule applied somewhere
  bool Applied = false;                  // a rule's blocks ran (also when one stopped the pass)
  bool ByText;                           // keys from the word's texts
  bool ByType;                           // a key from the word's type
  WordNode* CurrentNode = nullptr;       // the node being processed
  const CKeyWordEntry* Entry = nullptr;  // the entry of the current key

 protected:
  // The rule dictionary the form reads; null without a user.
  virtual CDccComodin* RuleDictionary() const;
  // The source language's rule dictionary `index`, or the pair's.
  CDccComodin* SourceRules(int index) const;
  CDccComodin* PairRules(int index) const;

 private:
  // Makes every NotToPhrase flag 0 before a rule attempt (see the file
  // comment for why this walk is short).
  void ClearPhraseFlags();

  // For an entry of many rules: the words around CurrentNode that its flat
  // tests read, and no test answered yet.
  void GatherWindow(const CRuleTests& tests);
  // Whether rule `index` of the entry that `tests` describe holds at
  // CurrentNode: the answer of CComodinItemKey::Match, each distinct test
  // asked once per node.
  bool RuleHolds(const CRuleTests& tests, size_t index, CComodinItemKey& probe);
  // `index` when rule `index` is to be tried through RuleHolds; else the
  // next rule worth trying, past every rule RuleHolds is sure to refuse from
  // what is known already (it never holds, a place it tests has no word, or
  // it opens with a test answered no at this node, as do the rules right
  // after it that open with the same test).
  size_t NextToTry(const CRuleTests& tests, size_t index) const;

  // True when `rules` (the form's dictionary) files rules under one of the
  // word's keys (those ListVariants gives), looked up where they stand.
  bool MayHaveRules(const CDccComodin& rules, const CWord& word);
  // The keys of the word (those ListVariants gives, in its order) under
  // which `rules` files rules: keys_ and key_entries_ := them and their
  // entries; returns how many.
  size_t FiledKeys(const CDccComodin& rules, const CWord& word);

  // The current word's keys with rules and their entries (FiledKeys),
  // reused from word to word.
  std::vector<std::string> keys_;
  std::vector<const CKeyWordEntry*> key_entries_;
  std::string type_key_;              // the type key of the word MayHaveRules looks at
  std::vector<const CWord*> window_;  // words at the flat tests' places (null: none there)
  std::vector<bool> present_;         // a node stands at the place
  std::vector<int8_t> answers_;       // per flat test: -1 not asked, else its answer
  // The places around the anchor node (0) where a node with a word stands
  // without a gap: every place of [words_from_, words_to_]. A flat rule's
  // places always include 0, so its items all find words exactly when its
  // first and last places lie inside.
  int words_from_ = 0;
  int words_to_ = -1;
  bool flags_clear_ = false;             // no flag is set but in the region below
  WordNode* flagged_after_ = nullptr;    // the region: after this node (null: from the head)
  WordNode* flagged_through_ = nullptr;  // up to this node (null: to the end)
};

// The forms on the other rule dictionaries.
#define QOB_RULE_PASS(Name, Reader)                                 \
  class Name : public CExeWordAndTypeCmd {                          \
   public:                                                          \
    using CExeWordAndTypeCmd::CExeWordAndTypeCmd;                   \
                                                                    \
   protected:                                                       \
    CDccComodin* RuleDictionary() const override { return Reader; } \
  };
QOB_RULE_PASS(CExeWordAndTypeQCmd, SourceRules(0))            // questions, stage 1
QOB_RULE_PASS(CExeWordAndTypeICmd, SourceRules(1))            // idioms, stage 47
QOB_RULE_PASS(CProperNounWildCard, SourceRules(3))            // proper nouns, stage 9
QOB_RULE_PASS(CTranslationWildCard, PairRules(0))             // stage 13
QOB_RULE_PASS(CTranslationQWildCard, PairRules(1))            // questions, stage 13
QOB_RULE_PASS(CTranslationIWildCard, PairRules(2))            // idioms, stage 13
QOB_RULE_PASS(CTranslationFWildCard, PairRules(3))            // fixed forms, stage 13
QOB_RULE_PASS(CTranslationVWildCard, PairRules(4))            // verbs, stage 13
QOB_RULE_PASS(CCoordinateAndConjugateSentence, PairRules(6))  // stage 18
#undef QOB_RULE_PASS

// Runs a pass of form `Pass` with the flags over `sentence`, unless it
// could change nothing (see MayChange): then its boundary words are never
// put in, which costs more than the look-ups that tell. The walk starts at
// the first word with rules; the words before it have none, so nothing
// changes there. For a pass that no other pass runs inside. True when the
// pass ran; false when it was left out, the sentence untouched. `*applied`
// (when given) := whether a rule's blocks ran.
template <class Pass>
bool RunRulePass(CTranslationUser* user, COracion* sentence, bool by_text, bool by_type,
                 bool* applied = nullptr) {
  if (applied) *applied = false;
  if (!sentence) return false;
  WordNode* first = nullptr;
  {
    Pass probe(user, nullptr, false, by_text, by_type);  // no sentence: no boundary words
    if (!probe.MayChange(*sentence, &first)) return false;
  }
  Pass pass(user, sentence, false, by_text, by_type);
  if (first) pass.FirstNode = first;
  pass.Run();
  if (applied) *applied = pass.Applied;
  return true;
}

// Groups runs of words listed by type in the command-phrase dictionary.
class CFindCmdPhrasesInSentence : public CFindPhrasesInSentence {
 public:
  // On the user's UserDictionary; Cycle 0.
  CFindCmdPhrasesInSentence(CTranslationUser* user, COracion* sentence);

  // The longest run from `node` whose key is in the table becomes one
  // phrase word. Returns `node`.
  WordNode* Step(WordNode* node, CWord* word) override;
  // Appends the word's Type in small letters.
  void ListVariants(std::vector<std::string>& variants, const CWord& word) override;
  // `key` := "p<Cycle> " + `text` in small letters, without the prefix when
  // `text` begins with its first two characters.
  void MakeSearchKey(std::string& key, const std::string& text) override;
  // Applies the first rule of the entry named by the phrase's Root with the
  // EXECUTE block over `first`..`last`. An entry without rules makes no
  // phrase.
  void BuildPhraseWord(CWord& phrase, WordNode* first, WordNode* last, int count,
                       const CWord* last_examined) override;
  // The command-phrase dictionary's table; null without a user.
  virtual const CCompiledRuleTable* GetRuleTable() const;
  // The position of the entry named `key`; 0xFFFF when absent.
  virtual uint16_t FindKeyIndex(const std::string& key) const;
  void SetCycle(int32_t cycle) { Cycle = cycle; }
  int32_t GetCycle() const { return Cycle; }
  // `text` := the first `n` texts of `texts` joined by one blank.
  static void JoinKeys(std::string& text, const std::vector<std::string>& texts, size_t n);

  int32_t Cycle = 0;  // the stage-18 cycle in progress (0 to 4)

 private:
  // The most types a key of the table can hold (one more than its blanks);
  // computed on first use.
  size_t LongestKey();

  size_t longest_key_ = 0;
  bool longest_known_ = false;
};

// Puts the components of every phrase word back in its place.
class CExpandCmdPhrases : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  // A phrase word is replaced by its components, in order (nested phrases
  // in turn); returns the node, which holds the first component.
  WordNode* Step(WordNode* node, CWord* word) override;
};

// Stage 18's driver: five cycles of a coordination pass and a command-phrase
// pass, then the command phrases are expanded again. A cycle that changed
// nothing ends the cycles: the next would find the same sentence.
class CConjugateByPattern : public CStepInSentenceWithXX {
 public:
  CConjugateByPattern(CTranslationUser* user, COracion* sentence)
      : CStepInSentenceWithXX(user, sentence) {}
  void Run() override;

  static constexpr int kCycles = 5;
};

}  // namespace qob
