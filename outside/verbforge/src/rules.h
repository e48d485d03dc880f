// Applying a language's agreement spelling rules (plural, feminine, neuter,
// comparative, superlative) to one word. The rules of a kind are tried in
// data order; the first whose conditions hold gives the form. A word that
// no rule matches keeps its text. Pure function; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace verbforge {

std::string ApplyRules(const Language& language, RuleKind kind, std::string_view word);

// The same over any list of rules (a declension class's case).
std::string ApplyRuleList(const std::vector<SuffixRule>& rules, const Phonology& phonology,
                          std::string_view word);

}  // namespace verbforge
