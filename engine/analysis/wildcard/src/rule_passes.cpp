// The rule passes: keys of a word, the rules under each key, the first
// matching rule applied.
#include "qob/translation_user.h"
#include "qob/wildcard/comodin.h"
#include "qob/wildcard/rule_stages.h"

namespace qob {

WordNode* CSetFalseNoEnComodinFlag::Step(WordNode* node, CWord* word) {
  word->NotToPhrase = false;
  return node;
}

CExeWordAndTypeCmd::CExeWordAndTypeCmd(CTranslationUser* user, COracion* sentence, bool changed,
                                       bool by_text, bool by_type)
    : CStepInSentenceWithXX(user, sentence), Changed(changed), ByText(by_text), ByType(by_type) {}

CDccComodin* CExeWordAndTypeCmd::SourceRules(int index) const {
  return User ? User->PairData().Source().RuleDictionary(index) : nullptr;
}

CDccComodin* CExeWordAndTypeCmd::PairRules(int index) const {
  return User ? User->PairData().RuleDictionary(index) : nullptr;
}

CDccComodin* CExeWordAndTypeCmd::RuleDictionary() const { return SourceRules(2); }

bool CExeWordAndTypeCmd::FindEntry(const std::string& key) {
  const CDccComodin* rules = RuleDictionary();
  Entry = rules ? rules->FindKeywordEntry(key) : nullptr;
  return Entry != nullptr;
}

const CCompiledRuleTable* CExeWordAndTypeCmd::GetRuleTable() const {
  const CDccComodin* rules = RuleDictionary();
  return rules ? &rules->GetRuleTable() : nullptr;
}

std::string CExeWordAndTypeCmd::GetSourceName() const {
  const CDccComodin* rules = RuleDictionary();
  return rules ? rules->GetSourceName() : std::string();
}

void CExeWordAndTypeCmd::ListVariants(std::vector<std::string>& variants, const CWord& word) {
  variants.clear();
  if (ByText) {
    variants.push_back(word.Text);
    if (word.Key != word.Text) variants.push_back(word.Key);
    if (word.Root != word.Key && word.Root != word.Text) variants.push_back(word.Root);
  }
  if (ByType) variants.push_back("$" + word.Type + "$");
}

void CExeWordAndTypeCmd::ClearPhraseFlags() {
  if (!flags_clear_) {
    // Flags may stand anywhere (an earlier pass set them): once, all.
    CSetFalseNoEnComodinFlag all(User, Sentence);
    all.Run();
    flags_clear_ = true;
    flagged_after_ = flagged_through_ = nullptr;
    return;
  }
  if (!flagged_after_ && !flagged_through_) return;
  // Only the last applied rule's span may hold flags since the last clear.
  WordNode* node = flagged_after_ ? flagged_after_->Next() : Sentence->Words.Head();
  for (; node; node = node->Next()) {
    if (CWord* word = node->Word()) word->NotToPhrase = false;
    if (node == flagged_through_) break;
  }
  flagged_after_ = flagged_through_ = nullptr;
}

WordNode* CExeWordAndTypeCmd::Step(WordNode* node, CWord* word) {
  CurrentNode = node;
  std::vector<std::string> keys;
  ListVariants(keys, *word);
  const CCompiledRuleTable* table = GetRuleTable();
  for (const std::string& key : keys) {
    if (!FindEntry(key)) continue;
    for (const auto& rule : Entry->Rules) {
      ClearPhraseFlags();
      CComodin matcher(User, Sentence, CurrentNode, table, key);
      if (!matcher.Match(rule.get())) continue;
      // The blocks change nodes only inside the span: the nodes around it
      // stay and bound every flag the rule may set.
      WordNode* before = matcher.SpanFirst->Prev();
      WordNode* after = matcher.SpanLast->Next();
      flags_clear_ = flags_clear_ && before && after;  // an open end: clear all next time
      flagged_after_ = before;
      flagged_through_ = after;
      matcher.ApplyActionBlock();
      if (matcher.Stop) return nullptr;
      matcher.ApplyPhraseBlock();
      if (matcher.Stop) return nullptr;
      CurrentNode = matcher.EndOfSpan();
      Changed = true;
      break;
    }
  }
  return CurrentNode;
}

}  // namespace qob
