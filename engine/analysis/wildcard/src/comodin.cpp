// The matcher's frame: matching, the span's bounds, gathering the matched
// words into Composite and scattering them back, and the ACTION block.
#include <utility>

#include "qob/lookup/merge_nodes.h"
#include "qob/wildcard/comodin.h"

namespace qob {

CComodin::CComodin(CTranslationUser* user, COracion* sentence, WordNode* anchor,
                   const CCompiledRuleTable* table, std::string key)
    : CStepInSentence(user, sentence),
      AnchorNode(anchor),
      AnchorWord(anchor ? anchor->Word() : nullptr),
      Composite(nullptr),
      RuleTable(table),
      KeyText(std::move(key)),
      composite_(std::make_unique<CWord>()) {
  Composite = composite_.get();
  Composite->Type = CompositeType;
}

// While a block has Composite in the sentence, the node owns it; every
// block takes it back before returning, so composite_ frees it here.
CComodin::~CComodin() = default;

bool CComodin::Match(const CMatchItem* rule) {
  Rule = rule;
  CComodinItemKey items(Sentence, AnchorNode, RuleTable, KeyText);
  if (!items.Match(rule)) {
    SpanFirst = nullptr;
    SpanLast = nullptr;
    return false;
  }
  SpanFirst = items.MatchFirst;
  SpanLast = items.MatchLast;
  SpanCount = CountNodes(items.MatchFirst, items.MatchLast);
  return true;
}

WordNode* CComodin::EndOfSpan() {
  SpanLast = SpanFirst;
  WordNode* node = SpanFirst;
  for (int32_t i = 0; i < SpanCount && node; ++i) {
    SpanLast = node;
    node = node->Next();
  }
  return SpanLast;
}

int32_t CComodin::CountNodes(WordNode* a, WordNode* b) const {
  if (a == b) return 0;
  int32_t steps = 0;
  for (WordNode* node = a; node && node != b; node = node->Next()) ++steps;
  return steps > 0 ? steps + 1 : steps;
}

CWord* CComodin::Component(size_t i) const {
  if (i == 0 || i > Composite->Components.size()) return nullptr;
  return Composite->Components[i - 1].get();
}

bool CComodin::GatherSpan() {
  if (!Sentence || Gathered()) return false;
  // On success MergeNodes takes composite_ into SpanFirst; on failure it
  // leaves it here and changes nothing.
  const bool gathered = MergeNodes(*Sentence, composite_, SpanFirst, SpanLast) != nullptr;
  SpanCount = static_cast<int32_t>(Composite->Components.size());
  return gathered;
}

void CComodin::ScatterSpan() {
  if (!Gathered() || !SpanFirst) return;
  std::vector<std::unique_ptr<CWord>> parts = std::move(Composite->Components);
  Composite->Components.clear();
  if (parts.empty()) {
    // Every component was dropped: the node gives Composite back and goes.
    composite_ = Sentence->Words.Remove(SpanFirst);
    SpanFirst = nullptr;
    return;
  }
  composite_ = SpanFirst->SetWord(std::move(parts[0]));
  WordNode* last = SpanFirst;
  for (size_t i = 1; i < parts.size(); ++i) last = Sentence->Words.InsertAfter(last, std::move(parts[i]));
}

void CComodin::ReplaceComposite(std::unique_ptr<CWord> word) {
  if (!Gathered() || !SpanFirst) return;
  composite_ = SpanFirst->SetWord(std::move(word));
}

void CComodin::ApplyActionBlock() {
  if (!Rule || Rule->Actions.empty() || Stop) return;
  GatherSpan();
  CComodinItemData data(Composite, RuleTable);
  const bool applied = data.ApplyList(Rule->Actions);
  if (!SpanFirst) {
    Stop = true;
  } else {
    if (Gathered()) {
      CompositeType = Composite->Type;
      ScatterSpan();
    }
    EndOfSpan();
  }
  if (!applied) Stop = true;
}

}  // namespace qob
