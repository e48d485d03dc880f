// The command-phrase form of the matcher: the EXECUTE block groups a given
// span of words under one phrase word and reorders them.
#include <utility>

#include "qob/wildcard/comodin.h"

namespace qob {

CComodinPhrase::CComodinPhrase(CTranslationUser* user, COracion* sentence, WordNode* first,
                               WordNode* last, std::string key, const CCompiledRuleTable* table)
    : CComodin(user, sentence, first, table, key), PhraseKey(std::move(key)) {
  SpanFirst = first;
  SpanLast = last;
}

void CComodinPhrase::ReorderComponents() {
  auto& components = Composite->Components;
  const size_t n = components.size();
  std::vector<std::unique_ptr<CWord>> ordered;
  ordered.reserve(n);
  for (size_t position = 1; position <= n; ++position) {
    const auto wanted = static_cast<int32_t>(position);
    for (size_t place = 1; place <= n; ++place) {
      auto& c = components[place - 1];
      // A component answers one position only (its NEWPOS, or its own place
      // when it has none), so moving it out never hides a later answer.
      if (c && (c->NewPosition == wanted || (c->NewPosition == 0 && place == position))) {
        ordered.push_back(std::move(c));
        break;
      }
    }
  }
  // What no position took is freed with the old array.
  components = std::move(ordered);
}

void CComodinPhrase::ApplyExecuteBlock(const CMatchItem* rule) {
  Rule = rule;
  if (!rule) {
    Stop = true;
    return;
  }
  if (rule->CmdType == -1) {
    PhraseType = "FO";
  } else {
    const std::string* name = RuleTable ? RuleTable->PoolText(kCmdTypeNames, rule->CmdType) : nullptr;
    PhraseType = name ? *name : std::string();
  }
  if (Stop) return;
  Composite->Type = PhraseType;
  // A span that is not a run of words is left alone.
  if (!GatherSpan()) {
    Stop = true;
    return;
  }
  CComodinItemData data(Composite, RuleTable);
  if (!data.ApplyList(rule->ExecuteActions)) {
    Stop = true;
    ScatterSpan();
    return;
  }
  ReorderComponents();
  Composite->LookedUp = true;
  Composite->ByRule = true;
  Composite->Resolved = true;
  Composite->TokenClass = 24;
  Composite->Type = PhraseType;
  // The phrase word takes over the components themselves.
  std::vector<std::unique_ptr<CWord>> parts = std::move(Composite->Components);
  Composite->Components.clear();
  auto phrase = std::make_unique<CWord>(Composite->Text);
  phrase->Assign(*Composite);
  phrase->Components = std::move(parts);
  ReplaceComposite(std::move(phrase));
}

}  // namespace qob
