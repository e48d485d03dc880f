// Rules texts of any shape: the two lists stay the same length and hold no
// empty text and no line end; applied to a word, no rule makes a candidate
// longer than the suggestion limit, however the rules build on each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "spell_files.h"
#include "suggestions.h"
#include "word_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orthokit::RuleList rules;
  orthokit::ParseRules(std::string_view(reinterpret_cast<const char*>(data), size), rules);
  if (rules.patterns.size() != rules.replacements.size()) std::abort();
  for (const auto* list : {&rules.patterns, &rules.replacements})
    for (const auto& text : *list)
      if (text.empty() || text.find('\n') != text.npos) std::abort();

  orthokit::CWordContext context;
  context.word = context.lower_word = context.key = "phase";
  context.rules = &rules;
  context.accepts = [](const std::string& key) {
    if (key.size() > orthokit::kMaxSuggestedWordBytes) std::abort();
    return false;
  };
  orthokit::ApplyRules(context, orthokit::CandidateMode::kCollectAll);
  if (context.key != "phase") std::abort();
  return 0;
}
