// Helpers of the wildcard tests: rule tables compiled from rule-file text,
// and one rule tried at one node the way a rule pass tries it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "insertion_fixture.h"
#include "qob/rules/rule_dictionary.h"
#include "qob/wildcard/comodin.h"

namespace qob::testing {

// A wildcard-rule dictionary compiled from `text`; the test fails when the
// compile reports anything.
std::unique_ptr<CDccComodin> CompileRules(std::string_view text);

// Rule `index` filed under `key`, or null.
const CMatchItem* RuleOf(const CDccComodin& rules, std::string_view key, size_t index = 0);

// A record where a table's archive held a null reference: applying it
// fails.
inline CActionPhrase MissingRecord() {
  CActionPhrase record;
  record.Present = false;
  return record;
}

// What one attempt did.
struct Attempt {
  bool matched = false;
  bool stop = false;
  bool phrase = false;      // ApplyPhraseBlock answered true
  WordNode* end = nullptr;  // EndOfSpan after the blocks
};

// Tries `rule` of `rules` at the node `anchor` (0-based) of `sentence`:
// Match, then ApplyActionBlock, then (unless Stop) ApplyPhraseBlock, then
// EndOfSpan, as a rule pass does.
Attempt TryRule(CTranslationUser* user, COracion& sentence, size_t anchor,
                const CDccComodin& rules, const CMatchItem* rule, const std::string& key = "k");

}  // namespace qob::testing
