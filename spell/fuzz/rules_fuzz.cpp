// Rules texts of any shape: the two lists stay the same length and hold no
// empty text and no line end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "spell_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orthokit::RuleList rules;
  orthokit::ParseRules(std::string_view(reinterpret_cast<const char*>(data), size), rules);
  if (rules.patterns.size() != rules.replacements.size()) std::abort();
  for (const auto* list : {&rules.patterns, &rules.replacements})
    for (const auto& text : *list)
      if (text.empty() || text.find('\n') != text.npos) std::abort();
  return 0;
}
