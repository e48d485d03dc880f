/*
 * Walks a rule list in order and returns the first matching rule's form. A rule matches when the
 * word ends with its strip text and its conditions hold; no verb flags are passed, so a flag
 * condition sees none. An invariable match returns the word as it is.
 */
#include "rules.h"

#include "text.h"

namespace verbforge {

std::string ApplyRules(const Language& lang, RuleKind kind, std::string_view word) {
  return ApplyRuleList(lang.rules[kind], lang.phonology, word);
}

std::string ApplyRuleList(const std::vector<SuffixRule>& rules, const Phonology& phonology,
                          std::string_view word) {
  for (const SuffixRule& rule : rules) {
    if (word.size() < rule.strip.size() ||
        word.substr(word.size() - rule.strip.size()) != rule.strip) {
      continue;
    }
    if (!rule.when.Holds(word, phonology, nullptr)) continue;
    if (rule.invariable) return std::string(word);
    // The stem left after stripping is re-accented, then may have its last byte doubled, before it
    // fills the "{}" of the result.
    std::string rest(word.substr(0, word.size() - rule.strip.size()));
    if (rule.accent_penult) AccentPenultimate(rest, phonology);
    if (rule.unaccent_last) UnaccentLast(rest, phonology);
    if (rule.double_last && !rest.empty()) rest.push_back(rest.back());
    std::string out = rule.result;
    out.replace(out.find("{}"), 2, rest);
    return out;
  }
  return std::string(word);
}

}  // namespace verbforge
