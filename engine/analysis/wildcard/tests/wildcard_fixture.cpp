/*
 * Test helpers that compile wildcard rule text into a dictionary, fetch one filed rule, and run it
 * at one sentence node, recording each outcome in an Attempt.
 */
#include "wildcard_fixture.h"

#include <gtest/gtest.h>

namespace qob::testing {

std::unique_ptr<CDccComodin> CompileRules(std::string_view text) {
  auto rules = std::make_unique<CDccComodin>();
  const bool compiled = rules->CompileText(text);
  EXPECT_TRUE(compiled) << text;
  // Any diagnostic fails the test, even when CompileText returned true.
  for (const Diagnostic& d : rules->GetDiagnostics()) ADD_FAILURE() << d.message;
  return rules;
}

const CMatchItem* RuleOf(const CDccComodin& rules, std::string_view key, size_t index) {
  const CKeyWordEntry* entry = rules.FindKeywordEntry(key);
  // An unknown key or an index past the key's rules gives null.
  if (!entry || index >= entry->Rules.size()) return nullptr;
  return entry->Rules[index].get();
}

Attempt TryRule(CTranslationUser* user, COracion& sentence, size_t anchor,
                const CDccComodin& rules, const CMatchItem* rule, const std::string& key) {
  Attempt attempt;
  CComodin matcher(user, &sentence, NodeAt(sentence, anchor), &rules.GetRuleTable(), key);
  attempt.matched = matcher.Match(rule);
  // On no match, stop and phrase stay false and end stays null.
  if (!attempt.matched) return attempt;
  matcher.ApplyActionBlock();
  // A Stop set by the action block skips the phrase block, leaving phrase false.
  if (!matcher.Stop) attempt.phrase = matcher.ApplyPhraseBlock();
  attempt.stop = matcher.Stop;
  attempt.end = matcher.EndOfSpan();
  return attempt;
}

}  // namespace qob::testing
